// Reads arbitrary bytes as a word-processing shape, group or canvas, a locked
// canvas, a shape style, or a diagram drawing's shape tree or shape (the class
// chosen by the root element's local name; a shape otherwise) through both
// reading entries, writes it, and reads what was written again: the text
// must settle after one more pass and copies must be deep.
#include "ElementRoundTrip.h"
#include "ooxml/drawing/ShapeStyle.h"
#include "ooxml/word/DiagramDrawing.h"
#include "ooxml/word/WordShapes.h"

#include <cstddef>
#include <cstdint>

namespace {

using FuzzRoundTrip::ReadBothWays;

const FuzzRoundTrip::Row kRows[] = {
    {"wgp", &ReadBothWays<OOX::Logic::CGroupShape>},
    {"grpSp", &ReadBothWays<OOX::Logic::CNestedGroupShape>},
    {"wpc", &ReadBothWays<OOX::Logic::CLockedCanvas>},
    {"lockedCanvas", &ReadBothWays<OOX::Drawing::CLockedCanvas>},
    {"style", &ReadBothWays<OOX::Drawing::CWpsShapeStyle>},
    {"spTree", &ReadBothWays<OOX::Diagram::CShapeTree>},
    {"sp", &ReadBothWays<OOX::Diagram::CShape>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzRoundTrip::ReadByRootName(data, size, kRows, &ReadBothWays<OOX::Logic::CShape>);
    return 0;
}
