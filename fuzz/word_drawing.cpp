// Reads arbitrary bytes as a drawing of the text (w:drawing, or a frame or
// graphic data on its own) through the pull reader, with the package's id
// scope open, writes it and reads what was written again: the writer must
// produce XML that reads back and settles on one text, copies must be deep,
// and the node entry must not fail on anything.
#include "ElementRoundTrip.h"
#include "ooxml/word/Drawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <class T> void Read(const uint8_t* data, size_t size)
{
    FuzzRoundTrip::ReadBothWays<T, OOX::Logic::CDrawingIdScope>(data, size);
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
