#include "ooxml/word/Drawing.h"

#include "ooxml/drawing/ElementList.h"
#include "ooxml/word/WordShapes.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace OOX {
namespace Drawing {

std::wstring ReadFrameText(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return std::wstring();
    const int depth = reader.GetDepth();
    std::wstring text = reader.GetElementText();
    if (reader.GetDepth() > depth) // the text ended at a nested element
        reader.SkipToElementEnd(depth);
    return text;
}

void WriteFrameText(XmlUtils::CXmlSink& out, ENamespace ns, const wchar_t* name, const std::wstring& text)
{
    const std::wstring qualified = Logic::QualifiedName(ns, name);
    out += L'<';
    out += qualified;
    out += L'>';
    out.WriteEscaped(text, NSCommon::XmlEscapeContext::Text);
    out += L"</";
    out += qualified;
    out += L'>';
}

namespace {

struct GraphicObjectRow
{
    ENamespace ns;
    std::wstring_view local;
    ElementFactory create;
};

// The objects a graphic's data may hold that the model reads.
const GraphicObjectRow kGraphicObjects[] = {
    {ENamespace::Pic, L"pic", MakeChoice<CPicture>},
    {ENamespace::C, L"chart", MakeChoice<CChart>},
    {ENamespace::Dgm, L"relIds", MakeChoice<CDiagrammParts>},
    {ENamespace::Wps, L"wsp", MakeChoice<Logic::CShape>},
    {ENamespace::Wpg, L"wgp", MakeChoice<Logic::CGroupShape>},
    {ENamespace::Wpc, L"wpc", MakeChoice<Logic::CLockedCanvas>},
    {ENamespace::Lc, L"lockedCanvas", MakeChoice<CLockedCanvas>},
};

std::unique_ptr<WritingElement> CreateGraphicObject(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    for (const GraphicObjectRow& row : kGraphicObjects)
        if (name.Is(row.ns, row.local))
            return row.create(reader);
    return NSCommon::MakeFrom<Logic::CRawElement>(reader);
}

} // namespace

CGraphicData::CGraphicData(const CGraphicData& other) : WritingElementWithChilds<WritingElement>()
{
    Logic::ReplaceThroughXml(*this, other);
}

CGraphicData& CGraphicData::operator=(const CGraphicData& other)
{
    if (this != &other)
        Logic::ReplaceThroughXml(*this, other);
    return *this;
}

void CGraphicData::ClearItems()
{
    WritingElementWithChilds<WritingElement>::ClearItems();
    m_sUri.reset();
}

void CGraphicData::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ClearItems();
    ReadSchemaAttributes(reader, *this);
    Logic::ForEachChildElement(reader, [this, &reader](const XmlName& name) {
        std::unique_ptr<WritingElement> item = CreateGraphicObject(reader, name);
        // A kept child whose prefix nothing binds has no text to write back.
        if (item && !(item->getType() == et_Logic_RawElement &&
                      static_cast<const Logic::CRawElement&>(*item).m_sXml.empty()))
            items.push_back(std::move(item));
    });
}

void CGraphicData::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<a:graphicData";
    WriteSchemaAttributes(out, *this);
    out += L'>';
    for (const auto& item : items)
        if (item)
            item->WriteXml(out);
    out += L"</a:graphicData>";
}

} // namespace Drawing

namespace Logic {

struct CDrawingIdScope::State
{
    std::set<int32_t> used;
};

namespace {

thread_local CDrawingIdScope::State* t_drawingIds = nullptr;
thread_local CDrawingIdScope* t_drawingIdScope = nullptr;

// The smallest id above every one in use, or the smallest free positive one
// once the range is exhausted.
int32_t FreshId(const std::set<int32_t>& used)
{
    if (used.empty())
        return 1;
    const int32_t highest = *used.rbegin();
    if (highest >= 0 && highest < std::numeric_limits<int32_t>::max())
        return highest + 1;
    int32_t id = 1;
    while (used.count(id) != 0 && id < std::numeric_limits<int32_t>::max())
        ++id;
    return id;
}

} // namespace

CDrawingIdScope::CDrawingIdScope() : CDrawingIdScope(nullptr) {}

CDrawingIdScope::CDrawingIdScope(const std::shared_ptr<const State>& seen)
    : m_pState(seen ? std::make_shared<State>(*seen) : std::make_shared<State>()), m_pOuter(t_drawingIdScope)
{
    t_drawingIdScope = this;
    t_drawingIds = m_pState.get();
}

CDrawingIdScope::~CDrawingIdScope()
{
    t_drawingIdScope = m_pOuter;
    t_drawingIds = m_pOuter != nullptr ? m_pOuter->m_pState.get() : nullptr;
}

std::shared_ptr<const CDrawingIdScope::State> CDrawingIdScope::Seen()
{
    if (t_drawingIdScope == nullptr)
        return nullptr;
    return t_drawingIdScope->m_pState;
}

void CDrawing::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaElement(reader, *this);
    Drawing::CNonVisualDrawingProps* properties = DocPr();
    if (t_drawingIds == nullptr || properties == nullptr)
        return;
    std::set<int32_t>& used = t_drawingIds->used;
    if (properties->m_oId.IsInit() && used.insert(properties->m_oId->GetValue()).second)
        return;
    const int32_t id = FreshId(used);
    properties->m_oId.Init().SetValue(id);
    used.insert(id);
}

Drawing::CNonVisualDrawingProps* CDrawing::DocPr()
{
    if (m_oInline.IsInit() && m_oInline->m_oDocPr.IsInit())
        return m_oInline->m_oDocPr.GetPointer();
    if (m_oAnchor.IsInit() && m_oAnchor->m_oDocPr.IsInit())
        return m_oAnchor->m_oDocPr.GetPointer();
    return nullptr;
}

} // namespace Logic
} // namespace OOX
