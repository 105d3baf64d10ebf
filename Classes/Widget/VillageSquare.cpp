/*
 * Builds the village square: a background, a running fountain, and for each place a highlight and
 * an invisible button. addTo() is the way in, since it and not a constructor makes all these.
 * highlight() then works by z alone, moving pictures from behind the square's own to above the
 * fountain.
 */
#include "Widget/VillageSquare.h"

#include "Data/Animations.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

struct PlaceRow
{
    velmPlace place;
    Vec2 position;
    Size buttonSize;
    const char* highlight;
    const char* caption;
};

// The rows must stay in the order of the place numbers, which start at 1: fillBalloon() finds a
// place's row at index place - 1.
constexpr PlaceRow PLACES[] = {
    {PLACE_MAGIC_WORKSHOP, {153, 262}, {187, 184}, "vil_sel_laboratory.png", "vil_info03.png"},
    {PLACE_BLACKSMITH, {366, 315}, {150, 150}, "vil_sel_forge.png", "vil_info05.png"},
    {PLACE_GATE, {505, 358}, {150, 150}, "vil_sel_gate.png", "vil_info04.png"},
    {PLACE_STORE, {628, 340}, {150, 150}, "vil_sel_shop.png", "vil_info01.png"},
    {PLACE_INN, {685, 192}, {150, 150}, "vil_sel_home.png", "vil_info02.png"},
};

// A highlight hides behind the square's own picture.
constexpr int HIDDEN_Z = -1;
constexpr int LIT_Z = 10;

} // namespace

VillageSquare* VillageSquare::addTo(Node* scene, int buttonZ)
{
    VillageSquare* square = scene->addChild(make<VillageSquare>(), 1);
    square->setPosition(SCREEN_CENTER);
    if (const auto picture = Frame::fromFile("images/bg/village/square_main_all.jpg"))
        square->setFrame(*picture);
    // Comes after the picture is set, because the fountain is centred by the square's width.
    square->addFountain();

    for (const PlaceRow& row : PLACES) {
        square->m_placeHighlights[row.place - 1] = addSprite(square, row.highlight, row.position, HIDDEN_Z);
        const auto button = make<MenuItem>();
        button->setSize(row.buttonSize);
        addMenu(square, button, row.position, buttonZ, row.place);
    }
    return square;
}

void VillageSquare::addFountain()
{
    Sprite* fountain = addSprite(this, "images/bg/village/square_main01.jpg", {width() / 2, 120}, 2);
    fountain->runAction(actions::repeatForever(animateFiles("images/bg/village/square_main", 12, 1.0 / 12)));
}

MenuItem* VillageSquare::placeButton(velmPlace place) const
{
    const Menu* menu = childAs<Menu>(place);
    return menu ? menu->childAs<MenuItem>(place) : nullptr;
}

Sprite* VillageSquare::highlight(velmPlace place)
{
    for (Sprite* highlight : m_placeHighlights)
        highlight->setZ(HIDDEN_Z);
    // By now every highlight is hidden, so a value that is no place just puts the lights out. The
    // check also keeps place - 1 inside the array.
    if (!placeButton(place))
        return nullptr;
    Sprite* lit = m_placeHighlights[place - 1];
    lit->setZ(LIT_Z);
    return lit;
}

const PlaceBalloon& balloonOf(velmPlace place)
{
    // The workshop at x 153 and the forge at 366 are in the left half, so their balloon goes
    // right.
    return place == PLACE_MAGIC_WORKSHOP || place == PLACE_BLACKSMITH ? RIGHT_BALLOON : LEFT_BALLOON;
}

void fillBalloon(Node* balloon, velmPlace place, const MenuItem::Handler& onEnter)
{
    addSprite(balloon, PLACES[place - 1].caption, {156, 300});
    addButton(balloon, ENTER_BUTTON, {156, 200}, onEnter, 0, place);
}
