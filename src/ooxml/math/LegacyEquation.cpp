#include "ooxml/math/LegacyEquation.h"

#include "ooxml/math/MathContent.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Paragraph.h"

namespace OOX {
namespace Logic {

namespace {

const WritingElement* FirstOfType(const ElementList& items, EElementType type)
{
    for (const auto& item : items)
        if (item && item->getType() == type)
            return item.get();
    return nullptr;
}

// The first zone of a paragraph's children, directly or in a math paragraph.
const WritingElement* FirstZone(const ElementList& children)
{
    for (const auto& child : children) {
        if (!child)
            continue;
        if (child->getType() == et_m_oMath)
            return child.get();
        if (child->getType() == et_Logic_OMathPara)
            if (const WritingElement* zone =
                    FirstOfType(static_cast<const COMathPara&>(*child).items, et_m_oMath))
                return zone;
    }
    return nullptr;
}

} // namespace

bool ExtractMathXml(const std::string& documentXml, std::wstring& mathXml)
{
    mathXml.clear();
    CDocumentContent document;
    if (!document.ReadBytes(documentXml.data(), documentXml.size()))
        return false;
    for (const auto& block : document.m_arrItems) {
        if (!block || block->getType() != et_Logic_Paragraph)
            continue;
        const auto& paragraph = static_cast<const CParagraph&>(*block);
        if (const WritingElement* zone = FirstZone(paragraph.items)) {
            mathXml = zone->toXML();
            return true;
        }
    }
    return false;
}

} // namespace Logic
} // namespace OOX
