// Reads arbitrary bytes as a drawing of the text (w:drawing, or a frame or
// graphic data on its own) through the pull reader, with the package's id
// scope open, writes it and reads what was written again: the writer must
// produce XML that reads back and settles on one text, copies must be deep,
// and the node entry must not fail on anything.
#include "ElementRoundTrip.h"
#include "common/Nullable.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/Drawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using FuzzRoundTrip::Rewritten;

template <class T> void Read(const uint8_t* data, size_t size)
{
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromBytes(reinterpret_cast<const char*>(data), size) && reader.ReadNextElement()) {
        std::unique_ptr<T> read;
        {
            // One package's reading; the readings of the written text below
            // are readings of their own.
            const OOX::Logic::CDrawingIdScope ids;
            read = NSCommon::MakeFrom<T>(reader);
        }
        const std::wstring written = read->toXML();
        T copy(*read);
        if (reader.HasError())
            return;
        // The first text may change once (a prefix nothing binds is bound on
        // the second reading); from then on it must not.
        const std::wstring twice = Rewritten<T>(written);
        const std::wstring thrice = Rewritten<T>(twice);
        if (twice.empty() || thrice != twice) {
            std::fprintf(stderr, "the written text does not settle:\n%s\n%s\n",
                         NSCommon::WideToUtf8(twice).c_str(), NSCommon::WideToUtf8(thrice).c_str());
            std::abort();
        }
        copy = *read;
        const std::wstring copied = copy.toXML();
        if (copied != written && copied != twice)
            std::abort();
    }
    XmlUtils::CXmlNode node;
    if (node.FromXmlBytes(reinterpret_cast<const char*>(data), size))
        (void)NSCommon::MakeFrom<T>(node)->toXML();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first start tag decides which class reads the input.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t drawing = text.find(":drawing");
    const std::size_t anchor = text.find(":anchor");
    const std::size_t graphicData = text.find(":graphicData");
    const std::size_t first = std::min(drawing, std::min(anchor, graphicData));
    if (first == std::string::npos)
        Read<OOX::Drawing::CInline>(data, size);
    else if (first == drawing)
        Read<OOX::Logic::CDrawing>(data, size);
    else if (first == anchor)
        Read<OOX::Drawing::CAnchor>(data, size);
    else
        Read<OOX::Drawing::CGraphicData>(data, size);
    return 0;
}
