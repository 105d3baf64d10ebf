/*
 * Packs files into a zip archive in memory and pads it until the unpacked contents reach the size
 * that the game accepts.
 */
#include "StandIn/Assets/Builder/Archive.h"

#include "StandIn/Assets/Builder/Source.h"

#include <Poco/DateTime.h>
#include <Poco/Zip/Compress.h>
#include <sstream>

namespace fs = std::filesystem;

namespace pack {
namespace {

/// The game takes a smaller folder for a broken download and fetches the archive again.
constexpr size_t MIN_UNPACKED_SIZE = 10'000'001;

} // namespace

std::string buildEnglishArchive(const fs::path& root, const std::vector<fs::path>& files)
{
    std::ostringstream bytes;
    Poco::Zip::Compress archive(bytes, true);
    size_t unpackedSize = 0;
    const auto add = [&](const std::string& name, const std::string& content) {
        std::istringstream stream(content);
        // A fixed date keeps the time of the build out of the archive's bytes.
        archive.addFile(stream, Poco::DateTime(2000, 1, 1), name, Poco::Zip::ZipCommon::CM_DEFLATE,
                        Poco::Zip::ZipCommon::CL_SUPERFAST);
        unpackedSize += content.size();
    };

    for (const fs::path& file : files)
        add(file.lexically_relative(root).string(), readFile(file));
    // Files of 9,000,000 bytes get a filler of 1,000,001. Zeros deflate to almost nothing, so the
    // download hardly grows.
    if (unpackedSize < MIN_UNPACKED_SIZE)
        add("filler.bin", std::string(MIN_UNPACKED_SIZE - unpackedSize, '\0'));
    archive.close();
    return bytes.str();
}

} // namespace pack
