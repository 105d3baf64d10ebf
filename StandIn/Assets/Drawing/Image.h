#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

/// Premultiplied ARGB pixels, row by row from the top.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    auto operator<=>(const Image&) const = default; // NOLINT(modernize-use-nullptr): the checker misreads it
};

/// What is left of a picture without its clear margins, and where it lay. A clear picture leaves one pixel.
struct Trimmed
{
    Image image;
    int left = 0;
    int top = 0;
};

Trimmed trimMargins(const Image& image);

/// With straight alpha.
std::string encodePng(const Image& image);

/// What is clear turns black.
std::string encodeJpeg(const Image& image);

} // namespace pack
