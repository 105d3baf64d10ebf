#pragma once

#include <string>

/// A picture that is shown after login.
struct _eNews // NOLINT(bugprone-reserved-identifier)
{
    std::string title;
    std::string content;  ///< The picture's address.
    std::string news_url; ///< The page that a touch opens; empty for none.
};
