#pragma once
// What the fuzz entries of single element classes share: an element read
// from arbitrary bytes through both reading entries, written, and read from
// what was written again. The writer must always produce XML that reads
// back, the text must settle after one more pass, and copies must be deep.
// The class is chosen by the local name of the input's first element.
#include "common/Nullable.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/ElementXml.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace FuzzRoundTrip {

// The text written after reading the text given; empty when it does not read.
template <class T> std::wstring Rewritten(const std::wstring& xml)
{
    std::wstring written;
    OOX::Logic::ReadXmlThroughReader(xml, [&written](XmlUtils::CXmlLiteReader& reader) {
        written = NSCommon::MakeFrom<T>(reader)->toXML();
    });
    return written;
}

// No reading context around the first reading.
struct NoScope
{
};

// Scope: what a package's reading holds open around the element's first
// reading (an id scope); the readings of the written text are their own.
template <class T, class Scope = NoScope> void ReadBothWays(const uint8_t* data, size_t size)
{
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromBytes(reinterpret_cast<const char*>(data), size) && reader.ReadNextElement()) {
        std::unique_ptr<T> fromReader;
        {
            [[maybe_unused]] const Scope scope{};
            fromReader = NSCommon::MakeFrom<T>(reader);
        }
        const std::wstring written = fromReader->toXML();
        // What a broken document leaves behind is kept as far as it was read;
        // no promise is made about its text.
        if (reader.HasError()) {
            T copy(*fromReader);
            return;
        }
        // The text written from the first reading may still change once
        // (an input with a prefix nothing binds keeps it, and the second
        // reading binds the conventional ones); from then on it must not.
        const std::wstring twice = Rewritten<T>(written);
        const std::wstring thrice = Rewritten<T>(twice);
        if (twice.empty() || thrice != twice) {
            std::fprintf(stderr, "the written text does not settle:\n%s\n%s\n",
                         NSCommon::WideToUtf8(twice).c_str(), NSCommon::WideToUtf8(thrice).c_str());
            std::abort();
        }
        // A copy is the same element (lists copy through their text, so it
        // may take the settled text).
        T copy(*fromReader);
        copy = *fromReader;
        const std::wstring copied = copy.toXML();
        if (copied != written && copied != twice)
            std::abort();
    }
    XmlUtils::CXmlNode node;
    if (node.FromXmlBytes(reinterpret_cast<const char*>(data), size))
        (void)NSCommon::MakeFrom<T>(node)->toXML();
}

using Entry = void (*)(const uint8_t*, size_t);

// The class read for inputs whose first element has this local name.
struct Row
{
    const char* local;
    Entry entry;
};

// The local name of the first element, found without a reader so that the
// choice does not depend on the reader under test.
inline std::string RootName(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        ++at;
        if (at < text.size() && (text[at] == '?' || text[at] == '!'))
            continue;
        const std::size_t end = text.find_first_of(" \t\r\n/>", at);
        const std::string name = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t colon = name.find(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }
    return std::string();
}

// Reads the input as the class its row names, or as otherwise.
template <std::size_t N>
void ReadByRootName(const uint8_t* data, size_t size, const Row (&rows)[N], Entry otherwise)
{
    const std::string root = RootName(data, size);
    for (const Row& row : rows)
        if (root == row.local) {
            row.entry(data, size);
            return;
        }
    otherwise(data, size);
}

} // namespace FuzzRoundTrip
