/*
 * Checks the loading indicator and the answers that the platform sends back. Observers read the
 * user's data inside their callbacks, so they hear the new values only if these were stored before
 * the announcement.
 */
#include "Manager/PlatformManager.h"
#include "Engine/Notifications.h"
#include "Model/User.h"
#include "Tests/Support/SessionTest.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using PlatformManager = support::SessionTest;

TEST_F(PlatformManager, NestedStartsMakeOneIndicatorThatTheFirstStopEnds)
{
    platformManager().startLoading(2.5F);
    platformManager().startLoading(1);
    platformManager().stopLoading();
    EXPECT_FALSE(platformManager().isLoading());
    // Seconds become whole milliseconds by truncation: 2.5 gives 2500 and 0.0005 gives 0. The
    // nested start adds no entry of its own.
    platformManager().startLoading(0.0005F);
    EXPECT_THAT(m_platform.loadingTimes, ElementsAre(2500, 0));
}

TEST_F(PlatformManager, AnswersAreStoredBeforeTheyAreAnnounced)
{
    std::vector<std::string> heard;
    const auto observer = engine::make<engine::Object>();
    engine::notifications().observe(observer.get(), "onResGetDeviceToken",
                                    [&] { heard.push_back(user().getTokenID()); });
    engine::notifications().observe(observer.get(), "onResGooglePlaySignIn", [&] {
        heard.push_back(std::to_string(user().isGPGSignInSuccess()) + user().getGPGEmail() + user().getGPGAuthToken());
    });

    platformManager().requestRegistered();
    Platform::announceSignIn(" mail", " token");
    // A failure also clears the mail and token of the earlier success, so only "0" is heard.
    Platform::announceSignInFailure();
    pass(0s);
    EXPECT_THAT(heard, ElementsAre("test-push-token", "1 mail token", "0"));
}

} // namespace
