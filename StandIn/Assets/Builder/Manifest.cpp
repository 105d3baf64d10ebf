/*
 * Parses a folder's manifests into lists of assets. `Reader` walks the lines of each file: a
 * bracketed heading sets the kind and place for the rows after it, and a line with the indented
 * ones below it forms a row. `addRow` expands the row's name patterns and makes one asset for each
 * member, with its phrases parsed into layers. The manifest and the claimed names carry over from
 * file to file.
 */
#include "StandIn/Assets/Builder/Manifest.h"

#include "StandIn/Assets/Builder/Series.h"

#include <algorithm>
#include <regex>
#include <span>
#include <sstream>

namespace fs = std::filesystem;

namespace pack {
namespace {

/// The words of a line; quotes keep spaces in a word and stay in it.
struct Phrase
{
    std::string origin;
    std::vector<std::string> words;
};

Phrase splitWords(const SourceLine& line)
{
    // Starting with an empty word gives `back()` something to extend from the first character on.
    // A new word is begun only after a filled one, so leading blanks and runs of blanks add no
    // empty words between others.
    Phrase phrase{line.origin, {""}};
    bool quoted = false;
    for (const char character : line.text) {
        // The flag flips before the test, and a quote is not a blank, so both the opening and the
        // closing quote are kept in the word.
        quoted ^= character == '"';
        if (quoted || (character != ' ' && character != '\t'))
            phrase.words.back() += character;
        else if (!phrase.words.back().empty())
            phrase.words.emplace_back();
    }
    if (quoted)
        throw SourceError(line.origin, "a quote is not closed");
    return phrase;
}

Layer parseLayer(const Phrase& phrase, const SeriesMember& member)
{
    Layer layer{.origin = phrase.origin, .frame = member.last().index, .frames = member.last().count};
    layer.painter = member.fillIn(phrase.words[0], phrase.origin);
    std::vector<std::string> captions;
    for (const std::string& word : std::span(phrase.words).subspan(1)) {
        const std::string text = replaceAll(replaceAll(member.fillIn(word, phrase.origin), "\"", ""), "\\n", "\n");
        // Looks at the raw word because `text` has lost its quotes. Thus "a=b" in quotes is a
        // caption, a=b without them sets an option, and a bare name such as loop is stored as "1",
        // which `flag` reads as true.
        if (word[0] == '"')
            captions.push_back(text);
        else if (const size_t equals = text.find('='); equals != std::string::npos)
            layer.options[text.substr(0, equals)] = text.substr(equals + 1);
        else if (!text.empty())
            layer.options[text] = "1";
    }
    if (captions.size() > 2)
        throw SourceError(phrase.origin, "a layer has at most two captions, Korean and English");
    // A single caption is both front and back, so it serves both languages.
    if (!captions.empty()) {
        layer.caption = captions.front();
        layer.englishCaption = captions.back();
    }
    return layer;
}

class Reader
{
public:
    void read(const fs::path& file)
    {
        // Each file has to open with its own heading; the section of the file before does not
        // carry over.
        m_kind = Kind::None;
        const auto lines = readLines(file);
        for (auto line = lines.begin(); line != lines.end();) {
            if (line->text[0] == '[') {
                beginSection(*line++);
                continue;
            }
            std::vector<Phrase> row{splitWords(*line++)};
            while (line != lines.end() && line->indented)
                row.push_back(splitWords(*line++));
            addRow(std::move(row));
        }
    }

    Manifest take() { return std::move(m_manifest); }

private:
    enum class Kind
    {
        None,
        Sheet,
        Files,
        Sounds
    };

    void beginSection(const SourceLine& line)
    {
        static const std::regex HEADING(R"(\[(?:sheet (\w+)|files ([\w/]+|\.)|sounds)\])");
        std::smatch heading;
        if (!std::regex_match(line.text, heading, HEADING))
            throw SourceError(line.origin, "expected [sheet NAME], [files FOLDER] or [sounds]");
        m_kind = heading[1].matched ? Kind::Sheet : heading[2].matched ? Kind::Files : Kind::Sounds;
        // A group that did not match gives an empty text, so the sum is the one name that did.
        m_place = m_kind == Kind::Sounds ? "sounds" : heading.str(1) + heading.str(2);
        // Creates the sheet even if no row follows; a heading that repeats a name goes on filling
        // the same sheet.
        if (m_kind == Kind::Sheet)
            m_manifest.sheets[m_place];
    }

    void addRow(std::vector<Phrase> row)
    {
        // A copy, because the row's first phrase is overwritten below while these words and the
        // iterator into them are still in use.
        const auto [origin, words] = row.front();
        const auto size = std::ranges::find_if_not(words, [](const std::string& word) {
            return word.ends_with(".png") || word.ends_with(".jpg") || word.ends_with(".mp3");
        });
        if (m_kind == Kind::None)
            throw SourceError(origin, "a row must follow a [section]");
        // The first word that is not a file name is taken as the size, so there must be a name
        // before it and it must exist.
        if (size == words.begin() || size == words.end())
            throw SourceError(origin, "a row starts with names and a size");

        // What follows the size is the first layer. If nothing does, the phrase is empty and is
        // erased, and the layers come from the indented lines alone.
        row.front().words.assign(size + 1, words.end());
        std::erase_if(row, [](const Phrase& phrase) { return phrase.words.empty(); });
        for (const std::string& pattern : std::span(words.begin(), size)) {
            for (const SeriesMember& member : expandSeries(pattern)) {
                Asset asset{origin, member.name};
                // The size is filled in for each member too, so it can vary within a series.
                setSize(asset, member.fillIn(*size, origin));
                for (const Phrase& phrase : row)
                    asset.layers.push_back(parseLayer(phrase, member));
                // A name such as title_en.png is painted with the English captions, while
                // title.png keeps the first ones.
                add(fs::path(asset.name).stem().string().ends_with("_en") ? asset.inEnglish() : asset);
            }
        }
    }

    void setSize(Asset& asset, const std::string& word) const
    {
        // Sides run from 1 to 9999 without leading zeros, so `stoi` cannot overflow.
        static const std::regex AREA(R"(([1-9]\d{0,3})x([1-9]\d{0,3}))");
        static const std::regex DURATION(R"(\d{1,2}(\.\d+)?s)");
        std::smatch size;
        if (!std::regex_match(word, size, m_kind == Kind::Sounds ? DURATION : AREA))
            throw SourceError(asset.origin, "'" + word + "' is not a size (120x40; 1.5s for a sound)");
        if (m_kind == Kind::Sounds) {
            // `stod` stops at the "s", so "1.5s" gives 1.5.
            asset.seconds = std::stod(word);
        } else {
            asset.width = std::stoi(size[1]);
            asset.height = std::stoi(size[2]);
        }
    }

    void add(Asset asset)
    {
        // The folder is added before the name is claimed, so files in different folders may share
        // a name; frames of a sheet are claimed by their bare names.
        if (m_kind != Kind::Sheet)
            asset.name = (fs::path(m_place) / asset.name).string();
        // The game keeps the frames of all sheets in one cache, so their names must differ across sheets too.
        m_names.claim(asset.name, asset.origin);
        if (m_kind == Kind::Sheet)
            m_manifest.sheets[m_place].push_back(std::move(asset));
        else
            (m_kind == Kind::Files ? m_manifest.pictures : m_manifest.sounds).push_back(std::move(asset));
    }

    Manifest m_manifest;
    UniqueNames m_names;
    Kind m_kind = Kind::None;
    std::string m_place;
};

} // namespace

bool Asset::isLocalized() const
{
    return std::ranges::any_of(layers, [](const Layer& layer) { return layer.caption != layer.englishCaption; });
}

// The copy has equal captions in every layer, so it no longer counts as localized.
Asset Asset::inEnglish() const
{
    Asset english = *this;
    for (Layer& layer : english.layers)
        layer.caption = layer.englishCaption;
    return english;
}

// Leaves out the origin, so moving a row does not change the text. The options come from a sorted
// map, so their order in the manifest does not matter either. Only the current caption is written,
// which makes the recipe of an `inEnglish` copy differ when the asset is localized.
std::string Asset::recipe() const
{
    std::ostringstream text;
    text << name << ' ' << width << ' ' << height << ' ' << seconds << '\n';
    for (const Layer& layer : layers) {
        text << layer.painter << ' ' << layer.frame << '/' << layer.frames << ' ' << layer.caption << '\n';
        for (const auto& [key, value] : layer.options)
            text << key << '=' << value << '\n';
    }
    return text.str();
}

Manifest readManifests(const fs::path& folder)
{
    Reader reader;
    for (const fs::path& file : filesIn(folder))
        reader.read(file);
    return reader.take();
}

} // namespace pack
