#pragma once

#include "Dialog/Player/LetterReader.h"

/// A letter of the mailbox's notice tab.
class CDialogLetterNoti : public LetterReader
{
public:
    static auto create(const letter_info& letter) { return engine::create<CDialogLetterNoti>(letter); }
    explicit CDialogLetterNoti(letter_info letter) : LetterReader(std::move(letter), LETTER_NOTICE) {}
    bool init() override;
};
