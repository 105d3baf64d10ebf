/*
 * Turns an XML property list into a tree of values, using SAX events and a stack of open elements.
 * An opening tag pushes a value, text is appended to the topmost one, and a closing tag pops it
 * into the entries of its parent. A <key> element is not stored: its text waits in `m_nextKey` and
 * names the next element that opens. `parse` then returns the first value inside the root element,
 * and the lookups search one level of the tree.
 */
#include "Engine/PropertyList.h"

#include <Poco/NumberParser.h>
#include <Poco/SAX/DefaultHandler.h>
#include <Poco/SAX/SAXParser.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Poco::XML::XMLString;

class Reader : public Poco::XML::DefaultHandler
{
public:
    /// Holds the <plist> element once the document has been read.
    PropertyList& document() { return m_open.front(); }

    void startElement(const XMLString&, const XMLString&, const XMLString&, const Poco::XML::Attributes&) override
    {
        // Taking the key also empties it, so that the first element nested in this one does not
        // inherit it.
        m_open.push_back({.key = std::exchange(m_nextKey, {})});
    }

    void characters(const Poco::XML::XMLChar text[], int start, int length) override
    {
        // SAX may deliver one text in several pieces, hence the append.
        m_open.back().text.append(text + start, length);
    }

    void endElement(const XMLString&, const XMLString& name, const XMLString&) override
    {
        PropertyList value = std::move(m_open.back());
        m_open.pop_back();
        if (name == "key")
            m_nextKey = std::move(value.text);
        else
            m_open.back().entries.push_back(std::move(value));
    }

private:
    // The entry present from the start stands for the document, so that the root element has a
    // parent to go into.
    std::vector<PropertyList> m_open{1};
    std::string m_nextKey;
};

} // namespace

PropertyList PropertyList::parse(const std::string& xml)
{
    Reader reader;
    try {
        Poco::XML::SAXParser parser;
        parser.setContentHandler(&reader);
        parser.parseMemoryNP(xml.data(), xml.size());
    } catch (const Poco::Exception& error) {
        // Poco's exceptions do not derive from `std::runtime_error`, which callers are promised.
        throw std::runtime_error(error.displayText());
    }
    auto& roots = reader.document().entries;
    if (roots.empty() || roots.front().entries.empty())
        throw std::runtime_error("the list is empty");
    return std::move(roots.front().entries.front());
}

const PropertyList& PropertyList::at(const std::string& entryKey) const
{
    // Of entries with the same key, the first one wins.
    const auto found = std::ranges::find(entries, entryKey, &PropertyList::key);
    if (found == entries.end())
        throw std::runtime_error("no entry " + entryKey);
    return *found;
}

int PropertyList::number(const std::string& entryKey) const
{
    int value = 0;
    if (!Poco::NumberParser::tryParse(at(entryKey).text, value))
        throw std::runtime_error(entryKey + " is not a number");
    return value;
}

} // namespace engine
