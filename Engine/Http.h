#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest
{
    std::string url;
    /// Comes back in the response, for the caller's own use.
    std::string tag;
    bool useHttp10 = false;

    /// If set, it takes the body piece by piece in place of `HttpResponse::body`, with the bytes received so far and
    /// the announced total (-1 if none). Answering false gives the transfer up.
    std::function<bool(std::string_view piece, std::int64_t received, std::int64_t total)> onBody;
};

struct HttpResponse
{
    std::string tag;
    /// 0 unless the whole reply arrived; `error` then says why.
    int status = 0;
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool isOk() const { return status == 200; }
};

/// One plain HTTP GET. Blocks, for at most 60 s at each step, and never throws.
HttpResponse httpGet(const HttpRequest& request);

/// The same on a thread of its own; `onDone` runs on the UI thread.
void httpGetInBackground(HttpRequest request, std::function<void(const HttpResponse&)> onDone);

} // namespace engine
