/*
 * Carries calls between the game and a Java class in both directions. Going out, an operation
 * builds a short-lived `StaticMethod`, which attaches the thread, opens a frame for local
 * references and looks the method up; the call follows, and the destructor cleans up. Coming in,
 * the exported native functions copy their Java strings and pass them to the static `announce`
 * functions of `Platform`.
 */
#include "Platform/Jni/JniPlatform.h"

#include "Engine/Log.h"

#include <Poco/UnicodeConverter.h>

namespace {

// Through UTF-16: what JNI calls UTF-8 differs from ours for zero bytes and for characters such as emoji.

jstring toJava(JNIEnv* env, const std::string& text)
{
    Poco::UTF16String wide;
    Poco::UnicodeConverter::convert(text, wide);
    // The length counts UTF-16 units, so an emoji outside the basic plane adds two.
    return env->NewString(wide.data(), static_cast<jsize>(wide.size()));
}

// Gives numbers the same conversion name as strings, so that `call` can expand any mix of the two.
jint toJava(JNIEnv*, int number)
{
    return number;
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    // `GetStringRegion` copies into a buffer of ours, so it has to be sized first, and there is
    // nothing to release afterwards.
    Poco::UTF16String wide(env->GetStringLength(text), 0);
    env->GetStringRegion(text, 0, static_cast<jsize>(wide.size()), wide.data());
    std::string result;
    Poco::UnicodeConverter::convert(wide, result);
    return result;
}

/// One static method of `NativeJni`, for one call. Its end releases every local reference made meanwhile.
class StaticMethod
{
public:
    StaticMethod(JavaVM* vm, const char* name, const char* signature)
    {
        // For a thread that is attached already, this only hands out its environment.
        if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&m_env), nullptr) != JNI_OK ||
            m_env->PushLocalFrame(LOCAL_REFERENCES) != JNI_OK) {
            // A null environment tells the destructor that there is no frame to pop; the method
            // stays null too, so the calls below do nothing.
            m_env = nullptr;
            return;
        }
        m_class = m_env->FindClass(JAVA_CLASS_PATH);
        // A failed `FindClass` leaves an exception pending, and no further lookup may be made
        // until it is cleared.
        m_method = m_class ? m_env->GetStaticMethodID(m_class, name, signature) : nullptr;
    }

    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    ~StaticMethod()
    {
        if (m_env) {
            // Clears what a failed lookup or the Java method threw. Left pending, it would upset
            // the thread's next JNI call or surface in the Java code that called us.
            m_env->ExceptionClear();
            m_env->PopLocalFrame(nullptr);
        }
    }

    template <class... Args>
    void call(const Args&... args)
    {
        if (m_method)
            m_env->CallStaticVoidMethod(m_class, m_method, toJava(m_env, args)...);
    }

    template <class... Args>
    std::string callForText(const Args&... args)
    {
        if (!m_method)
            return {};
        jobject text = m_env->CallStaticObjectMethod(m_class, m_method, toJava(m_env, args)...);
        // After an exception the returned reference means nothing, so it is checked before the
        // text is read. The text is copied out here, while the local frame still keeps the
        // reference alive.
        return m_env->ExceptionCheck() ? std::string() : fromJava(m_env, static_cast<jstring>(text));
    }

    bool callForFlag()
    {
        // The exception check comes last because it concerns the call just made; a method that
        // throws counts as false.
        return m_method && m_env->CallStaticBooleanMethod(m_class, m_method) && !m_env->ExceptionCheck();
    }

private:
    // The calls in this file need up to three: the class with two text arguments, or the class
    // with one argument and a result.
    static constexpr jint LOCAL_REFERENCES = 8;

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

// JNI signatures: the parameter types stand in parentheses and the return type follows, `V` for
// none.
constexpr auto TAKES_NOTHING = "()V";
constexpr auto TAKES_TEXT = "(Ljava/lang/String;)V";
constexpr auto TAKES_TWO_TEXTS = "(Ljava/lang/String;Ljava/lang/String;)V";

} // namespace

void JniPlatform::startLoading(int milliseconds)
{
    StaticMethod(m_vm, "startLoading", "(I)V").call(milliseconds);
}

void JniPlatform::stopLoading()
{
    StaticMethod(m_vm, "stopLoading", TAKES_NOTHING).call();
}

void JniPlatform::requestRegistered()
{
    StaticMethod(m_vm, "requestRegistered", TAKES_NOTHING).call();
}

void JniPlatform::getMarketView(const std::string& url)
{
    StaticMethod(m_vm, "getMarketView", TAKES_TEXT).call(url);
}

void JniPlatform::sendKakaoLink(const std::string& link, const std::string& text)
{
    StaticMethod(m_vm, "sendKakaoLink", TAKES_TWO_TEXTS).call(link, text);
}

bool JniPlatform::getBackKey()
{
    // Looked up but not called, on purpose.
    const StaticMethod method(m_vm, "getBackKey", TAKES_NOTHING);
    return true;
}

bool JniPlatform::isSignedIn()
{
    // False also stands for a method that is missing or has thrown.
    return StaticMethod(m_vm, "isSignedIn", "()Z").callForFlag();
}

void JniPlatform::signIn()
{
    StaticMethod(m_vm, "signIn", TAKES_NOTHING).call();
}

void JniPlatform::signOut()
{
    StaticMethod(m_vm, "signOut", TAKES_NOTHING).call();
}

std::string JniPlatform::readCredential(const std::string& name)
{
    return StaticMethod(m_vm, "readCredential", "(Ljava/lang/String;)Ljava/lang/String;").callForText(name);
}

void JniPlatform::storeCredential(const std::string& name, const std::string& secret)
{
    StaticMethod(m_vm, "storeCredential", TAKES_TWO_TEXTS).call(name, secret);
}

void JniPlatform::clearCredential(const std::string& name)
{
    StaticMethod(m_vm, "clearCredential", TAKES_TEXT).call(name);
}

std::string JniPlatform::askForText(const char* method)
{
    return StaticMethod(m_vm, method, "()Ljava/lang/String;").callForText();
}

// The native methods of NativeJni. Java may call them on any thread.

#define JOIN(edition, method) edition##_NativeJni_##method
// The extra step through `JOIN` matters: `##` pastes its operands unexpanded, so the edition macro
// has to be replaced by its value here first. Java finds the functions by the resulting names.
#define NATIVE_METHOD(edition, method) extern "C" JNIEXPORT void JNICALL JOIN(edition, method)

NATIVE_METHOD(JAVA_MAIN_EDITION, onRegisteredOk)(JNIEnv* env, jclass, jstring token)
{
    engine::logDebug("NativeJni: registered for push messages");
    // The Java reference is valid only until this function returns, while the listener hears of
    // the token later, so the text is copied now.
    Platform::announcePushToken(fromJava(env, token));
}

NATIVE_METHOD(JAVA_SECOND_EDITION, onRegisteredOk)(JNIEnv* env, jclass, jstring token)
{
    engine::logDebug("NativeJni: registered for push messages");
    Platform::announcePushToken(fromJava(env, token));
}

NATIVE_METHOD(JAVA_MAIN_EDITION, onGPGSignInSucceeded)(JNIEnv* env, jclass, jstring email, jstring token)
{
    engine::logDebug("NativeJni: signed in");
    Platform::announceSignIn(fromJava(env, email), fromJava(env, token));
}

NATIVE_METHOD(JAVA_MAIN_EDITION, onGPGSignInFailed)(JNIEnv*, jclass)
{
    engine::logDebug("NativeJni: the sign-in failed");
    Platform::announceSignInFailure();
}
