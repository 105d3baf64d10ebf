/*
 * Lets the player pick a field, shows its picture, name and description, and enters it if the
 * warrior's level is high enough. init() builds the fixed parts and gathers the entries of the
 * scroll list; onEnter() makes that list and selects the starting field. Buttons of both groups
 * come from makeFieldButton(), which records them in m_fieldButtons, so one method can mark the
 * selection across them. Entering checks the level, stores the choice and changes the scene.
 */
#include "Scene/BattleFieldScene.h"

#include "Data/FieldTable.h"
#include "Data/Sheets.h"
#include "Dialog/Fight/EncounterPopup.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Manager/DialogManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/ScrollMenu.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr const char* PICTURE_FOLDER = "images/bg/adventure/";
constexpr Size LIST_SIZE{138, 319};
constexpr float BUTTON_SPACING = 14;
constexpr int BUTTON_Z = 10;

ButtonPictures picturesOf(BTN_BATTLE_FIELD_INDEX field)
{
    return {fieldRow(field).button, fieldRow(field).selectedButton};
}

// If the file cannot be loaded, the sprite keeps the frame it had, so the picture of the field
// selected before may remain.
void showFile(Sprite* sprite, const std::string& name)
{
    if (const auto picture = Frame::fromFile(PICTURE_FOLDER + name))
        sprite->setFrame(*picture);
}

// The level's place in the sentence depends on the language. For level 10, English puts both text
// parts first and then 10, while other languages put 10 between the parts. The colosseum has a
// text of its own without a number.
std::string refusalFor(const FieldRow& field)
{
    if (field.index == FIELD_COLOSSEUM)
        return mainText("STR_NOT_ENOUGH_COLO_LEVEL");
    const std::string first = mainText("STR_NOT_ENOUGH_DUNGEON_LEVEL1");
    const std::string second = mainText("STR_NOT_ENOUGH_DUNGEON_LEVEL2");
    return user().getUser_LanguageType() == "EN" ? concat(first, ' ', second, ' ', field.level)
                                                 : concat(first, ' ', field.level, ' ', second);
}

// The dungeons share one scene. The field index passed along with the scene change tells it which
// one to show.
EScene sceneOf(BTN_BATTLE_FIELD_INDEX field)
{
    switch (field) {
    case FIELD_COLOSSEUM: return SCENE_COLOSSEUM;
    case FIELD_INFINITE_DUNGEON: return SCENE_INFINITE;
    default: return SCENE_ADVENTURE;
    }
}

} // namespace

bool BattleFieldScene::init()
{
    frames().addSheet(ADVENTURE_SHEET);
    frames().addSheet(BATTLE_SHEET);

    m_picture = addChild(make<Sprite>(), 1);
    m_picture->setPosition(SCREEN_CENTER);
    m_namePlate = addChild(make<Sprite>(), 2);
    m_namePlate->setPosition({198, 306});
    addDescriptionBox();

    setMenuButtonInfo();
    // These two stand outside the scroll list at fixed places, but are recorded like the others,
    // so selecting one clears the mark on a list button.
    for (const auto& [field, height] : {std::pair{FIELD_COLOSSEUM, 107}, {FIELD_INFINITE_DUNGEON, 54}})
        addMenu(this, makeFieldButton({picturesOf(field), field}), {696, height}, BUTTON_Z, field);
    return true;
}

void BattleFieldScene::addDescriptionBox()
{
    Node* box = addSprite(this, DESCRIPTION_BOX, {287, 151}, 2);
    TextStyle style = gameText(19, {500, 200}, Align::Left, VAlign::Top);
    style.font = textManager().getMapDescriptionFontName();
    m_description = addLabel(box, "", style, {260, 140});
    m_description->setColor(BEIGE);

    m_enterItem = addButton(box, ENTER_BUTTON, {83, 36}, {this, &BattleFieldScene::menuCallbackEnterField}, BUTTON_Z);
    if (tutorial().isTutoring())
        tutorial().addTouchGuideButton(m_enterItem);
    addButton(box, VILLAGE_BUTTON, {387, 36}, {this, &BattleFieldScene::menuCallbackToVilliage}, BUTTON_Z);
}

void BattleFieldScene::onEnter()
{
    // Must come before setInitialMap(), which falls back to the first dungeon for a field whose
    // button is not recorded yet.
    createScrollMenu();
    const BTN_BATTLE_FIELD_INDEX last{keyValues().getInt(LAST_FIELD_KEY, FIELD_DUNGEON_1)};
    setInitialMap(tutorial().isTutoring() ? FIELD_DUNGEON_1 : last);
}

void BattleFieldScene::setMenuButtonInfo()
{
    // Relies on the order of the enum: fields with an index above this one get no list button. The
    // tutorial therefore offers nothing in the list beyond the first dungeon.
    const int last = tutorial().isTutoring() ? FIELD_DUNGEON_1 : FIELD_DUNGEON_5;
    for (const FieldRow& field : FIELD_TABLE) {
        if (field.index <= last)
            m_buttonList.push_back({picturesOf(field.index), field.index});
    }
    std::ranges::sort(m_buttonList, ComapreButtonIndex);
}

// The tag tells menuCallbackSelectField() which field was pressed. The map keeps a plain pointer,
// so the button must be added to a parent that holds it.
Ptr<MenuItem> BattleFieldScene::makeFieldButton(const ButtonInfo& info)
{
    Ptr<MenuItem> button = makeButton(info.pictures, {this, &BattleFieldScene::menuCallbackSelectField});
    button->setTag(info.index);
    m_fieldButtons[info.index] = button.get();
    return button;
}

void BattleFieldScene::addMenuButtonsToLayer(Node* layer)
{
    // The running height starts with one gap and adds another after each button. Two buttons of
    // height 50 are placed at 14 and 78, and the layer ends up 142 high. The width is that of the
    // last button.
    Size used{0, BUTTON_SPACING};
    for (const ButtonInfo& info : m_buttonList) {
        const Ptr<MenuItem> button = makeFieldButton(info);
        layer->addChild(CScrollMenu::create(button), 0, info.index)
            ->setPosition(button->center() + Vec2{0, used.height});
        used = {button->width(), used.height + button->height() + BUTTON_SPACING};
    }
    layer->setSize(used);
}

void BattleFieldScene::createScrollMenu()
{
    const auto container = make<ColorLayer>(CLEAR);
    addMenuButtonsToLayer(container.get());

    ScrollView* list = addChild(make<ScrollView>(LIST_SIZE, container), 100);
    list->setDirection(ScrollDirection::Vertical);
    list->setPosition({628, 144});
    // Lines up the container's upper end with that of the list: a container 500 high gets an
    // offset of 319 - 500 = -181.
    list->setOffset({0, LIST_SIZE.height - container->height()});
}

// Also serves for later selections. A stored field can lack a button, so it is checked before use.
// The loop visits the other buttons too, which takes the mark off the previous one.
void BattleFieldScene::setInitialMap(BTN_BATTLE_FIELD_INDEX field)
{
    m_selectedField = m_fieldButtons.contains(field) ? field : FIELD_DUNGEON_1;
    for (const auto& [index, button] : m_fieldButtons)
        button->setSelected(index == m_selectedField);
    setMainBGSpirte(m_selectedField);
}

void BattleFieldScene::setMainBGSpirte(BTN_BATTLE_FIELD_INDEX field)
{
    showFile(m_picture, fieldRow(field).picture);
    showFile(m_namePlate, fieldRow(field).namePlate);
    m_description->setText(textManager().getMapDescriptionText(field));
}

void BattleFieldScene::menuCallbackSelectField(MenuItem* sender)
{
    // In the tutorial the current field is selected again instead of the pressed one, which also
    // resets the marks on the buttons.
    setInitialMap(tutorial().isTutoring() ? m_selectedField : BTN_BATTLE_FIELD_INDEX{sender->tag()});
}

void BattleFieldScene::menuCallbackEnterField()
{
    // Blocks a second press while the scene changes or the refusal is open. After a refusal,
    // onCommandDone() enables the button again.
    m_enterItem->setEnabled(false);
    tutorial().removeTouchGuideButton(m_enterItem);

    // These two record the attempt, also one that is refused.
    const FieldRow& field = fieldRow(m_selectedField);
    keyValues().setInt(CURRENT_DUNGEON_KEY, field.index);
    keyValues().setString(ENTER_DUNGEON_DATE_KEY, textManager().getCurrentDate());
    // A level equal to the field's is enough: with a required level of 10, a warrior of level 9 is
    // refused and one of level 10 enters.
    if (warrior().getLevel() < field.level) {
        dialogs().ShowOneButtonDialog(refusalFor(field), {this, &BattleFieldScene::onCommandDone});
        return;
    }

    const EScene next = sceneOf(field.index);
    if (next == SCENE_ADVENTURE) {
        // Loaded before the change of scene begins. AdventureScene::init() asks for the same
        // sheets again.
        loadMonsterSheets(field.index);
        frames().addSheet(GREMLIN_SHEET);
    }
    // Stored only once the level has passed, so a refused field is not preselected next time. It
    // has to precede the scene change because AdventureScene::init() reads it to choose its
    // pictures.
    keyValues().setInt(LAST_FIELD_KEY, field.index);
    scenes().setScene(next, ETransition::Fade, 0.1f, field.index);
}

void BattleFieldScene::onCommandDone()
{
    m_enterItem->setEnabled(true);
}

// Does nothing during the tutorial, which keeps the player on the way to the first dungeon.
void BattleFieldScene::menuCallbackToVilliage()
{
    if (!tutorial().isTutoring())
        scenes().setScene(SCENE_VILLAGE, ETransition::None, 0.3f);
}
