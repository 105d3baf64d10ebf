/*
 * Takes the game through its life as an application: launch, background, foreground and end.
 * Launch runs in a fixed order, from the view through the server address and the text database to
 * the item and monster catalogues, and asks for the first scene last. The scene manager receives a
 * builder function for each scene id, so the splash scene can be requested by id alone. The
 * background and foreground handlers mirror each other for the frame loop and the music.
 */
#include "AppDelegate.h"

#include "Data/ItemFactory.h"
#include "Data/MonsterFactory.h"
#include "Engine/Audio.h"
#include "Engine/Director.h"
#include "Engine/Font.h"
#include "Manager/AudioManager.h"
#include "Manager/DBManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextManager.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/NetworkManager.h"
#include "Platform/Platform.h"
#include "Scene/AdventureScene.h"
#include "Scene/BattleFieldScene.h"
#include "Scene/ColosseumScene.h"
#include "Scene/EventScene.h"
#include "Scene/InfiniteScene.h"
#include "Scene/LoginScene.h"
#include "Scene/MainScene.h"
#include "Scene/SelectCharacterScene.h"
#include "Scene/SplashScene.h"
#include "Scene/TutorScene.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

void setUpView(const PixelFormat& format)
{
    // A view that is already set is kept, and a window is opened only where there is none.
    if (!director().view())
        director().setView(View::openWindow("Velmorant", SCREEN_SIZE, format));
    director().setDesignSize(SCREEN_SIZE);
    // The view is asked for again because it may have been set just above. The frame size is read
    // back from the director, so the design size has to be set first.
    if (director().view())
        director().view()->setFrameSize(director().designSize());
    director().setFrameInterval(1.0 / 60);
    Font::setSystemFont(GAME_FONT);
}

// Builders take an int. The lambdas ignore it, and only AdventureScene::scene is registered
// directly and receives it.
void setSceneBuilders()
{
    scenes().setBuilder(SCENE_SPLASH, [](int) { return SplashScene::scene(); });
    scenes().setBuilder(SCENE_LOGIN, [](int) { return LoginScene::scene(); });
    scenes().setBuilder(SCENE_SELECT_CHARACTER, [](int) { return SelectCharacterScene::scene(); });
    scenes().setBuilder(SCENE_EVENT, [](int) { return EventScene::scene(); });
    scenes().setBuilder(SCENE_TUTORIAL, [](int) { return CTutorScene::scene(); });
    scenes().setBuilder(SCENE_VILLAGE, [](int) { return MainScene::scene(); });
    scenes().setBuilder(SCENE_BATTLE_FIELD, [](int) { return BattleFieldScene::scene(); });
    scenes().setBuilder(SCENE_COLOSSEUM, [](int) { return ColosseumScene::scene(); });
    scenes().setBuilder(SCENE_ADVENTURE, AdventureScene::scene);
    scenes().setBuilder(SCENE_INFINITE, [](int) { return InfiniteScene::scene(); });
}

} // namespace

bool AppDelegate::onLaunch()
{
    setUpView(pixelFormat());

    // The connection itself is started when the splash screen is over.
    network().setServerInfo(platform().settings().serverHost, platform().settings().serverPort);
    commands().start();

    // The language has to be settled, and the texts in place, before the catalogues read theirs.
    user().getUser_LanguageType();
    CDBManager::getInstance(CDBManager::SETTINGS_FILE)->initializeLocalizationDB();
    // The returned instances are dropped. The calls stand here so that the catalogues are asked
    // for after the text database is ready.
    CItemFactory::getInstance();
    CMonsterFactory::getInstance();

    setSceneBuilders();
    scenes().setScene(SCENE_SPLASH, ETransition::None, 0.2f);
    return true;
}

void AppDelegate::onEnterBackground()
{
    director().stopFrameLoop();
    audio().pauseMusic();
    // Effects are stopped outright, while the music is only paused and goes on in
    // onEnterForeground.
    audio().stopAllEffects();
}

void AppDelegate::onEnterForeground()
{
    director().startFrameLoop();
    audio().resumeMusic();
    sounds().preLoadEffectSoundFiles();
    // The request carries the warrior's nickname, so it is skipped while no warrior is chosen.
    if (user().getCurrentWarrior())
        commands().sendCommand_ReqServerTime(user().getUser_email(), warrior().getNickName());
}

void AppDelegate::onTerminate()
{
    network().stop();
    commands().stop();
    user().stopStopWatch();
}
