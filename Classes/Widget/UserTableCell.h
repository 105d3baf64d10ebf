#pragma once

#include "Engine/TableView.h"

struct col_user_info;

/// One row of the colosseum's ranking: rank, nickname, points or chaos, level and sword.
class UserTableCell : public engine::TableCell
{
public:
    static constexpr engine::Size SIZE{652, 30};

    UserTableCell();

    void show(int rank, const col_user_info& row, bool isChaos);
};
