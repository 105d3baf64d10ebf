/*
 * Checks names and addresses typed by the player, forwards encryption and Base64 to the wire
 * functions, derives a device ID and asks the web host for its status. The status request uses
 * fromBase64() only to test the body and takes its answer from the reply's headers.
 */
#include "Manager/TwUtils.h"

#include "Engine/Http.h"
#include "Engine/Log.h"
#include "Network/Base64.h"
#include "Network/Wire.h"
#include "Platform/Platform.h"

#include <Poco/Ascii.h>
#include <Poco/Environment.h>
#include <Poco/Exception.h>
#include <Poco/RegularExpression.h>
#include <Poco/UUIDGenerator.h>

namespace {

using Poco::RegularExpression;

constexpr std::size_t MAX_NICKNAME_BYTES = 64;

std::string hardwareAddress()
{
    try {
        return Poco::Environment::nodeId();
    } catch (const Poco::SystemException&) {
        // A fixed stand-by keeps getDeviceID() working, with a constant result, when the address
        // cannot be read.
        return "00:00:00:00:00:00";
    }
}

} // namespace

CTwUtils* CTwUtils::sharedTwUtils()
{
    static CTwUtils instance;
    return &instance;
}

bool CTwUtils::isValidNickname(const std::string& nickname)
{
    // The limit counts bytes, not characters: a Hangul syllable takes three in UTF-8, so 21 of
    // them fit (63) and 22 do not (66).
    if (nickname.empty() || nickname.size() > MAX_NICKNAME_BYTES)
        return false;

    // Looks for one character outside the allowed set, so no match means a valid name. Without
    // RE_UTF8 the Hangul range would not be read as characters.
    static const RegularExpression foreignCharacter("[^가-힣a-zA-Z0-9]", RegularExpression::RE_UTF8);
    try {
        RegularExpression::Match match{};
        return foreignCharacter.match(nickname, match) == 0;
    } catch (const Poco::RegularExpressionException&) {
        return false; // Not UTF-8.
    }
}

bool CTwUtils::isValidEmail(const std::string& email)
{
    static const RegularExpression address(
        R"(^(([A-Za-z0-9]+_+)|([A-Za-z0-9]+\-+)|([A-Za-z0-9]+\.+)|([A-Za-z0-9]+\++))*[A-Za-z0-9]+)"
        R"(@((\w+\-+)|(\w+\.))*\w{1,63}\.[a-zA-Z]{2,6}$)");
    try {
        return address.match(email);
    } catch (const Poco::RegularExpressionException&) {
        return false; // Too involved for the matcher.
    }
}

bool CTwUtils::isValidEmailAddress(const std::string& email)
{
    const std::size_t at = email.rfind('@');
    const std::size_t dot = email.rfind('.');
    return at != std::string::npos && dot != std::string::npos && isCharacter(email.front()) && at < dot &&
           dot + 1 < email.size();
}

bool CTwUtils::isCharacter(char c)
{
    // ASCII letters only, whatever the locale.
    return Poco::Ascii::isAlpha(c);
}

bool CTwUtils::isNumber(char c)
{
    return Poco::Ascii::isDigit(c);
}

std::optional<std::string> CTwUtils::encrypt_block(const std::string& plaintext, const std::string& key) const
{
    return wire::encrypt(plaintext, key);
}

std::optional<std::string> CTwUtils::decrypt_block(const std::string& ciphertext, const std::string& key) const
{
    return wire::decrypt(ciphertext, key);
}

std::string CTwUtils::toBase64(const std::string& bytes) const
{
    return wire::toBase64(bytes);
}

std::string CTwUtils::fromBase64(const std::string& text) const
{
    return wire::fromBase64(text);
}

std::string CTwUtils::getDeviceID() const
{
    // The UUID is computed from the name and the namespace, so changing either gives a device
    // another ID.
    return Poco::UUIDGenerator().createFromName(Poco::UUID::uri(), hardwareAddress()).toString();
}

bool CTwUtils::requestHttpRequestForServerCheck(std::string& status, std::string& title, std::string& contents) const
{
    const auto reply = engine::httpGet({.url = "http://" + platform().settings().webHost + "/api/status"});
    try {
        // Thrown so that a failed transfer and a body that does not decode share one handler.
        if (!reply.error.empty())
            throw Poco::IOException(reply.error);
        // The body is not used, but one that is not Base64 comes from somebody else, such as a hotspot's login page.
        fromBase64(reply.body);
    } catch (const Poco::Exception& failure) {
        engine::logError("The server check failed: ", failure.displayText());
        return false;
    }

    bool hasStatus = false;
    // Names are compared exactly, in lower case. Title and contents are copied even if no status
    // comes, but only the status makes the result true.
    for (const auto& [name, value] : reply.headers) {
        if (name == "server_status") {
            status = value;
            hasStatus = true;
        } else if (name == "status_title") {
            title = value;
        } else if (name == "status_contents") {
            contents = value;
        }
    }
    return hasStatus;
}
