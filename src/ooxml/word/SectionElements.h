#pragma once
// The children of a section (w:sectPr) that have children of their own:
// the column set (w:cols), the footnote and endnote properties
// (w:footnotePr, w:endnotePr) and the page borders (w:pgBorders).
//
// Read from the pull reader, a single child that occurs twice keeps the last
// occurrence; read from a node, the first. Children are written in schema
// order whatever the input order was. Copies are deep.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/WritingElement.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// w:cols
class CColumns : public WritingElement
{
public:
    static constexpr int TypeCode = 434;

    CColumns() = default;
    explicit CColumns(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CColumns(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CColumns(const CColumns&) = default;
    CColumns& operator=(const CColumns&) = default;
    ~CColumns() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"equalWidth", m_oEqualWidth);
        f(ENamespace::W, L"num", m_oNum);
        f(ENamespace::W, L"sep", m_oSep);
        f(ENamespace::W, L"space", m_oSpace);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oEqualWidth;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNum;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oSep;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oSpace;
    std::vector<ComplexTypes::Word::CColumn> m_oColumns; // w:col, in document order
};

// The members shared by the footnote and endnote properties; Pos is the
// position type, Name the element name ("w:footnotePr" or "w:endnotePr").
template <class Pos> class CNoteProps : public WritingElement
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;

    NSCommon::nullable<ComplexTypes::Word::CNumFmt> m_oNumFmt;
    NSCommon::nullable<ComplexTypes::Word::CNumRestart> m_oNumRestart;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumStart;
    NSCommon::nullable<Pos> m_oPos;

protected:
    CNoteProps() = default;
    CNoteProps(const CNoteProps&) = default;
    CNoteProps& operator=(const CNoteProps&) = default;
    std::wstring Write(const wchar_t* name) const;
};

// w:endnotePr
class CEdnProps : public CNoteProps<ComplexTypes::Word::CEdnPos>
{
public:
    static constexpr int TypeCode = 470;

    CEdnProps() = default;
    explicit CEdnProps(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CEdnProps(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CEdnProps(const CEdnProps&) = default;
    CEdnProps& operator=(const CEdnProps&) = default;
    ~CEdnProps() override = default;

    std::wstring toXML() const override { return Write(L"w:endnotePr"); }
    EElementType getType() const override { return ElementTypeCode(TypeCode); }
};

// w:footnotePr
class CFtnProps : public CNoteProps<ComplexTypes::Word::CFtnPos>
{
public:
    static constexpr int TypeCode = 478;

    CFtnProps() = default;
    explicit CFtnProps(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CFtnProps(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CFtnProps(const CFtnProps&) = default;
    CFtnProps& operator=(const CFtnProps&) = default;
    ~CFtnProps() override = default;

    std::wstring toXML() const override { return Write(L"w:footnotePr"); }
    EElementType getType() const override { return ElementTypeCode(TypeCode); }
};

// w:pgBorders
class CPageBorders : public WritingElement
{
public:
    static constexpr int TypeCode = 509;

    CPageBorders() = default;
    explicit CPageBorders(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CPageBorders(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CPageBorders(const CPageBorders&) = default;
    CPageBorders& operator=(const CPageBorders&) = default;
    ~CPageBorders() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"display", m_oDisplay);
        f(ENamespace::W, L"offsetFrom", m_oOffsetFrom);
        f(ENamespace::W, L"zOrder", m_oZOrder);
    }

    NSCommon::nullable<SimpleTypes::CPageBorderDisplay> m_oDisplay;
    NSCommon::nullable<SimpleTypes::CPageBorderOffset> m_oOffsetFrom;
    NSCommon::nullable<SimpleTypes::CPageBorderZOrder> m_oZOrder;
    NSCommon::nullable<ComplexTypes::Word::CBottomPageBorder> m_oBottom;
    NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oLeft;
    NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oRight;
    NSCommon::nullable<ComplexTypes::Word::CTopPageBorder> m_oTop;
};

// "<name " + the complex type's attribute text + "/>", nothing when unset.
template <class T>
void WriteEmptyElement(std::wstring& out, const wchar_t* name, const NSCommon::nullable<T>& member)
{
    if (!member.IsInit())
        return;
    out += L'<';
    out += name;
    out += L' ';
    out += member->ToString();
    out += L"/>";
}

// Replaces the holder with the first child of that name, when there is one.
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
