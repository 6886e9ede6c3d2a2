// Reads arbitrary bytes as a DrawingML property fragment (the class chosen by
// the root element's name: a line, a fill, an effect list or container, a
// 3-D scene or shape, a colour, an extension list) through both reading
// entries, writes it, and reads what was written again: the writer must
// always produce XML that reads back, settles on one text, and copies must
// be deep.
#include "ElementRoundTrip.h"
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace OOX::Drawing;
using FuzzRoundTrip::ReadBothWays;

const FuzzRoundTrip::Row kRows[] = {
    {"ln", &ReadBothWays<CLineProperties>},
    {"effectLst", &ReadBothWays<CEffectList>},
    {"scene3d", &ReadBothWays<CScene3D>},
    {"sp3d", &ReadBothWays<CShape3D>},
    {"solidFill", &ReadBothWays<CSolidColorFillProperties>},
    {"gradFill", &ReadBothWays<CGradientFillProperties>},
    {"blipFill", &ReadBothWays<CBlipFill>},
    {"pattFill", &ReadBothWays<CPatternFillProperties>},
    {"blip", &ReadBothWays<CBlip>},
    {"extLst", &ReadBothWays<COfficeArtExtensionList>},
    {"srgbClr", &ReadBothWays<CSRgbColor>},
    {"hslClr", &ReadBothWays<CHslColor>},
    {"duotone", &ReadBothWays<CDuotoneEffect>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Anything else is read as an effect container, which takes every effect.
    FuzzRoundTrip::ReadByRootName(data, size, kRows, &ReadBothWays<CEffectDag>);
    return 0;
}
