#pragma once

#include "StandIn/Server/Requests/Call.h"

#include <functional>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

namespace standin {

/// The handler of one type of request. Its reply comes with the result SUCCESS; to make that FAIL it throws Refusal.
struct Route
{
    using Message = google::protobuf::Message;

    template <class Request, class Reply>
    Route(void (*handler)(Call&, const Request&, Reply&))
        : type(Request::descriptor()), handle([handler](Call& call, const Message& request, Message& reply) {
              handler(call, static_cast<const Request&>(request), dynamic_cast<Reply&>(reply));
          })
    {}

    const google::protobuf::Descriptor* type;
    std::function<void(Call&, const Message& request, Message& reply)> handle;
};

using Routes = std::vector<Route>;

Routes accountRoutes();
Routes characterRoutes();
Routes itemRoutes();
Routes monsterRoutes();
Routes dataRoutes();
Routes colosseumRoutes();
Routes letterRoutes();
Routes questRoutes();

} // namespace standin
