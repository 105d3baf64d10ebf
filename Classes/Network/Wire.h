#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// How a message travels, in both directions: two bytes of big-endian length, then that many bytes of ciphertext.
/// Everything here works on byte strings, keeps no state and is safe on any thread.
namespace wire {

constexpr std::size_t KEY_SIZE = 16;
constexpr std::size_t HEADER_SIZE = 2;
constexpr std::size_t MAX_CIPHERTEXT_SIZE = 49136;

/// AES-128 with PKCS#7 padding, in ECB mode because that is what the server speaks.
/// Nothing for a key that is not KEY_SIZE bytes.
std::optional<std::string> encrypt(std::string_view plaintext, std::string_view key);

/// Nothing for a bad key, a broken block or invalid padding.
std::optional<std::string> decrypt(std::string_view ciphertext, std::string_view key);

/// The whole frame for a serialized message. Nothing if it is too long or the key is bad.
std::optional<std::string> encodeFrame(std::string_view plaintext, std::string_view key);

/// Reads up to `size` bytes like recv(): the count, 0 at the end of the stream, negative on failure.
using Receive = std::function<int(char* buffer, int size)>;

enum class ReadStatus
{
    Complete,
    /// The stream ended, or the frame announced no bytes.
    Closed,
    Failed,
    TooLong
};

/// Reads one frame, in however many pieces it arrives. Exceptions of `receive` pass through.
ReadStatus readFrame(const Receive& receive, std::string& ciphertext);

} // namespace wire
