/*
 * Reads a picture's width and height straight from its bytes, once both its signature and its end
 * marker have been found. A PNG has them at fixed offsets, while a JPEG is walked segment by
 * segment until a frame header turns up. All numbers go through one bounds-checked reader.
 */
#include "Engine/PictureHeader.h"

using namespace std::string_view_literals;

namespace engine {
namespace {

/// Big-endian. Bytes beyond the end are left out.
unsigned numberAt(std::string_view bytes, std::size_t offset, std::size_t length)
{
    unsigned number = 0;
    for (std::size_t i = offset; i < offset + length && i < bytes.size(); ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

// Starts behind the two-byte start marker. A segment's length counts its own two bytes but not the
// marker, so a length of 16 moves `at` on by 18.
std::optional<Size> jpegSize(std::string_view bytes)
{
    constexpr unsigned BASELINE_FRAME = 0xFFC0;
    constexpr unsigned PROGRESSIVE_FRAME = 0xFFC2;

    // Each segment is a marker, its length and its data.
    for (std::size_t at = 2; at < bytes.size() && bytes[at] == '\xFF'; at += 2 + numberAt(bytes, at + 2, 2)) {
        const unsigned marker = numberAt(bytes, at, 2);
        // Marker, length and sample precision take five bytes; then comes the height, and after it
        // the width.
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME)
            return Size{numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> peekPictureSize(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"sv) && bytes.ends_with("IEND\xAE\x42\x60\x82"sv))
        return Size{numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8"sv) && bytes.ends_with("\xFF\xD9"sv))
        return jpegSize(bytes);
    return std::nullopt;
}

} // namespace engine
