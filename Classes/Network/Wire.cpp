/*
 * Encrypts a message and puts its length in front for sending, and reads one such frame back from
 * a byte source. Both cipher directions share runCipher(). readFrame() hands out the ciphertext as
 * it came, so the caller still has to call decrypt().
 */
#include "Network/Wire.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace wire {
namespace {

constexpr std::size_t BLOCK_SIZE = 16;

// The values are the ones EVP_CipherInit_ex() expects for its last argument.
enum class Direction
{
    Decrypt = 0,
    Encrypt = 1
};

// Unsigned bytes matter to readFrame(): as a signed char, a length byte of 200 would read as -56.
const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> runCipher(Direction direction, std::string_view input, std::string_view key)
{
    if (key.size() != KEY_SIZE)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    if (!context ||
        !EVP_CipherInit_ex(context, EVP_aes_128_ecb(), nullptr, bytesOf(key), nullptr, static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context, out, &bodySize, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, out + bodySize, &tailSize)) {
        // OpenSSL queues its errors per thread. Left there, they could be taken for the failure of
        // a later call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(bodySize + tailSize);
    return output;
}

// Repeats the call until the buffer is full, since one read may bring just a part. An empty buffer
// is complete without a read.
ReadStatus fill(const Receive& receive, std::string& buffer)
{
    for (std::size_t filled = 0; filled < buffer.size();) {
        const int count = receive(buffer.data() + filled, static_cast<int>(buffer.size() - filled));
        if (count <= 0)
            return count == 0 ? ReadStatus::Closed : ReadStatus::Failed;
        filled += count;
    }
    return ReadStatus::Complete;
}

} // namespace

std::optional<std::string> encrypt(std::string_view plaintext, std::string_view key)
{
    return runCipher(Direction::Encrypt, plaintext, key);
}

std::optional<std::string> decrypt(std::string_view ciphertext, std::string_view key)
{
    return runCipher(Direction::Decrypt, ciphertext, key);
}

std::optional<std::string> encodeFrame(std::string_view plaintext, std::string_view key)
{
    const auto ciphertext = encrypt(plaintext, key);
    if (!ciphertext || ciphertext->size() > MAX_CIPHERTEXT_SIZE)
        return std::nullopt;
    // A size of 300 becomes the bytes 1 and 44, which readFrame() turns back into 1 * 256 + 44.
    // The size limit keeps the first byte below 256.
    const std::string header{static_cast<char>(ciphertext->size() / 256), static_cast<char>(ciphertext->size() % 256)};
    return header + *ciphertext;
}

ReadStatus readFrame(const Receive& receive, std::string& ciphertext)
{
    std::string header(HEADER_SIZE, '\0');
    if (const ReadStatus status = fill(receive, header); status != ReadStatus::Complete)
        return status;

    const std::size_t length = bytesOf(header)[0] * 256 + bytesOf(header)[1];
    if (length == 0)
        return ReadStatus::Closed;
    // The body stays unread, so the stream no longer stands at the start of a frame.
    if (length > MAX_CIPHERTEXT_SIZE)
        return ReadStatus::TooLong;
    ciphertext.assign(length, '\0');
    return fill(receive, ciphertext);
}

} // namespace wire
