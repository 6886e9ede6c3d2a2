#include "ooxml/drawing/TextParagraph.h"

#include <iterator>

namespace OOX {
namespace Drawing {

namespace {

const ChoiceRow kParagraphContent[] = {
    {L"r", &MakeChoice<CRun>},
    {L"br", &MakeChoice<CTextLineBreak>},
    {L"fld", &MakeChoice<CTextField>},
};

} // namespace

void CParagraph::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    Clear();
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::A, L"pPr"))
            m_oPPr = reader;
        else if (name.Is(ENamespace::A, L"endParaRPr"))
            m_oEndParaRPr = reader;
        else
            ReadChoice(reader, FindChoice(kParagraphContent, std::size(kParagraphContent), name), m_arrItems);
    });
}

void CParagraph::WriteXml(XmlUtils::CXmlSink& out) const
{
    if (!m_oPPr.IsInit() && m_arrItems.empty() && !m_oEndParaRPr.IsInit()) {
        out += L"<a:p/>";
        return;
    }
    out += L"<a:p>";
    if (m_oPPr.IsInit())
        m_oPPr->WriteXml(out);
    for (const auto& item : m_arrItems)
        if (item)
            item->WriteXml(out);
    if (m_oEndParaRPr.IsInit())
        m_oEndParaRPr->WriteXml(out);
    out += L"</a:p>";
}

void CParagraph::Clear()
{
    m_oPPr.reset();
    m_arrItems.clear();
    m_oEndParaRPr.reset();
}

std::wstring CParagraph::GetText() const
{
    std::wstring text;
    for (const auto& item : m_arrItems) {
        if (!item)
            continue;
        switch (item->getType()) {
        case et_Drawing_Run:
            if (const auto& t = static_cast<const CRun&>(*item).m_oT; t.IsInit())
                text += t->m_sText;
            break;
        case et_Drawing_TextField:
            if (const auto& t = static_cast<const CTextField&>(*item).m_oT; t.IsInit())
                text += t->m_sText;
            break;
        case et_Drawing_TextLineBreak:
            text += L'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace Drawing
} // namespace OOX
