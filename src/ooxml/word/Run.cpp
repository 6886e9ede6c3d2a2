#include "ooxml/word/Run.h"

namespace OOX {
namespace Logic {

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
        switch (item->getType()) {
        case et_Logic_Text:
            text += static_cast<const CText&>(*item).m_sText;
            break;
        case et_Logic_Tab:
            text += L'\t';
            break;
        case et_Logic_Br:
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
