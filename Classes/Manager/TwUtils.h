#pragma once

#include <optional>
#include <string>

/// Small services that distant parts of the game share. They keep no state and are safe on any thread.
class CTwUtils
{
public:
    static CTwUtils* sharedTwUtils();

    /// One to 64 bytes of Hangul syllables, ASCII letters and digits.
    static bool isValidNickname(const std::string& nickname);
    static bool isValidEmail(const std::string& email);
    static bool isValidPassword(const std::string& password) { return !password.empty(); }
    static bool isSamePassword(const std::string& a, const std::string& b) { return isValidPassword(a) && a == b; }
    /// A looser check than isValidEmail: a letter first, and something after a dot that follows the "@".
    static bool isValidEmailAddress(const std::string& email);
    static bool isCharacter(char c);
    static bool isNumber(char c);

    // See Network/Wire.h and Network/Base64.h.
    std::optional<std::string> encrypt_block(const std::string& plaintext, const std::string& key) const;
    std::optional<std::string> decrypt_block(const std::string& ciphertext, const std::string& key) const;
    std::string toBase64(const std::string& bytes) const;
    /// Throws Poco::DataFormatException for a text that is not Base64.
    std::string fromBase64(const std::string& text) const;

    /// A UUID that is derived from the network card's address, and so is the same at every start.
    std::string getDeviceID() const;

    /// Asks the web host whether the game is open, and blocks until it knows. True if a status came back.
    /// An argument for which the reply has no field keeps its value.
    bool requestHttpRequestForServerCheck(std::string& status, std::string& title, std::string& contents) const;
};
