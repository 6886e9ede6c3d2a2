#include "ooxml/word/Paragraph.h"

#include "ooxml/word/Run.h"

namespace OOX {
namespace Logic {

CRun& CParagraph::AppendTextRun(const std::wstring& text, const CRunProperty* runProperties)
{
    auto run = std::make_unique<CRun>();
    if (runProperties != nullptr)
        run->m_oRunProperty = *runProperties;
    run->AppendText(text, true);
    CRun& added = *run;
    items.push_back(std::move(run));
    return added;
}

CRun& CParagraph::AppendTextRun(const std::wstring& text, const std::wstring& runPropertiesXml)
{
    if (runPropertiesXml.empty())
        return AppendTextRun(text, static_cast<const CRunProperty*>(nullptr));
    CRunProperty properties;
    ReadXmlThroughReader(runPropertiesXml, [&properties](XmlUtils::CXmlLiteReader& reader) {
        if (ReaderName(reader).Is(ENamespace::W, L"rPr"))
            properties.fromXML(reader);
    });
    return AppendTextRun(text, &properties);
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
