#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// A mistake in a manifest or a text table. `origin` is "file:line".
struct SourceError : std::runtime_error
{
    SourceError(const std::string& origin, const std::string& problem) : std::runtime_error(origin + ": " + problem) {}
};

struct SourceLine
{
    std::string origin;
    std::string text;
    bool indented = false;
};

/// The trimmed lines of a file, without blank lines and comments.
std::vector<SourceLine> readLines(const std::filesystem::path& file);

/// The files in and below a folder, sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

std::string readFile(const std::filesystem::path& file);

/// Creates the folders on the way. A reader sees the old content or the new, never a part.
void writeFile(const std::filesystem::path& file, std::string_view content);

std::string trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Remembers where each name was defined.
class UniqueNames
{
public:
    /// Throws, naming both places, if the name is taken.
    void claim(const std::string& name, const std::string& origin);

private:
    std::map<std::string, std::string> m_origins;
};

} // namespace pack
