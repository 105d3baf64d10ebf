#pragma once

#include "Engine/Callback.h"

class CDialog;

enum enumPopupResult : int
{
    POPUP_CONFIRM = 0,
    POPUP_CANCEL = 1,
};

// Written `{this, &Screen::onDone}`. The member may leave out the dialog, or the dialog and the answer.

using ExitCallback = engine::Callback<CDialog*>;

template <class Answer>
using AnswerCallback = engine::Callback<CDialog*, Answer>;

using ResultCallback = AnswerCallback<enumPopupResult>;
