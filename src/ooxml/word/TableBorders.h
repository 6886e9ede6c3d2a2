#pragma once
// The edge sets of tables and cells: borders (w:tblBorders, w:tcBorders) and
// default or cell margins (w:tblCellMar, w:tcMar). An edge read as w:left or
// w:right is kept as the leading or trailing edge and written as w:start or
// w:end. Edges are written in schema order: top, start, bottom, end, then the
// inside and diagonal borders; children the set does not name are kept.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/TablePropertyValues.h"

#include <vector>

namespace OOX {
namespace Logic {

// Traits: the element name, its type code, which edges it has, and whether
// w:start/w:end win over w:left/w:right whatever their order (otherwise the
// later child wins).
template <class Value, class Traits> class CTableEdges : public CSchemaElement<CTableEdges<Value, Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kLocalName;
    static constexpr EElementType kType = Traits::kType;

    template <class V> static void Schema(V& v)
    {
        using E = CTableEdges;
        constexpr unsigned alias = kReadOnly | (Traits::kStartWins ? kIfUnset : 0u);
        v.Child(ENamespace::W, L"top", &E::m_oTop);
        v.Child(ENamespace::W, L"start", &E::m_oStart);
        v.Child(ENamespace::W, L"left", &E::m_oStart, alias);
        v.Child(ENamespace::W, L"bottom", &E::m_oBottom);
        v.Child(ENamespace::W, L"end", &E::m_oEnd);
        v.Child(ENamespace::W, L"right", &E::m_oEnd, alias);
        if constexpr (Traits::kHasInside) {
            v.Child(ENamespace::W, L"insideH", &E::m_oInsideH);
            v.Child(ENamespace::W, L"insideV", &E::m_oInsideV);
        }
        if constexpr (Traits::kHasDiagonals) {
            v.Child(ENamespace::W, L"tl2br", &E::m_oTL2BR);
            v.Child(ENamespace::W, L"tr2bl", &E::m_oTR2BL);
        }
        v.Unknown(&E::m_arrUnknown);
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
    std::vector<CRawElement> m_arrUnknown;
};

struct TblBordersTraits
{
    static constexpr const wchar_t* kLocalName = L"tblBorders";
    static constexpr EElementType kType = et_Logic_TblBorders;
    static constexpr bool kHasInside = true;
    static constexpr bool kHasDiagonals = false;
    static constexpr bool kStartWins = false;
};
struct TblCellMarTraits
{
    static constexpr const wchar_t* kLocalName = L"tblCellMar";
    static constexpr EElementType kType = et_Logic_TblCellMar;
    static constexpr bool kHasInside = false;
    static constexpr bool kHasDiagonals = false;
    static constexpr bool kStartWins = false;
};
struct TcBordersTraits
{
    static constexpr const wchar_t* kLocalName = L"tcBorders";
    static constexpr EElementType kType = et_Logic_TcBorders;
    static constexpr bool kHasInside = true;
    static constexpr bool kHasDiagonals = true;
    static constexpr bool kStartWins = true;
};
struct TcMarTraits
{
    static constexpr const wchar_t* kLocalName = L"tcMar";
    static constexpr EElementType kType = et_Logic_TcMar;
    static constexpr bool kHasInside = false;
    static constexpr bool kHasDiagonals = false;
    static constexpr bool kStartWins = true;
};

using CTblBorders = CTableEdges<ComplexTypes::Word::CBorder, TblBordersTraits>;
using CTblCellMar = CTableEdges<ComplexTypes::Word::CTblWidth, TblCellMarTraits>;
using CTcBorders = CTableEdges<ComplexTypes::Word::CBorder, TcBordersTraits>;
using CTcMar = CTableEdges<ComplexTypes::Word::CTblWidth, TcMarTraits>;

} // namespace Logic
} // namespace OOX
