#include "ooxml/word/DiagramDrawing.h"

#include "ooxml/drawing/ElementList.h"

#include <iterator>

namespace OOX {
namespace Diagram {

namespace {

const Logic::ShapeMemberRow kTreeMembers[] = {
    {ENamespace::Dsp, L"sp", &Drawing::MakeChoice<CShape>},
    {ENamespace::Dsp, L"grpSp", &Drawing::MakeChoice<CGroupShape>},
};

} // namespace

const Logic::ShapeMemberRow* ShapeTreeMemberRows(std::size_t& count)
{
    count = std::size(kTreeMembers);
    return kTreeMembers;
}

} // namespace Diagram
} // namespace OOX
