#pragma once

#include "Model/SwordStats.h"

namespace combat {

using Options = std::vector<user_sword_info_option>;

bool hasOption(const Options& options, SwordOption kind);

/// Both are 0 if there is no option of that kind.
int lastOption(const Options& options, SwordOption kind);
int sumOfOptions(const Options& options, SwordOption kind);

} // namespace combat
