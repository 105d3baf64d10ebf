/*
 * Answers one HTTP request for each connection, with a fixed status or with a file from the
 * folder. The listener calls serve() on the connection's own thread, and readFile() turns the path
 * of the URL into the bytes of a file or into nothing. Requests can run side by side because both
 * methods only read the object.
 */
#include "StandIn/Server/Transport/WebHost.h"

#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/SocketStream.h>
#include <Poco/URI.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Poco::Net::HTTPRequest;
using Poco::Net::HTTPResponse;

namespace standin {
namespace {

const char* mediaTypeOf(const fs::path& file)
{
    constexpr std::pair<const char*, const char*> TYPES[] = {
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".zip", "application/zip"},
    };
    // The comparison is exact, so "a.PNG" falls through to the general type.
    for (const auto& [extension, type] : TYPES) {
        if (file.extension() == extension)
            return type;
    }
    return "application/octet-stream";
}

} // namespace

// The listener may call serve() before this constructor ends, so the folder has to be declared and
// set first. In destruction the listener goes first, while the folder still exists.
WebHost::WebHost(int port, const fs::path& folder)
    : m_folder(fs::weakly_canonical(fs::absolute(folder))),
      m_listener(port, [this](Poco::Net::StreamSocket& socket) { serve(socket); })
{}

void WebHost::serve(Poco::Net::StreamSocket& socket) const
{
    Poco::Net::SocketInputStream input(socket);
    HTTPRequest request;
    // A request that cannot be read throws, and the connection then ends without an answer.
    request.read(input);
    const std::string path = Poco::URI(request.getURI()).getPath();

    HTTPResponse response(HTTPResponse::HTTP_1_1, HTTPResponse::HTTP_OK);
    std::string body;
    if (request.getMethod() != HTTPRequest::HTTP_GET) {
        response.setStatusAndReason(HTTPResponse::HTTP_METHOD_NOT_ALLOWED);
    } else if (path == "/api/status") {
        // The answer is in the header alone; the body stays empty.
        response.set("server_status", "0"); // open; "1" would announce maintenance
    } else if (auto content = readFile(path)) {
        response.setContentType(mediaTypeOf(path));
        body = std::move(*content);
    } else {
        response.setStatusAndReason(HTTPResponse::HTTP_NOT_FOUND);
    }
    response.setContentLength(std::ssize(body));
    response.setKeepAlive(false);

    std::ostringstream head;
    response.write(head);
    sendAll(socket, head.str() + body);
}

std::optional<std::string> WebHost::readFile(const std::string& urlPath) const
{
    // Resolved before it is checked, so that neither ".." nor a link leads out of the folder.
    std::error_code error;
    // Joining an absolute path would replace the folder, so the leading slash is dropped:
    // "/a/b.png" becomes "a/b.png". A missing file sets the error.
    const fs::path file = fs::canonical(m_folder / fs::path(urlPath).relative_path(), error);
    // Both paths are resolved by now. With the folder /p/web, the file /p/x is "../x" from there
    // and is refused; the folder itself fails as no regular file.
    if (error || !fs::is_regular_file(file, error) || *file.lexically_relative(m_folder).begin() == "..")
        return std::nullopt;

    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace standin
