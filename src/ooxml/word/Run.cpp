#include "ooxml/word/Run.h"

namespace OOX {
namespace Logic {

bool CRun::ReadOwnChild(XmlUtils::CXmlLiteReader& reader)
{
    if (!ReaderName(reader).Is(ENamespace::W, L"rPr"))
        return false;
    m_oRunProperty = reader;
    return true;
}

void CRun::WriteOwnChildren(std::wstring& out) const
{
    if (m_oRunProperty.IsInit())
        out += m_oRunProperty->toXML();
}

void CRun::AppendText(const std::wstring& text, bool preserveSpace)
{
    auto item = std::make_unique<CText>();
    item->m_sText = text;
    if (preserveSpace)
        item->m_oSpace = SimpleTypes::CXmlSpace(SimpleTypes::xmlspacePreserve);
    items.push_back(std::move(item));
}

void CRun::AppendTab()
{
    items.push_back(std::make_unique<CTab>());
}

std::wstring CRun::GetText() const
{
    std::wstring text;
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (static_cast<int>(item->getType())) {
        case 542:
            text += static_cast<const CText&>(*item).m_sText;
            break;
        case 543:
            text += L'\t';
            break;
        case 428:
            text += L'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace Logic
} // namespace OOX
