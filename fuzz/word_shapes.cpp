// Reads arbitrary bytes as a word-processing shape, group or canvas, a locked
// canvas, a shape style, or a diagram drawing's shape tree or shape (the class
// chosen by the root element's local name; a shape otherwise) through both
// reading entries, writes it, and reads what was written again: the text
// must settle after one more pass and copies must be deep.
#include "common/Nullable.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/drawing/ShapeStyle.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/DiagramDrawing.h"
#include "ooxml/word/WordShapes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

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
        if (reader.HasError()) { // a broken document: kept as far as read
            T copy(*fromReader);
            return;
        }
        // An input with a prefix nothing binds may change once.
        const std::wstring twice = Rewritten<T>(written);
        const std::wstring thrice = Rewritten<T>(twice);
        if (twice.empty() || thrice != twice) {
            std::fprintf(stderr, "the written text does not settle:\n%s\n%s\n",
                         NSCommon::WideToUtf8(twice).c_str(), NSCommon::WideToUtf8(thrice).c_str());
            std::abort();
        }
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

struct Row
{
    const char* local;
    void (*entry)(const uint8_t*, size_t);
};

const Row kRows[] = {
    {"wgp", &ReadBothWays<OOX::Logic::CGroupShape>},
    {"grpSp", &ReadBothWays<OOX::Logic::CNestedGroupShape>},
    {"wpc", &ReadBothWays<OOX::Logic::CLockedCanvas>},
    {"lockedCanvas", &ReadBothWays<OOX::Drawing::CLockedCanvas>},
    {"style", &ReadBothWays<OOX::Drawing::CWpsShapeStyle>},
    {"spTree", &ReadBothWays<OOX::Diagram::CShapeTree>},
    {"sp", &ReadBothWays<OOX::Diagram::CShape>},
};

// The local name of the first element, found without the reader under test.
std::string RootName(const uint8_t* data, size_t size)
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string root = RootName(data, size);
    for (const Row& row : kRows)
        if (root == row.local) {
            row.entry(data, size);
            return 0;
        }
    ReadBothWays<OOX::Logic::CShape>(data, size);
    return 0;
}
