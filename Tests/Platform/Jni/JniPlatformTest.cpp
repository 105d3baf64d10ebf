/*
 * Runs JniPlatform against a real JVM started inside the test program. The Java classes come from
 * the folder "classes"; calls go out through phone, and callbacks come back through the fixture,
 * which is itself the listener. All tests share one JVM, while platform and records are new for
 * each.
 */
#include "Platform/Jni/JniPlatform.h"

#include "Engine/Director.h"

#include <gmock/gmock.h>

#include <array>

/// Tells the JVM that the library "velmorant" is this program.
extern "C" JNIEXPORT jint JNI_OnLoad_velmorant(JavaVM*, void*)
{
    // A library linked into the program must report at least version 1.8 here, or the JVM does not
    // accept it.
    return JNI_VERSION_1_8;
}

namespace {

JavaVM* startJvm()
{
    // The options take a mutable char*, so the strings are local variables that live until the JVM
    // has been created.
    std::string classPath = "-Djava.class.path=classes";
    std::string checks = "-Xcheck:jni";
    std::array<JavaVMOption, 2> options{{{classPath.data()}, {checks.data()}}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a JVM");
    return vm;
}

class JniBridge : public testing::Test, public PlatformListener
{
protected:
    static JavaVM* jvm()
    {
        // A process cannot start a second JVM after the first, so it is created once and never
        // destroyed.
        static JavaVM* const vm = startJvm();
        return vm;
    }

    void onPushTokenReceived(const std::string& token) override { heard.push_back("token " + token); }
    void onSignInSucceeded(const std::string& email, const std::string& token) override
    {
        heard.push_back(email + token);
    }
    void onSignInFailed() override { heard.emplace_back("failed"); }

    JniPlatform phone{jvm(), {}};
    std::vector<std::string> heard;
};

TEST_F(JniBridge, CarriesTextsBothWays)
{
    phone.startLoading(2500);
    // The sword lies outside the 16-bit range; JNI's modified UTF-8 encodes such characters
    // differently from ordinary UTF-8.
    phone.sendKakaoLink("http://link", "같이 하자 🗡");
    EXPECT_TRUE(phone.getBackKey());

    // Answers with a record of the calls above, so they have to come first.
    EXPECT_EQ(phone.getLocal(), "2500;http://link true;");
    EXPECT_EQ(phone.getLanguageCode(), "한국어 🗡");
}

TEST_F(JniBridge, GoesOnAfterAMissingMethodAnExceptionOrANull)
{
    phone.stopLoading();
    EXPECT_EQ(phone.getOsName(), "");
    EXPECT_EQ(phone.getOsVersion(), "");
    EXPECT_EQ(phone.getMacAdress(), "");
    // An ordinary call at the end shows that no pending exception was left behind.
    EXPECT_TRUE(phone.isSignedIn());
}

TEST_F(JniBridge, HandsCallbacksFromAnotherThreadToTheNextFrame)
{
    Platform::setListener(this);
    phone.requestRegistered();
    phone.signIn();
    EXPECT_THAT(heard, testing::IsEmpty());

    // Runs the waiting callbacks on the test's own thread, so heard needs no lock.
    engine::director().step(0);
    EXPECT_THAT(heard, testing::ElementsAre("token main", "token second", "용사@example.com", "failed"));
    Platform::setListener(nullptr);
}

} // namespace
