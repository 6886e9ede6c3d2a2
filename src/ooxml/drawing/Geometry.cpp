#include "ooxml/drawing/Geometry.h"

#include <iterator>

namespace OOX {
namespace Drawing {

namespace {

const ChoiceRow kHandles[] = {
    {L"ahXY", &MakeChoice<CXYAdjustHandle>},
    {L"ahPolar", &MakeChoice<CPolarAdjustHandle>},
};

const ChoiceRow kPathCommands[] = {
    {L"close", &MakeChoice<CPath2DClose>},
    {L"moveTo", &MakeChoice<CPath2DMoveTo>},
    {L"lnTo", &MakeChoice<CPath2DLineTo>},
    {L"arcTo", &MakeChoice<CPath2DArcTo>},
    {L"quadBezTo", &MakeChoice<CPath2DQuadBezierTo>},
    {L"cubicBezTo", &MakeChoice<CPath2DCubicBezierTo>},
};

} // namespace

ChoiceRows CAdjustHandleList::Choices()
{
    return {kHandles, std::size(kHandles)};
}

ChoiceRows CPath2D::Choices()
{
    return {kPathCommands, std::size(kPathCommands)};
}

} // namespace Drawing
} // namespace OOX
