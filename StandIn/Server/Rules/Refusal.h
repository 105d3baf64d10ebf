#pragma once

#include <stdexcept>

namespace standin {

/// A request breaks a rule. It is answered with FAIL and nothing that it did so far is kept.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The reason goes to the log.
inline void refuseUnless(bool allowed, const char* reason)
{
    if (!allowed)
        throw Refusal(reason);
}

} // namespace standin
