#pragma once

#include <string>
#include <vector>

namespace engine {

/// Logs and records that something was asked for and is not there, e.g. ("frame", "bt_conf.png"). Safe on any thread.
void reportMissing(const std::string& kind, const std::string& name);

/// What has been reported since the last call, each once, as "kind name".
std::vector<std::string> takeMissing();

} // namespace engine
