/*
 * Puts one background picture mid-screen; init returns true in every case.
 */
#include "Scene/EventScene.h"

#include "Widget/Placing.h"

bool EventScene::init()
{
    addSprite(this, "images/bg/title/titlebackground.jpg", SCREEN_CENTER);
    return true;
}
