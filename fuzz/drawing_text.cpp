// Reads arbitrary bytes as a DrawingML geometry or text fragment (the class
// chosen by the root element's name: shape properties, a transform, a preset
// or custom geometry, a path, body properties, a list style, a text body; a
// paragraph otherwise) through both reading entries, writes it, and reads
// what was written again: the writer must always produce XML that reads
// back, settles on one text, and copies must be deep.
#include "common/Nullable.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/TextBody.h"
#include "ooxml/types/ElementXml.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace OOX::Drawing;

// The text written after reading the text given; empty when it does not read.
template <class T> std::wstring Rewritten(const std::wstring& xml)
{
    std::wstring written;
    OOX::Logic::ReadXmlThroughReader(xml, [&written](XmlUtils::CXmlLiteReader& reader) {
        written = NSCommon::MakeFrom<T>(reader)->toXML();
    });
    return written;
}

template <class T> void ReadBothWays(const uint8_t* data, size_t size)
{
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromBytes(reinterpret_cast<const char*>(data), size) && reader.ReadNextElement()) {
        const std::unique_ptr<T> fromReader = NSCommon::MakeFrom<T>(reader);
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

struct Row
{
    const char* local;
    Entry entry;
};

const Row kRows[] = {
    {"spPr", &ReadBothWays<CShapeProperties>},
    {"xfrm", &ReadBothWays<CGroupTransform2D>},
    {"prstGeom", &ReadBothWays<CPresetGeometry2D>},
    {"custGeom", &ReadBothWays<CCustomGeometry2D>},
    {"path", &ReadBothWays<CPath2D>},
    {"ahLst", &ReadBothWays<CAdjustHandleList>},
    {"bodyPr", &ReadBothWays<CTextBodyProperties>},
    {"lstStyle", &ReadBothWays<CTextListStyle>},
    {"txBody", &ReadBothWays<CTxBody>},
    {"rPr", &ReadBothWays<CRunProperty>},
};

// The local name of the first element, found without a reader so that the
// choice does not depend on the reader under test.
std::string RootName(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        ++at;
        if (at < text.size() && (text[at] == '?' || text[at] == '!'))
            continue;
        std::size_t end = text.find_first_of(" \t\r\n/>", at);
        std::string name = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t colon = name.find(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }
    return std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string root = RootName(data, size);
    for (const Row& row : kRows)
        if (root == row.local) {
            row.entry(data, size);
            return 0;
        }
    // Anything else is read as a paragraph, which keeps any child in order.
    ReadBothWays<CParagraph>(data, size);
    return 0;
}
