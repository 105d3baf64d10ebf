#pragma once

// How this client introduces itself to the server.

inline constexpr const char* CLIENT_VERSION = "1.2.0";
inline constexpr const char* CLIENT_OS_TYPE = "android";
