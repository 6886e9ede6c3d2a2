#pragma once
// The attribute-only children of a section (w:sectPr) and of its note
// properties: page size and margins, page borders, columns, paper source,
// document grid, line and page numbering, note numbering, header and footer
// references, printer settings and the single-value children.
//
// Members are declared in the alphabetical order of the attributes' local
// names; ToString writes in the order ForEachMember lists.
// Twips measures of page geometry keep the unit they were read with
// ("1in" comes back as 72.000000pt, "1440" as 1440).
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WordComplexTypes.h"

#include <string>

namespace ComplexTypes {
namespace Word {

// w:pgSz
class CPageSz : public CAttributeSet<CPageSz>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPageSz)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"code", m_oCode);
        f(OOX::ENamespace::W, L"h", m_oH);
        f(OOX::ENamespace::W, L"orient", m_oOrient);
        f(OOX::ENamespace::W, L"w", m_oW);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oCode;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oH;
    NSCommon::nullable<SimpleTypes::CPageOrientation> m_oOrient;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
};

// w:pgMar; top and bottom may be negative (text may overlap the header).
class CPageMar : public CAttributeSet<CPageMar>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPageMar)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"bottom", m_oBottom);
        f(OOX::ENamespace::W, L"footer", m_oFooter);
        f(OOX::ENamespace::W, L"gutter", m_oGutter);
        f(OOX::ENamespace::W, L"header", m_oHeader);
        f(OOX::ENamespace::W, L"left", m_oLeft);
        f(OOX::ENamespace::W, L"right", m_oRight);
        f(OOX::ENamespace::W, L"top", m_oTop);
    }

    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oBottom;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oFooter;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oGutter;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oHeader;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLeft;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oRight;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTop;
};

// w:left and w:right of w:pgBorders, and the base of the top and bottom
// borders, which add the relationships of an art border's corner pictures.
class CPageBorder : public CAttributeSet<CPageBorder>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPageBorder)
    template <class F> void ForEachMember(F&& f)
    {
        ForEachCommonMember(f);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CHexColor<>> m_oColor;
    NSCommon::nullable<SimpleTypes::COnOffDigit> m_oFrame;
    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
    NSCommon::nullable<SimpleTypes::COnOffDigit> m_oShadow;
    NSCommon::nullable<SimpleTypes::CPointMeasure> m_oSpace;
    NSCommon::nullable<SimpleTypes::CEighthPointMeasure> m_oSz;
    NSCommon::nullable<SimpleTypes::CThemeColor> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeShade;
    NSCommon::nullable<SimpleTypes::CUcharHexNumber> m_oThemeTint;
    NSCommon::nullable<SimpleTypes::CBorder> m_oVal;

protected:
    // The attributes from w:color to w:themeTint, as every side lists them.
    template <class F> void ForEachCommonMember(F&& f)
    {
        f(OOX::ENamespace::W, L"color", m_oColor);
        f(OOX::ENamespace::W, L"frame", m_oFrame);
        f(OOX::ENamespace::R, L"id", m_oId);
        f(OOX::ENamespace::W, L"shadow", m_oShadow);
        f(OOX::ENamespace::W, L"space", m_oSpace);
        f(OOX::ENamespace::W, L"sz", m_oSz);
        f(OOX::ENamespace::W, L"themeColor", m_oThemeColor);
        f(OOX::ENamespace::W, L"themeShade", m_oThemeShade);
        f(OOX::ENamespace::W, L"themeTint", m_oThemeTint);
    }
};

// w:top of w:pgBorders.
class CTopPageBorder : public CPageBorder
{
public:
    using CPageBorder::FromXML;
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTopPageBorder)
    template <class F> void ForEachMember(F&& f)
    {
        ForEachCommonMember(f);
        f(OOX::ENamespace::R, L"topLeft", m_oTopLeft);
        f(OOX::ENamespace::R, L"topRight", m_oTopRight);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }
    void FromXML(const XmlUtils::CXmlNode& node) override { ReadNodeAttributes(node, *this); }
    void ReadAttributes(XmlUtils::CXmlLiteReader& reader) override { ReadReaderAttributes(reader, *this); }
    std::wstring ToString() const override { return MemberAttributeText(*this); }

    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oTopLeft;
    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oTopRight;
};

// w:bottom of w:pgBorders.
class CBottomPageBorder : public CPageBorder
{
public:
    using CPageBorder::FromXML;
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CBottomPageBorder)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::R, L"bottomLeft", m_oBottomLeft);
        f(OOX::ENamespace::R, L"bottomRight", m_oBottomRight);
        ForEachCommonMember(f);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }
    void FromXML(const XmlUtils::CXmlNode& node) override { ReadNodeAttributes(node, *this); }
    void ReadAttributes(XmlUtils::CXmlLiteReader& reader) override { ReadReaderAttributes(reader, *this); }
    std::wstring ToString() const override { return MemberAttributeText(*this); }

    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oBottomLeft;
    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oBottomRight;
};

// w:col of w:cols. Width and space are always written in whole twips, width
// first.
class CColumn : public CAttributeSet<CColumn>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CColumn)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"w", m_oW);
        f(OOX::ENamespace::W, L"space", m_oSpace);
    }

    NSCommon::nullable<SimpleTypes::CWholeTwipsMeasure> m_oSpace;
    NSCommon::nullable<SimpleTypes::CWholeTwipsMeasure> m_oW;
};

// w:paperSrc
class CPaperSource : public CAttributeSet<CPaperSource>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPaperSource)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"first", m_oFirst);
        f(OOX::ENamespace::W, L"other", m_oOther);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oOther;
};

// w:docGrid
class CDocGrid : public CAttributeSet<CDocGrid>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CDocGrid)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"charSpace", m_oCharSpace);
        f(OOX::ENamespace::W, L"linePitch", m_oLinePitch);
        f(OOX::ENamespace::W, L"type", m_oType);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oCharSpace;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oLinePitch;
    NSCommon::nullable<SimpleTypes::CDocGrid> m_oType;
};

// w:lnNumType
class CLineNumber : public CAttributeSet<CLineNumber>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CLineNumber)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"countBy", m_oCountBy);
        f(OOX::ENamespace::W, L"distance", m_oDistance);
        f(OOX::ENamespace::W, L"restart", m_oRestart);
        f(OOX::ENamespace::W, L"start", m_oStart);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oCountBy;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oDistance;
    NSCommon::nullable<SimpleTypes::CLineNumberRestart> m_oRestart;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oStart;
};

// w:pgNumType
class CPageNumber : public CAttributeSet<CPageNumber>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CPageNumber)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"chapSep", m_oChapSep);
        f(OOX::ENamespace::W, L"chapStyle", m_oChapStyle);
        f(OOX::ENamespace::W, L"fmt", m_oFmt);
        f(OOX::ENamespace::W, L"start", m_oStart);
    }

    NSCommon::nullable<SimpleTypes::CChapterSep> m_oChapSep;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oChapStyle;
    NSCommon::nullable<SimpleTypes::CNumberFormat> m_oFmt;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oStart;
};

// w:numFmt of the note properties; w:format is a custom format text kept as
// read.
class CNumFmt : public CAttributeSet<CNumFmt>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CNumFmt)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"format", m_sFormat);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable_string m_sFormat;
    NSCommon::nullable<SimpleTypes::CNumberFormat> m_oVal;
};

// w:headerReference and w:footerReference: r:id is written before w:type.
class CHdrFtrRef : public CAttributeSet<CHdrFtrRef>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CHdrFtrRef)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::R, L"id", m_oId);
        f(OOX::ENamespace::W, L"type", m_oType);
    }

    NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
    NSCommon::nullable<SimpleTypes::CHdrFtr> m_oType;
};

// w:printerSettings is a bare ComplexTypes::Word::CRel.

// Single "w:val" children.
class CDecimalNumber : public CValAttribute<SimpleTypes::CDecimalNumber<>>
{
public:
    using CValAttribute::CValAttribute;
};
class CNumRestart : public CValAttribute<SimpleTypes::CRestartNumber>
{
public:
    using CValAttribute::CValAttribute;
};
class CFtnPos : public CValAttribute<SimpleTypes::CFtnPos>
{
public:
    using CValAttribute::CValAttribute;
};
class CEdnPos : public CValAttribute<SimpleTypes::CEdnPos>
{
public:
    using CValAttribute::CValAttribute;
};
class CSectType : public CValAttribute<SimpleTypes::CSectionMark>
{
public:
    using CValAttribute::CValAttribute;
};
class CTextDirection : public CValAttribute<SimpleTypes::CTextDirection>
{
public:
    using CValAttribute::CValAttribute;
};
class CVerticalJc : public CValAttribute<SimpleTypes::CVerticalJc>
{
public:
    using CValAttribute::CValAttribute;
};

} // namespace Word
} // namespace ComplexTypes
