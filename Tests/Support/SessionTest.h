#pragma once

#include "Tests/Support/ManualClock.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/TestPlatform.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarnwick {
class Command;
}

namespace support {

/// For tests of the model, the managers and the connection: a platform, a clock and empty folders, but no screen and
/// no server.
class SessionTest : public testing::Test
{
protected:
    static constexpr const char* KEY = "sixteen byte key";

    explicit SessionTest(PlatformSettings settings = {});
    ~SessionTest() override;

    /// Installs a localization file whose six tables are empty but for what `sql` inserts.
    void installTexts(const std::string& sql);

    /// Moves the clock, then makes one frame.
    void pass(Clock::Duration time);

    /// The requests in the resend log, oldest first.
    static std::vector<tarnwick::Command> loggedRequests();

    TempFolder m_assets;
    TempFolder m_data;
    TestPlatform m_platform;
    ManualClock m_clock;
};

} // namespace support
