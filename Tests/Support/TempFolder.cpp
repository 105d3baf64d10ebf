/*
 * Gives tests a throwaway folder and finds the build's folders from the path of the running
 * program.
 */
#include "Tests/Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace support {

TempFolder::TempFolder()
{
    std::string pattern = fs::temp_directory_path() / "velmorant-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure without throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempFolder::write(const std::string& relativePath, const std::string& content) const
{
    fs::path file = m_path / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string readFile(const fs::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

fs::path buildFolder()
{
    // Drops the program's name and the folder that holds it: build/x/bin/run gives build/x.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path packFolder()
{
    return buildFolder().parent_path() / "pack";
}

} // namespace support
