#pragma once
// The edge sets of tables and cells: borders (w:tblBorders, w:tcBorders) and
// default or cell margins (w:tblCellMar, w:tcMar). An edge read as w:left or
// w:right is kept as the leading or trailing edge and written as w:start or
// w:end. Edges are written in schema order: top, start, bottom, end, then the
// inside and diagonal borders.
#include "ooxml/types/WritingElement.h"
#include "ooxml/word/TablePropertyValues.h"

#include <string>

namespace OOX {
namespace Logic {

// Traits: the element name, its type code, which edges it has, and how the
// pull reader weighs w:left/w:right against w:start/w:end (the later one, or
// always start/end). The tree reader always prefers start/end.
template <class Value, class Traits> class CTableEdges : public WritingElement
{
public:
    CTableEdges() = default;
    explicit CTableEdges(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CTableEdges(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CTableEdges(const CTableEdges&) = default;
    CTableEdges& operator=(const CTableEdges&) = default;
    ~CTableEdges() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(Traits::TypeCode); }

    // The edges this set has, in schema order.
    template <class Self, class F> static void ForEachEdgeOf(Self& self, F&& f)
    {
        f(L"top", self.m_oTop);
        f(L"start", self.m_oStart);
        f(L"bottom", self.m_oBottom);
        f(L"end", self.m_oEnd);
        if constexpr (Traits::HasInside) {
            f(L"insideH", self.m_oInsideH);
            f(L"insideV", self.m_oInsideV);
        }
        if constexpr (Traits::HasDiagonals) {
            f(L"tl2br", self.m_oTL2BR);
            f(L"tr2bl", self.m_oTR2BL);
        }
    }

    NSCommon::nullable<Value> m_oBottom;
    NSCommon::nullable<Value> m_oEnd;
    NSCommon::nullable<Value> m_oStart;
    NSCommon::nullable<Value> m_oTop;
    // Only in the sets whose traits have them; never read or written otherwise.
    NSCommon::nullable<Value> m_oInsideH;
    NSCommon::nullable<Value> m_oInsideV;
    NSCommon::nullable<Value> m_oTL2BR;
    NSCommon::nullable<Value> m_oTR2BL;
};

struct TblBordersTraits
{
    static constexpr const wchar_t* Name = L"w:tblBorders";
    static constexpr const wchar_t* Local = L"tblBorders";
    static constexpr int TypeCode = 546;
    static constexpr bool HasInside = true;
    static constexpr bool HasDiagonals = false;
    static constexpr bool StartWinsOnPull = false;
};
struct TblCellMarTraits
{
    static constexpr const wchar_t* Name = L"w:tblCellMar";
    static constexpr const wchar_t* Local = L"tblCellMar";
    static constexpr int TypeCode = 547;
    static constexpr bool HasInside = false;
    static constexpr bool HasDiagonals = false;
    static constexpr bool StartWinsOnPull = false;
};
struct TcBordersTraits
{
    static constexpr const wchar_t* Name = L"w:tcBorders";
    static constexpr const wchar_t* Local = L"tcBorders";
    static constexpr int TypeCode = 556;
    static constexpr bool HasInside = true;
    static constexpr bool HasDiagonals = true;
    static constexpr bool StartWinsOnPull = true;
};
struct TcMarTraits
{
    static constexpr const wchar_t* Name = L"w:tcMar";
    static constexpr const wchar_t* Local = L"tcMar";
    static constexpr int TypeCode = 557;
    static constexpr bool HasInside = false;
    static constexpr bool HasDiagonals = false;
    static constexpr bool StartWinsOnPull = true;
};

// w:tblBorders
class CTblBorders : public CTableEdges<ComplexTypes::Word::CBorder, TblBordersTraits>
{
public:
    using CTableEdges::CTableEdges;
};
// w:tblCellMar
class CTblCellMar : public CTableEdges<ComplexTypes::Word::CTblWidth, TblCellMarTraits>
{
public:
    using CTableEdges::CTableEdges;
};
// w:tcBorders
class CTcBorders : public CTableEdges<ComplexTypes::Word::CBorder, TcBordersTraits>
{
public:
    using CTableEdges::CTableEdges;
};
// w:tcMar
class CTcMar : public CTableEdges<ComplexTypes::Word::CTblWidth, TcMarTraits>
{
public:
    using CTableEdges::CTableEdges;
};

extern template class CTableEdges<ComplexTypes::Word::CBorder, TblBordersTraits>;
extern template class CTableEdges<ComplexTypes::Word::CTblWidth, TblCellMarTraits>;
extern template class CTableEdges<ComplexTypes::Word::CBorder, TcBordersTraits>;
extern template class CTableEdges<ComplexTypes::Word::CTblWidth, TcMarTraits>;

} // namespace Logic
} // namespace OOX
