// Reads arbitrary bytes as a DrawingML geometry or text fragment (the class
// chosen by the root element's name: shape properties, a transform, a preset
// or custom geometry, a path, body properties, a list style, a text body; a
// paragraph otherwise) through both reading entries, writes it, and reads
// what was written again: the writer must always produce XML that reads
// back, settles on one text, and copies must be deep.
#include "ElementRoundTrip.h"
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/TextBody.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace OOX::Drawing;
using FuzzRoundTrip::ReadBothWays;

const FuzzRoundTrip::Row kRows[] = {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Anything else is read as a paragraph, which keeps any child in order.
    FuzzRoundTrip::ReadByRootName(data, size, kRows, &ReadBothWays<CParagraph>);
    return 0;
}
