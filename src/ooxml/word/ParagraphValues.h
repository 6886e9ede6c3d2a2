#pragma once
// Attribute-only children of paragraph properties: the text frame (w:framePr),
// the indentation (w:ind), the spacing (w:spacing), the alignments (w:jc,
// w:textAlignment), the text-box wrap (w:textboxTightWrap) and one tab stop
// (w:tab). Attributes are written in member order.
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/word/ParagraphEnums.h"

#include <string>

namespace ComplexTypes {
namespace Word {

class CFramePr : public CAttributeSet<CFramePr>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFramePr)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"anchorLock", m_oAnchorLock);
        f(OOX::ENamespace::W, L"dropCap", m_oDropCap);
        f(OOX::ENamespace::W, L"h", m_oH);
        f(OOX::ENamespace::W, L"hAnchor", m_oHAnchor);
        f(OOX::ENamespace::W, L"hRule", m_oHRule);
        f(OOX::ENamespace::W, L"hSpace", m_oHSpace);
        f(OOX::ENamespace::W, L"lines", m_oLines);
        f(OOX::ENamespace::W, L"vAnchor", m_oVAnchor);
        f(OOX::ENamespace::W, L"vSpace", m_oVSpace);
        f(OOX::ENamespace::W, L"w", m_oW);
        f(OOX::ENamespace::W, L"wrap", m_oWrap);
        f(OOX::ENamespace::W, L"x", m_oX);
        f(OOX::ENamespace::W, L"xAlign", m_oXAlign);
        f(OOX::ENamespace::W, L"y", m_oY);
        f(OOX::ENamespace::W, L"yAlign", m_oYAlign);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oAnchorLock;
    NSCommon::nullable<SimpleTypes::CDropCap> m_oDropCap;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oH;
    NSCommon::nullable<SimpleTypes::CHAnchor> m_oHAnchor;
    NSCommon::nullable<SimpleTypes::CHeightRule> m_oHRule;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oHSpace;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oLines;
    NSCommon::nullable<SimpleTypes::CVAnchor> m_oVAnchor;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVSpace;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
    NSCommon::nullable<SimpleTypes::CWrap> m_oWrap;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oX;
    NSCommon::nullable<SimpleTypes::CXAlign> m_oXAlign;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oY;
    NSCommon::nullable<SimpleTypes::CYAlign> m_oYAlign;
};

// Indentation. The older names w:left, w:leftChars, w:right and w:rightChars
// are read into the start and end members and never written. From the pull
// reader the name that comes later in the element wins; from a node the new
// names win over the old ones wherever they stand.
class CInd : public CAttributeSet<CInd>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CInd)
    using CAttributeSet<CInd>::FromXML;
    void FromXML(const XmlUtils::CXmlNode& node) override;

    // The attributes written, in writing order.
    template <class F> void ForEachOwnMember(F&& f)
    {
        f(OOX::ENamespace::W, L"end", m_oEnd);
        f(OOX::ENamespace::W, L"endChars", m_oEndChars);
        f(OOX::ENamespace::W, L"firstLine", m_oFirstLine);
        f(OOX::ENamespace::W, L"firstLineChars", m_oFirstLineChars);
        f(OOX::ENamespace::W, L"hanging", m_oHanging);
        f(OOX::ENamespace::W, L"hangingChars", m_oHangingChars);
        f(OOX::ENamespace::W, L"start", m_oStart);
        f(OOX::ENamespace::W, L"startChars", m_oStartChars);
    }
    template <class F> void ForEachOlderName(F&& f)
    {
        f(OOX::ENamespace::W, L"left", m_oStart);
        f(OOX::ENamespace::W, L"leftChars", m_oStartChars);
        f(OOX::ENamespace::W, L"right", m_oEnd);
        f(OOX::ENamespace::W, L"rightChars", m_oEndChars);
    }
    // Every name read (the pull reader matches each attribute against it).
    template <class F> void ForEachMember(F&& f)
    {
        ForEachOwnMember(f);
        ForEachOlderName(f);
    }
    std::wstring ToString() const override;

    // Attribute by attribute: the second's value where it has one.
    static CInd Merge(const CInd& first, const CInd& second);

    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oEnd;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oEndChars;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oFirstLine;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oFirstLineChars;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oHanging;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oHangingChars;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oStart;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oStartChars;
};

// Spacing. w:line is held as signed twips whatever w:lineRule says.
class CSpacing : public CAttributeSet<CSpacing>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CSpacing)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"after", m_oAfter);
        f(OOX::ENamespace::W, L"afterAutospacing", m_oAfterAutospacing);
        f(OOX::ENamespace::W, L"afterLines", m_oAfterLines);
        f(OOX::ENamespace::W, L"before", m_oBefore);
        f(OOX::ENamespace::W, L"beforeAutospacing", m_oBeforeAutospacing);
        f(OOX::ENamespace::W, L"beforeLines", m_oBeforeLines);
        f(OOX::ENamespace::W, L"line", m_oLine);
        f(OOX::ENamespace::W, L"lineRule", m_oLineRule);
    }

    // Attribute by attribute: w:line and w:lineRule are merged separately.
    static CSpacing Merge(const CSpacing& first, const CSpacing& second);

    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oAfter;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oAfterAutospacing;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oAfterLines;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oBefore;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oBeforeAutospacing;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oBeforeLines;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oLine;
    NSCommon::nullable<SimpleTypes::CLineSpacingRule> m_oLineRule;
};

class CJc : public CValAttribute<SimpleTypes::CJc>
{
public:
    using CValAttribute::CValAttribute;
};
class CTextAlignment : public CValAttribute<SimpleTypes::CTextAlignment>
{
public:
    using CValAttribute::CValAttribute;
};
class CTextboxTightWrap : public CValAttribute<SimpleTypes::CTextboxTightWrap>
{
public:
    using CValAttribute::CValAttribute;
};

// One tab stop (w:tab inside w:tabs).
class CTabStop : public CAttributeSet<CTabStop>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTabStop)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"leader", m_oLeader);
        f(OOX::ENamespace::W, L"pos", m_oPos);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CTabTlc> m_oLeader;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oPos;
    NSCommon::nullable<SimpleTypes::CTabJc> m_oVal;
};

} // namespace Word
} // namespace ComplexTypes
