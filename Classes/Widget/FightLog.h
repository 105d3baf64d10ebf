#pragma once

#include "Engine/Label.h"
#include "Engine/ScrollView.h"

/// The running account of a fight: the newest line at the bottom, older ones rising out of view.
class FightLog : public engine::ScrollView
{
public:
    /// The lines about blows that the player takes.
    static constexpr engine::Color HURT{255, 84, 72};

    FightLog();

    void addLine(const std::string& text, engine::Color color);

private:
    std::vector<engine::Label*> m_lines;
};

/// In the middle of the status strip of a fight's background.
FightLog* addFightLog(engine::Node* background);
