#pragma once

#include "Engine/Actions.h"
#include "Engine/Sprite.h"

#include <array>

/// The steps of the tutorial. The first twelve are talks, each with a list of lines under the same number.
enum TutorialScene : int
{
    TUTORIAL_NONE,
    SCENE01, ///< Arriving in the village.
    SCENE02, ///< The inn.
    SCENE03, ///< The blacksmith's.
    SCENE04, ///< The blacksmith's, after the enchant.
    SCENE05, ///< The workshop.
    SCENE06, ///< The workshop, after the craft.
    SCENE07, ///< The gate.
    SCENE08, ///< The gate, after the fight.
    SCENE09, ///< The store.
    SCENE10, ///< The store, after the purchase.
    SCENE11, ///< The inn again.
    SCENE12, ///< The inn, after the potion.
    SCENE03_ENCHANT,
    SCENE05_PRODUCE,
    SCENE07_FIELD,
    SCENE09_BUYSWORD,
    SCENE11_DRINKPOTION,
    TUTORIAL_END,
};

/// One line of the script, and whose portrait is in front while it shows.
struct _npc_message_ext
{
    std::string message;
    bool show_warrior = false;
    bool show_npc = false;
};

/// Knows whether the tutorial is on, which step it is at and how far each talk has got. The screens decide the flow.
class CTutorial : public engine::Object
{
public:
    /// Posted with the name of what was done, such as "SCENE03_DONE", as its text.
    static constexpr const char* STEP_DONE = "onSceneDone";

    /// The first call reads the script, which then stays in that language.
    static CTutorial* getInstance();
    static void deleteInstance();

    void init();
    void initTutorialMent();

    bool isTutoring() const { return m_tutorialMode; }
    void setTutorialModeOn() { m_tutorialMode = true; }
    void setTutorialModeOff() { m_tutorialMode = false; }

    TutorialScene getTutorialScene() const { return m_tutorialScene; }

    /// `TUTORIAL_NONE` also rewinds every talk.
    void setTutorialScene(TutorialScene scene);

    /// Whether the tutorial is on and at that step.
    bool isAt(TutorialScene scene) const { return m_tutorialMode && m_tutorialScene == scene; }

    // `scene` is the number of a talk; any other number means the first.

    /// The line at the cursor; an empty one past the end.
    _npc_message_ext getMsgScene(int scene) const;
    void increaseMsgIndex(int scene) { ++m_msgIndex[listOf(scene)]; }
    int getMsgIndexScene(int scene) const { return m_msgIndex[listOf(scene)]; }
    int getMaxMsgIndexScene(int scene) const { return static_cast<int>(m_msgScene[listOf(scene)].size()); }

    // The finger that points at the button to press next. A node has at most one, and may be null.
    void addTouchGuideButton(engine::Node* node, int zOrder = 1) const;
    void removeTouchGuideButton(engine::Node* node) const;
    engine::Ptr<engine::Sprite> createTouchGuideSprite() const;
    engine::Action createTouchGuideAnimate() const;

private:
    static constexpr int TALKS = SCENE12;
    static int listOf(int scene) { return scene >= 1 && scene <= TALKS ? scene - 1 : 0; }

    static inline engine::Ptr<CTutorial> _instance;

    bool m_tutorialMode = false;
    std::array<int, TALKS> m_msgIndex{};
    TutorialScene m_tutorialScene = TUTORIAL_NONE;
    std::array<std::vector<_npc_message_ext>, TALKS> m_msgScene;
};

inline CTutorial& tutorial()
{
    return *CTutorial::getInstance();
}
