#include "ooxml/word/WordShapes.h"

#include "ooxml/drawing/ElementList.h"
#include "ooxml/drawing/Picture.h"

#include <iterator>

namespace OOX {
namespace Logic {

namespace {

// What a group or canvas holds besides these (graphic frames, content
// parts, alternate content) is kept as XML in its place.
const ShapeMemberRow kGroupMembers[] = {
    {ENamespace::Wps, L"wsp", &Drawing::MakeChoice<CShape>},
    {ENamespace::Pic, L"pic", &Drawing::MakeChoice<Drawing::CPicture>},
    {ENamespace::C, L"chart", &Drawing::MakeChoice<Drawing::CChart>},
    {ENamespace::Wpg, L"grpSp", &Drawing::MakeChoice<CNestedGroupShape>},
};

const ShapeMemberRow kCanvasMembers[] = {
    {ENamespace::Wps, L"wsp", &Drawing::MakeChoice<CShape>},
    {ENamespace::Pic, L"pic", &Drawing::MakeChoice<Drawing::CPicture>},
    {ENamespace::C, L"chart", &Drawing::MakeChoice<Drawing::CChart>},
    {ENamespace::Wpg, L"wgp", &Drawing::MakeChoice<CGroupShape>},
    {ENamespace::Wpg, L"grpSp", &Drawing::MakeChoice<CNestedGroupShape>},
};

const ShapeMemberRow kLockedCanvasMembers[] = {
    {ENamespace::A, L"sp", &Drawing::MakeChoice<Drawing::CShape>},
    {ENamespace::A, L"txSp", &Drawing::MakeChoice<Drawing::CTxSp>},
    {ENamespace::Pic, L"pic", &Drawing::MakeChoice<Drawing::CPicture>},
};

} // namespace

std::unique_ptr<WritingElement> ReadShapeMember(XmlUtils::CXmlLiteReader& reader, const XmlName& name,
                                                const ShapeMemberRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (name.Is(rows[i].ns, rows[i].local))
            return rows[i].make(reader);
    auto kept = std::make_unique<CRawElement>(reader);
    if (kept->m_sXml.empty()) // a prefix nothing binds could not be written back
        return nullptr;
    return kept;
}

ElementList CopyShapeMembers(const ElementList& members, const ShapeMemberRow* rows, std::size_t count)
{
    ElementList copy;
    for (const auto& member : members) {
        if (!member)
            continue;
        ReadXmlThroughReader(member->toXML(), [&](XmlUtils::CXmlLiteReader& reader) {
            if (auto read = ReadShapeMember(reader, ReaderName(reader), rows, count))
                copy.push_back(std::move(read));
        });
    }
    return copy;
}

const ShapeMemberRow* GroupMemberRows(std::size_t& count)
{
    count = std::size(kGroupMembers);
    return kGroupMembers;
}

const ShapeMemberRow* CanvasMemberRows(std::size_t& count)
{
    count = std::size(kCanvasMembers);
    return kCanvasMembers;
}

} // namespace Logic

namespace Drawing {

const Logic::ShapeMemberRow* LockedCanvasMemberRows(std::size_t& count)
{
    count = std::size(Logic::kLockedCanvasMembers);
    return Logic::kLockedCanvasMembers;
}

} // namespace Drawing
} // namespace OOX
