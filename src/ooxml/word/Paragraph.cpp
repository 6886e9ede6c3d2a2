#include "ooxml/word/Paragraph.h"

#include "ooxml/word/Run.h"

namespace OOX {
namespace Logic {

bool CParagraph::ReadOwnChild(XmlUtils::CXmlLiteReader& reader)
{
    if (!ReaderName(reader).Is(ENamespace::W, L"pPr"))
        return false;
    m_oParagraphProperty = reader;
    return true;
}

void CParagraph::WriteOwnChildren(std::wstring& out) const
{
    if (m_oParagraphProperty.IsInit())
        out += m_oParagraphProperty->toXML();
}

CRun& CParagraph::AppendTextRun(const std::wstring& text, const std::wstring& runPropertiesXml)
{
    auto run = std::make_unique<CRun>();
    if (!runPropertiesXml.empty())
        ReadXmlThroughReader(runPropertiesXml,
                             [&run](XmlUtils::CXmlLiteReader& reader) { run->m_oRunProperty = reader; });
    run->AppendText(text, true);
    CRun& added = *run;
    items.push_back(std::move(run));
    return added;
}

CRun& CParagraph::AppendTabRun()
{
    auto run = std::make_unique<CRun>();
    run->AppendTab();
    CRun& added = *run;
    items.push_back(std::move(run));
    return added;
}

} // namespace Logic
} // namespace OOX
