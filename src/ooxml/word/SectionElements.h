#pragma once
// The children of a section (w:sectPr) that have children of their own:
// the column set (w:cols), the footnote and endnote properties
// (w:footnotePr, w:endnotePr) and the page borders (w:pgBorders).
//
// Each is its schema: a single child that occurs twice keeps the last
// occurrence, children are written in schema order whatever the input order
// was, children the schema does not name are kept and written last. Copies
// are deep.
#include "common/NumberText.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/SectionComplexTypes.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// On/off attributes of the column set are written as "1" and "0".
class COnOffDigit : public SimpleTypes::COnOff<>
{
public:
    std::wstring ToString() const override { return ToStringMode(3); }
};

// The column spacing is written in whole twips, whatever unit it was read in.
class CWholeTwipsMeasure : public SimpleTypes::CTwipsMeasure
{
public:
    std::wstring ToString() const override { return NSCommon::IntToWide(ToTwips()); }
};

// w:cols
class CColumns : public CSchemaElement<CColumns>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"cols";
    static constexpr EElementType kType = et_Logic_Columns;

    template <class V> static void Schema(V& v)
    {
        using C = CColumns;
        v.Attribute(ENamespace::W, L"equalWidth", &C::m_oEqualWidth);
        v.Attribute(ENamespace::W, L"space", &C::m_oSpace);
        v.Attribute(ENamespace::W, L"num", &C::m_oNum);
        v.Attribute(ENamespace::W, L"sep", &C::m_oSep);
        v.Children(ENamespace::W, L"col", &C::m_oColumns);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<COnOffDigit> m_oEqualWidth;
    NSCommon::nullable<CWholeTwipsMeasure> m_oSpace;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNum;
    NSCommon::nullable<COnOffDigit> m_oSep;
    std::vector<ComplexTypes::Word::CColumn> m_oColumns; // w:col, in document order
    std::vector<CRawElement> m_arrUnknown;
};

// The footnote and endnote properties of a section differ only by name,
// type code and the type of their position.
struct FootnotePropsTraits
{
    static constexpr const wchar_t* kLocalName = L"footnotePr";
    static constexpr EElementType kType = et_Logic_FtnProps;
    using Pos = ComplexTypes::Word::CFtnPos;
};
struct EndnotePropsTraits
{
    static constexpr const wchar_t* kLocalName = L"endnotePr";
    static constexpr EElementType kType = et_Logic_EdnProps;
    using Pos = ComplexTypes::Word::CEdnPos;
};

// w:footnotePr and w:endnotePr
template <class Traits> class CNoteProps : public CSchemaElement<CNoteProps<Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kLocalName;
    static constexpr EElementType kType = Traits::kType;

    template <class V> static void Schema(V& v)
    {
        using C = CNoteProps;
        v.Child(ENamespace::W, L"pos", &C::m_oPos);
        v.Child(ENamespace::W, L"numFmt", &C::m_oNumFmt);
        v.Child(ENamespace::W, L"numStart", &C::m_oNumStart);
        v.Child(ENamespace::W, L"numRestart", &C::m_oNumRestart);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<typename Traits::Pos> m_oPos;
    NSCommon::nullable<ComplexTypes::Word::CNumFmt> m_oNumFmt;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumStart;
    NSCommon::nullable<ComplexTypes::Word::CNumRestart> m_oNumRestart;
    std::vector<CRawElement> m_arrUnknown;
};

using CFtnProps = CNoteProps<FootnotePropsTraits>;
using CEdnProps = CNoteProps<EndnotePropsTraits>;

// w:pgBorders
class CPageBorders : public CSchemaElement<CPageBorders>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"pgBorders";
    static constexpr EElementType kType = et_Logic_PageBorders;

    template <class V> static void Schema(V& v)
    {
        using C = CPageBorders;
        v.Attribute(ENamespace::W, L"zOrder", &C::m_oZOrder);
        v.Attribute(ENamespace::W, L"display", &C::m_oDisplay);
        v.Attribute(ENamespace::W, L"offsetFrom", &C::m_oOffsetFrom);
        v.Child(ENamespace::W, L"top", &C::m_oTop);
        v.Child(ENamespace::W, L"left", &C::m_oLeft);
        v.Child(ENamespace::W, L"bottom", &C::m_oBottom);
        v.Child(ENamespace::W, L"right", &C::m_oRight);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CPageBorderDisplay> m_oDisplay;
    NSCommon::nullable<SimpleTypes::CPageBorderOffset> m_oOffsetFrom;
    NSCommon::nullable<SimpleTypes::CPageBorderZOrder> m_oZOrder;
    NSCommon::nullable<ComplexTypes::Word::CBottomPageBorder> m_oBottom;
    NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oLeft;
    NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oRight;
    NSCommon::nullable<ComplexTypes::Word::CTopPageBorder> m_oTop;
    std::vector<CRawElement> m_arrUnknown;
};

// Replaces the holder with the first child of that name, when there is one.
// Kept for the node readers of classes not yet on the schema.
template <class T>
void ReadChildNode(const XmlUtils::CXmlNode& node, ENamespace ns, const wchar_t* local,
                   NSCommon::nullable<T>& member)
{
    const XmlUtils::CXmlNode child = GetChildNode(node, ns, local);
    if (child.IsValid())
        member = child;
}

} // namespace Logic
} // namespace OOX
