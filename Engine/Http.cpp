/*
 * Fetches a URL with one blocking GET and can do so on a separate thread. httpGet() sends the
 * request, hands the reply to readBody() and turns Poco exceptions into the response's error text.
 * The background variant runs the same function and passes the finished response to the UI thread.
 */
#include "Engine/Http.h"

#include "Engine/BackgroundJob.h"
#include "Engine/Director.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/URI.h>

#include <array>
#include <thread>

namespace engine {
namespace {

using Poco::Net::HTTPMessage;

constexpr int TIMEOUT_SECONDS = 60;

void readBody(std::istream& stream, std::int64_t total, const HttpRequest& request, std::string& body)
{
    std::array<char, 2048> buffer{};
    std::int64_t received = 0;
    // The last, shorter read sets the stream's fail state but still has a count above 0, so its
    // bytes are handled before the loop ends.
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0) {
        const std::string_view piece(buffer.data(), stream.gcount());
        received += stream.gcount();
        if (!request.onBody)
            body += piece;
        else if (!request.onBody(piece, received, total))
            throw Poco::IOException("the transfer was given up");
    }
    // Without an announced length the total is -1, and only a broken stream counts as an error.
    if (stream.bad() || received < total)
        throw Poco::IOException("the body was cut off");
}

} // namespace

HttpResponse httpGet(const HttpRequest& request)
{
    HttpResponse result{.tag = request.tag};
    try {
        const Poco::URI uri(request.url);
        Poco::Net::HTTPClientSession session(uri.getHost(), uri.getPort());
        session.setTimeout({TIMEOUT_SECONDS, 0});

        const std::string target = uri.getPathAndQuery();
        Poco::Net::HTTPRequest get(Poco::Net::HTTPRequest::HTTP_GET, target.empty() ? "/" : target,
                                   request.useHttp10 ? HTTPMessage::HTTP_1_0 : HTTPMessage::HTTP_1_1);
        session.sendRequest(get);

        Poco::Net::HTTPResponse reply;
        std::istream& stream = session.receiveResponse(reply);
        result.headers.assign(reply.begin(), reply.end());
        readBody(stream, reply.getContentLength64(), request, result.body);
        // Set last, so a transfer that throws keeps status 0, although headers and part of the
        // body may already be filled in.
        result.status = reply.getStatus();
    } catch (const Poco::Exception& error) {
        result.error = error.displayText();
    }
    return result;
}

void httpGetInBackground(HttpRequest request, std::function<void(const HttpResponse&)> onDone)
{
    // Detached, so that a silent host cannot keep the program from ending.
    std::thread([job = std::make_unique<BackgroundJob>(), request = std::move(request),
                 onDone = std::move(onDone)]() mutable {
        // httpGet() runs here, on the new thread, while the capture is built, and so does the
        // request's onBody. Only onDone crosses to the UI thread.
        director().runOnUiThread([response = httpGet(request), onDone = std::move(onDone)] { onDone(response); });
    }).detach();
}

} // namespace engine
