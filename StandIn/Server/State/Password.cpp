/*
 * Hashes passwords into one line of text and checks them against it. The line holds the
 * iterations, the salt and the digest, separated by spaces, so passwordMatches can repeat the
 * computation with the values the hash was made with. Changing the iterations for new passwords
 * therefore leaves old hashes valid.
 */
#include "StandIn/Server/State/Password.h"

#include "Network/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <sstream>
#include <stdexcept>

namespace standin {
namespace {

constexpr int SALT_SIZE = 16;
constexpr int DIGEST_SIZE = 32;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// Takes the salt by value because bytesOf needs a string it may write to.
std::string digestOf(const std::string& password, std::string salt, int iterations)
{
    std::string digest(DIGEST_SIZE, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(), DIGEST_SIZE, bytesOf(digest)))
        throw std::runtime_error("cannot hash a password");
    return wire::toBase64(digest);
}

} // namespace

std::string hashPassword(const std::string& password, int iterations)
{
    std::string salt(SALT_SIZE, '\0');
    if (RAND_bytes(bytesOf(salt), SALT_SIZE) != 1)
        throw std::runtime_error("no random bytes for a salt");
    return std::to_string(iterations) + ' ' + wire::toBase64(salt) + ' ' + digestOf(password, salt, iterations);
}

bool passwordMatches(const std::string& password, const std::string& hash)
{
    int iterations = 0;
    std::string salt;
    std::string expected;
    // An empty or incomplete hash matches no password.
    if (!(std::istringstream(hash) >> iterations >> salt >> expected))
        return false;
    const std::string digest = digestOf(password, wire::fromBase64(salt), iterations);
    // CRYPTO_memcmp takes the same time wherever the first difference lies. It needs equal
    // lengths, hence the size check before it.
    return digest.size() == expected.size() && CRYPTO_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}

} // namespace standin
