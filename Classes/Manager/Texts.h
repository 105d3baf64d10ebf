#pragma once

#include <string>

// The text of a key in the session's language; empty if there is none. Safe on any thread.

/// Interface texts, such as "STR_NOT_ENOUGH_GOLD".
std::string mainText(const std::string& key);
std::string fightText(const std::string& key);
std::string npcText(const std::string& key);
std::string tutorialText(const std::string& key);
