#pragma once

#include "Engine/Label.h"
#include "Engine/Sprite.h"

enum TutorialScene : int;

/// The box across the foot of the screen in which keepers and the tutorial speak.
engine::Sprite* addTalkBox(engine::Node* screen, int z);

/// A figure that stands on the lower edge of the screen.
engine::Sprite* addStandingFigure(engine::Node* screen, const std::string& picture, float x, int z);

/// Shows the tutorial's talks line by line, with whoever speaks in front of the screen's background.
class TutorialPager
{
public:
    struct Cast
    {
        float warriorX = 200;
        /// Empty where the warrior is alone.
        std::string keeperPicture;
        /// Of the figure that speaks. The other hides at -1.
        int frontZ = 9;
    };

    /// Adds the figures to the screen and the text to the talk box, which both must outlive the pager.
    TutorialPager(engine::Node* screen, engine::Node* talkBox, const Cast& cast);

    /// Shows the talk's next line; once they are used up, an empty one.
    void showNextLine(TutorialScene talk);
    void fadeIn();
    engine::Sprite* warriorFigure() const { return m_warrior; }

    /// What a touch does: shows the next line or, after the last, calls `beforeEnd` and announces the talk's end.
    /// From then on it does nothing.
    void turnPage(TutorialScene talk, const engine::Callback<>& beforeEnd = {});

private:
    engine::Label* m_label;
    engine::Sprite* m_warrior;
    engine::Sprite* m_keeper = nullptr;
    int m_frontZ;
};
