#pragma once
// Children of paragraph properties that hold children of their own: the
// numbering reference (w:numPr), the tab stops (w:tabs) and the paragraph
// borders (w:pBdr).
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/ParagraphValues.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// w:numPr: level, numbering instance and the tracked insertion of the
// numbering.
class CNumPr : public WritingElement
{
public:
    CNumPr() = default;
    explicit CNumPr(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CNumPr(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CNumPr(const CNumPr&) = default;
    CNumPr& operator=(const CNumPr&) = default;
    ~CNumPr() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_NumPr; }

    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oIlvl;
    NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumID;
};

// w:tabs: the tab stops in document order, neither sorted nor merged.
class CTabs : public WritingElement
{
public:
    CTabs() = default;
    explicit CTabs(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CTabs(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CTabs(const CTabs&) = default;
    CTabs& operator=(const CTabs&) = default;
    ~CTabs() override = default;

    // Reading appends to the stops already held.
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_Tabs; }

    std::vector<ComplexTypes::Word::CTabStop> m_arrTabs;
};

// w:pBdr: one border per side.
class CPBdr : public WritingElement
{
public:
    CPBdr() = default;
    explicit CPBdr(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CPBdr(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CPBdr(const CPBdr&) = default;
    CPBdr& operator=(const CPBdr&) = default;
    ~CPBdr() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_PBdr; }

    // Side by side: the second's border where it has one, taken whole.
    static CPBdr Merge(const CPBdr& first, const CPBdr& second);

    // The sides in the order they are written.
    template <class F> static void ForEachSide(F&& f)
    {
        f(L"top", &CPBdr::m_oTop);
        f(L"left", &CPBdr::m_oLeft);
        f(L"bottom", &CPBdr::m_oBottom);
        f(L"right", &CPBdr::m_oRight);
        f(L"between", &CPBdr::m_oBetween);
        f(L"bar", &CPBdr::m_oBar);
    }

    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBar;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBetween;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBottom;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oLeft;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oRight;
    NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTop;
};

} // namespace Logic
} // namespace OOX
