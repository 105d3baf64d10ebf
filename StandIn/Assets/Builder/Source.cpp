/*
 * File and text helpers that the rest of the builder reads its sources and writes its results
 * with. readLines builds on readFile, split and trim, and gives each line an origin that later
 * error messages can quote. Failures to read or write are thrown, so callers need no checks of
 * their own.
 */
#include "StandIn/Assets/Builder/Source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace pack {

std::vector<SourceLine> readLines(const fs::path& file)
{
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        // Counts skipped lines too, so that the origin matches what an editor shows.
        ++number;
        const std::string text = trim(line);
        // A line is indented if trimming changed its first character.
        if (!text.empty() && text[0] != '#')
            lines.push_back({file.string() + ":" + std::to_string(number), text, line[0] != text[0]});
    }
    return lines;
}

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting makes the result the same on each run.
    std::ranges::sort(files);
    return files;
}

std::string readFile(const fs::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays within one file system and replaces
    // the target in one step.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes what is still buffered, so the test below also notices a disk that fills up
    // at the end.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::string trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starting with one part means that n separators give n + 1 parts: "a||b" gives "a", "" and
    // "b", and an empty text gives one empty part.
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void UniqueNames::claim(const std::string& name, const std::string& origin)
{
    // If the name is known, emplace keeps the old entry, which supplies the first place for the
    // message.
    const auto [known, isNew] = m_origins.emplace(name, origin);
    if (!isNew)
        throw SourceError(origin, name + " is already defined at " + known->second);
}

} // namespace pack
