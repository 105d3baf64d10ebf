/*
 * Trims clear margins and encodes pictures in memory as PNG or JPEG. Pixels are stored
 * premultiplied, so PNG output divides the alpha out first, whereas JPEG output drops the alpha
 * and keeps the channels as they are, which amounts to laying the picture on black.
 */
#include "StandIn/Assets/Drawing/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace pack {
namespace {

constexpr int JPEG_QUALITY = 90;

// Gives bytes in the order red, green, blue, alpha. Adding half of alpha rounds to the nearest
// value: 64 under alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels become zeros, which
// avoids dividing by 0, and the limit of 255 catches channels larger than their alpha.
std::vector<uint8_t> straightRgba(const Image& image)
{
    std::vector<uint8_t> bytes(image.pixels.size() * 4);
    auto out = bytes.begin();
    for (const uint32_t pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0})
            *out++ = alpha ? std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) : 0;
        *out++ = alpha;
    }
    return bytes;
}

} // namespace

Trimmed trimMargins(const Image& image)
{
    int left = image.width;
    int top = image.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows are visited downwards, so the latest hit is the lowest.
                bottom = y;
            }
        }
    }
    // `right` still holds its starting value, so no pixel had any alpha.
    if (right < 0)
        return {Image(1, 1)};

    // Both edges are inclusive, hence the 1: columns 5 to 9 make 5.
    Image kept(right - left + 1, bottom - top + 1);
    for (int y = 0; y < kept.height; ++y)
        std::copy_n(&image.pixels[(top + y) * image.width + left], kept.width, &kept.at(0, y));
    return {std::move(kept), left, top};
}

std::string encodePng(const Image& image)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width;
    header.height = image.height;
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer. The write replaces `size` with the length used, and the
    // string is cut to it afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, straightRgba(image).data(), 0, nullptr))
        throw std::runtime_error(header.message);
    file.resize(size);
    return file;
}

std::string encodeJpeg(const Image& image)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);

    encoder.image_width = image.width;
    encoder.image_height = image.height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality and sampling
    // come after, or the defaults would overwrite them.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JPEG_QUALITY, TRUE);
    // Full colour resolution: captions and thin outlines smear without it.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(image.width * 3);
    for (int y = 0; y < image.height; ++y) {
        auto out = row.begin();
        for (int x = 0; x < image.width; ++x) {
            for (const int shift : {16, 8, 0})
                *out++ = image.at(x, y) >> shift;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&encoder, &rows, 1);
    }
    // Finishing flushes the last bytes and settles `buffer` and `size`, so they are read only
    // after it.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::string file(buffer, buffer + size);
    // The library allocated the buffer with malloc and leaves it to the caller, so it is released
    // with free once copied.
    std::free(buffer);
    return file;
}

} // namespace pack
