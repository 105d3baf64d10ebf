#pragma once

#include "StandIn/Server/Transport/Listener.h"

#include <filesystem>
#include <optional>
#include <string>

namespace standin {

/// Answers the status check and serves the files below one folder, one GET for each connection.
class WebHost
{
public:
    WebHost(int port, const std::filesystem::path& folder);

    int port() const { return m_listener.port(); }

    /// Without a slash at the end.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

private:
    void serve(Poco::Net::StreamSocket& socket) const;
    std::optional<std::string> readFile(const std::string& urlPath) const;

    std::filesystem::path m_folder;
    Listener m_listener;
};

} // namespace standin
