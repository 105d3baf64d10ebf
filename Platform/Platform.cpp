/*
 * Holds the current platform and listener as unowned pointers and queues answers for the UI
 * thread. The listener is looked up when the queued task runs, not when the answer arrives: one
 * set in between receives it, and with none set it is dropped.
 */
#include "Platform/Platform.h"

#include "Engine/Director.h"

#include <stdexcept>

namespace {

Platform* g_platform = nullptr;
PlatformListener* g_listener = nullptr;

void announce(std::function<void(PlatformListener&)> tell)
{
    engine::director().runOnUiThread([tell = std::move(tell)] {
        if (g_listener)
            tell(*g_listener);
    });
}

} // namespace

void Platform::setListener(PlatformListener* listener)
{
    g_listener = listener;
}

void Platform::announcePushToken(std::string token)
{
    // The closure owns the text, because it runs after the caller's string is gone.
    announce([token = std::move(token)](PlatformListener& listener) { listener.onPushTokenReceived(token); });
}

void Platform::announceSignIn(std::string email, std::string token)
{
    announce([email = std::move(email), token = std::move(token)](PlatformListener& listener) {
        listener.onSignInSucceeded(email, token);
    });
}

void Platform::announceSignInFailure()
{
    announce([](PlatformListener& listener) { listener.onSignInFailed(); });
}

void setPlatform(Platform* platform)
{
    g_platform = platform;
}

Platform& platform()
{
    if (!g_platform)
        throw std::logic_error("no platform has been set");
    return *g_platform;
}
