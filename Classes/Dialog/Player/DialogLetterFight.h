#pragma once

#include "Dialog/Player/LetterReader.h"

/// The report of a fight, with the challenger and his sword.
class CDialogLetterFight : public LetterReader
{
public:
    static auto create(const letter_info& letter) { return engine::create<CDialogLetterFight>(letter); }
    explicit CDialogLetterFight(letter_info letter) : LetterReader(std::move(letter), LETTER_FIGHT) {}
    bool init() override;

private:
    void addSwordAndElements();
};
