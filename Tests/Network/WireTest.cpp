/*
 * Checks the encrypted, length-prefixed frames of the wire format and its Base64 text. Frames are
 * built with encodeFrame, fed back through a fake receive function to readFrame, and deciphered
 * with the same key. The remaining cases pin the size limits, the ways a read can end and the
 * treatment of malformed text.
 */
#include "Network/Wire.h"
#include "Network/Base64.h"

#include <Poco/Exception.h>
#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The s suffix keeps the length; as a plain C string the key would end at its leading zero byte.
const std::string KEY = "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"s;

/// Hands out the bytes one at a time, then `atEnd`.
wire::Receive trickle(std::string bytes, int atEnd)
{
    // Ignores the buffer size and gives one byte per call, so readFrame has to put header and body
    // together from partial reads.
    return [bytes = std::move(bytes), atEnd, position = std::size_t{0}](char* buffer, int) mutable {
        if (position == bytes.size())
            return atEnd;
        *buffer = bytes[position++];
        return 1;
    };
}

TEST(Wire, EnciphersLikeTheAesStandard)
{
    const auto ciphertext = wire::encrypt("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"s, KEY);
    // A full block of input gets another block of padding, so only the first 16 bytes are
    // compared.
    EXPECT_EQ(ciphertext.value().substr(0, 16), "\x69\xc4\xe0\xd8\x6a\x7b\x04\x30\xd8\xcd\xb7\x80\x70\xb4\xc5\x5a"s);
}

TEST(Wire, FramesAnnounceThePaddedLengthAndReadBack)
{
    // The header is the padded length, high byte first: 15 bytes pad to 16, but 16 pad to 32, and
    // 49135 pad to 49136, which is 0xbff0.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\x00\x10"s}, {15, "\x00\x10"s}, {16, "\x00\x20"s}, {255, "\x01\x00"s}, {49135, "\xbf\xf0"s}};
    for (const auto& [size, header] : cases) {
        const std::string message(size, 'm');
        const std::string frame = wire::encodeFrame(message, KEY).value();
        EXPECT_EQ(frame.substr(0, 2), header) << size;

        std::string ciphertext;
        ASSERT_EQ(wire::readFrame(trickle(frame, -1), ciphertext), wire::ReadStatus::Complete) << size;
        EXPECT_EQ(wire::decrypt(ciphertext, KEY), message) << size;
    }
}

TEST(Wire, RefusesWhatItCannotCarryOrDecipher)
{
    EXPECT_FALSE(wire::encodeFrame(std::string(49136, 'm'), KEY));
    EXPECT_FALSE(wire::encrypt("text", "short key"));
    // 17 and 20 are not whole blocks, 0 has no block to hold padding, and 16 deciphers to invalid
    // padding.
    for (const std::size_t size : {0, 16, 17, 20})
        EXPECT_FALSE(wire::decrypt(std::string(size, 'x'), KEY)) << size;
}

TEST(Wire, TellsHowAReadEnded)
{
    using enum wire::ReadStatus;
    // A length of zero ends the read as Closed before the -1 is ever asked for. 0xbff1 is one
    // above the largest length and is refused from the header alone.
    const std::tuple<std::string, int, wire::ReadStatus> cases[] = {
        {"", 0, Closed},           {"\x00"s, -1, Failed},      {"\x00\x00"s, -1, Closed},
        {"\x00\x10z"s, 0, Closed}, {"\x00\x10z"s, -1, Failed}, {"\xbf\xf1"s, 0, TooLong}};
    for (const auto& [bytes, atEnd, expected] : cases) {
        std::string ciphertext;
        EXPECT_EQ(wire::readFrame(trickle(bytes, atEnd), ciphertext), expected) << testing::PrintToString(bytes);
    }
}

TEST(Base64, BreaksLinesAfterSeventyTwoCharacters)
{
    EXPECT_EQ(wire::toBase64(""), "");
    EXPECT_EQ(wire::toBase64(std::string(53, '\0')), std::string(71, 'A') + "=");
    // 53 bytes also give 72 characters, but the last group is padded and gets no line break; 54
    // bytes fill the line with whole groups and do.
    EXPECT_EQ(wire::toBase64(std::string(54, '\0')), std::string(72, 'A') + "\r\n");

    const std::string bytes = std::string(100, '\xff') + "용사\0"s;
    EXPECT_EQ(wire::fromBase64(wire::toBase64(bytes)), bytes);
    EXPECT_EQ(wire::fromBase64(" Y W\tJ\r\nj "), "abc");
}

TEST(Base64, MalformedTextThrowsOrComesBackUnchanged)
{
    for (const std::string text : {"YWJ", "YWJjZ", "YW!j", "YWJj!!!!", "용사ab"}) {
        EXPECT_THROW(wire::fromBase64(text), Poco::DataFormatException) << text;
        EXPECT_EQ(wire::fromBase64OrSame(text), text);
    }
}

} // namespace
