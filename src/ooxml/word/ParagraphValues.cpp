#include "ooxml/word/ParagraphValues.h"

#include "ooxml/word/RunValueElements.h"

namespace ComplexTypes {
namespace Word {

std::wstring CInd::ToString() const
{
    return ListedAttributeText(*this, [](CInd& o, auto&& f) { o.ForEachOwnMember(f); });
}

void CInd::FromXML(const XmlUtils::CXmlNode& node)
{
    ForEachOwnMember([&node](OOX::ENamespace ns, const wchar_t* local, auto& member) {
        std::wstring value;
        if (OOX::GetNodeAttribute(node, ns, local, value))
            SetFromText(member, value);
    });
    ForEachOlderName([&node](OOX::ENamespace ns, const wchar_t* local, auto& member) {
        std::wstring value;
        if (!member.IsInit() && OOX::GetNodeAttribute(node, ns, local, value))
            SetFromText(member, value);
    });
}

CInd CInd::Merge(const CInd& first, const CInd& second)
{
    CInd result;
    result.m_oEnd = NSCommon::MergeNullable(first.m_oEnd, second.m_oEnd);
    result.m_oEndChars = NSCommon::MergeNullable(first.m_oEndChars, second.m_oEndChars);
    result.m_oFirstLine = NSCommon::MergeNullable(first.m_oFirstLine, second.m_oFirstLine);
    result.m_oFirstLineChars = NSCommon::MergeNullable(first.m_oFirstLineChars, second.m_oFirstLineChars);
    result.m_oHanging = NSCommon::MergeNullable(first.m_oHanging, second.m_oHanging);
    result.m_oHangingChars = NSCommon::MergeNullable(first.m_oHangingChars, second.m_oHangingChars);
    result.m_oStart = NSCommon::MergeNullable(first.m_oStart, second.m_oStart);
    result.m_oStartChars = NSCommon::MergeNullable(first.m_oStartChars, second.m_oStartChars);
    return result;
}

CSpacing CSpacing::Merge(const CSpacing& first, const CSpacing& second)
{
    CSpacing result;
    result.m_oAfter = NSCommon::MergeNullable(first.m_oAfter, second.m_oAfter);
    result.m_oAfterAutospacing =
        NSCommon::MergeNullable(first.m_oAfterAutospacing, second.m_oAfterAutospacing);
    result.m_oAfterLines = NSCommon::MergeNullable(first.m_oAfterLines, second.m_oAfterLines);
    result.m_oBefore = NSCommon::MergeNullable(first.m_oBefore, second.m_oBefore);
    result.m_oBeforeAutospacing =
        NSCommon::MergeNullable(first.m_oBeforeAutospacing, second.m_oBeforeAutospacing);
    result.m_oBeforeLines = NSCommon::MergeNullable(first.m_oBeforeLines, second.m_oBeforeLines);
    result.m_oLine = NSCommon::MergeNullable(first.m_oLine, second.m_oLine);
    result.m_oLineRule = NSCommon::MergeNullable(first.m_oLineRule, second.m_oLineRule);
    return result;
}

} // namespace Word
} // namespace ComplexTypes
