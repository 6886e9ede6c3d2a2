#pragma once
// One table per math property set and per structure, used both ways: the
// writer visits the parts in the order it writes them, the reader visits
// them to find the part an item's type names. A visitor V offers
//   Value(type, slot)           a one-value element (property record)
//   ValueOnWhenEmpty(type, slot) the same, on when the element has no value
//   Break(slot)                 m:brk
//   Control(slot)               m:ctrlPr (property 11)
//   Count(type)                 a column or row count of the owning list
//   Columns(slot)               m:mcs of a matrix
//   Properties(type, slot)      a structure's property set
//   Argument(type, slot)        a structure's argument
#include "editor_binary/document/MathRecords.h"
#include "ooxml/math/MathStructures.h"

#include <cstdint>
#include <tuple>

namespace NSEditorBinary {
namespace Document {
namespace MathFields {

using namespace OOX;
using namespace OOX::Logic;
using P = MathPropertyType;
using C = MathContentType;

template <class V> void Fields(V& v, CAccPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CBarPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Pos, p.m_oPos);
}
template <class V> void Fields(V& v, CBorderBoxPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::HideBot, p.m_oHideBot);
    v.Value(P::HideLeft, p.m_oHideLeft);
    v.Value(P::HideRight, p.m_oHideRight);
    v.Value(P::HideTop, p.m_oHideTop);
    v.Value(P::StrikeBLTR, p.m_oStrikeBLTR);
    v.Value(P::StrikeH, p.m_oStrikeH);
    v.Value(P::StrikeTLBR, p.m_oStrikeTLBR);
    v.Value(P::StrikeV, p.m_oStrikeV);
}
template <class V> void Fields(V& v, CBoxPr& p)
{
    v.Value(P::Aln, p.m_oAln);
    v.Break(p.m_oBrk);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Diff, p.m_oDiff);
    v.Value(P::NoBreak, p.m_oNoBreak);
    v.Value(P::OpEmu, p.m_oOpEmu);
}
template <class V> void Fields(V& v, CDelimiterPr& p)
{
    v.Count(P::ColumnCount);
    v.Value(P::BegChr, p.m_oBegChr);
    v.Value(P::EndChr, p.m_oEndChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Grow, p.m_oGrow);
    v.Value(P::SepChr, p.m_oSepChr);
    v.Value(P::Shp, p.m_oShp);
}
template <class V> void Fields(V& v, CEqArrPr& p)
{
    v.Count(P::RowCount);
    v.Value(P::BaseJc, p.m_oBaseJc);
    v.Control(p.m_oCtrlPr);
    v.Value(P::MaxDist, p.m_oMaxDist);
    v.Value(P::ObjDist, p.m_oObjDist);
    v.Value(P::RSp, p.m_oRSp);
    v.Value(P::RSpRule, p.m_oRSpRule);
}
template <class V> void Fields(V& v, CFPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Type, p.m_oType);
}
template <class V, EElementType N> void Fields(V& v, CMathControlProperties<N>& p)
{
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CGroupChrPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Pos, p.m_oPos);
    v.Value(P::VertJc, p.m_oVertJc);
}
template <class V> void Fields(V& v, CMPr& p)
{
    v.Count(P::RowCount);
    v.Value(P::BaseJc, p.m_oBaseJc);
    v.Value(P::CGp, p.m_oCGp);
    v.Value(P::CGpRule, p.m_oCGpRule);
    v.Value(P::CSp, p.m_oCSp);
    v.Control(p.m_oCtrlPr);
    v.Columns(p.m_oMcs);
    v.Value(P::PlcHide, p.m_oPlcHide);
    v.Value(P::RSp, p.m_oRSp);
    v.Value(P::RSpRule, p.m_oRSpRule);
}
template <class V> void Fields(V& v, CMcPr& p)
{
    v.Value(P::McJc, p.m_oMcJc);
    v.Value(P::Count, p.m_oCount);
}
template <class V> void Fields(V& v, CNaryPr& p)
{
    v.Value(P::Chr, p.m_oChr);
    v.Control(p.m_oCtrlPr);
    v.Value(P::Grow, p.m_oGrow);
    v.Value(P::LimLoc, p.m_oLimLoc);
    v.Value(P::SubHide, p.m_oSubHide);
    v.Value(P::SupHide, p.m_oSupHide);
}
template <class V> void Fields(V& v, COMathParaPr& p)
{
    v.Value(P::Jc, p.m_oMJc);
}
template <class V> void Fields(V& v, CPhantPr& p)
{
    v.Control(p.m_oCtrlPr);
    v.Value(P::Show, p.m_oShow);
    v.Value(P::Transp, p.m_oTransp);
    v.Value(P::ZeroAsc, p.m_oZeroAsc);
    v.Value(P::ZeroDesc, p.m_oZeroDesc);
    v.Value(P::ZeroWid, p.m_oZeroWid);
}
template <class V> void Fields(V& v, CRadPr& p)
{
    v.Value(P::DegHide, p.m_oDegHide);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CMRPr& p)
{
    v.Value(P::Aln, p.m_oAln);
    v.Break(p.m_oBrk);
    v.ValueOnWhenEmpty(P::Lit, p.m_oLit);
    v.ValueOnWhenEmpty(P::Nor, p.m_oNor);
    v.Value(P::Scr, p.m_oScr);
    v.Value(P::Sty, p.m_oSty);
}
template <class V> void Fields(V& v, CSSubSupPr& p)
{
    v.Value(P::AlnScr, p.m_oAlnScr);
    v.Control(p.m_oCtrlPr);
}
template <class V> void Fields(V& v, CArgPr& p)
{
    v.Value(P::ArgSz, p.m_oArgSz);
}

// The property record of a one-argument structure.
constexpr MathContentType OneArgumentProperties(EElementType type)
{
    switch (type) {
    case et_Logic_Acc:
        return C::AccPr;
    case et_Logic_Bar:
        return C::BarPr;
    case et_Logic_BorderBox:
        return C::BorderBoxPr;
    case et_Logic_Box:
        return C::BoxPr;
    case et_Logic_GroupChr:
        return C::GroupChrPr;
    default:
        return C::PhantPr;
    }
}

// Structures of fixed parts, in the order they are written.
template <class V, EElementType N, class Pr> void Parts(V& v, CMathOneArgument<N, Pr>& s)
{
    v.Properties(OneArgumentProperties(N), s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CFraction& s)
{
    v.Properties(C::FPr, s.m_oFPr);
    v.Argument(C::Den, s.m_oDen);
    v.Argument(C::Num, s.m_oNum);
}
template <class V> void Parts(V& v, CFunc& s)
{
    v.Properties(C::FuncPr, s.m_oFuncPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::FName, s.m_oFName);
}
template <class V, EElementType N, class Pr> void Parts(V& v, CMathLimit<N, Pr>& s)
{
    v.Properties(N == et_Logic_LimLow ? C::LimLowPr : C::LimUppPr, s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::Lim, s.m_oLim);
}
template <class V> void Parts(V& v, CNary& s)
{
    v.Properties(C::NaryPr, s.m_oNaryPr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CRad& s)
{
    v.Properties(C::RadPr, s.m_oRadPr);
    v.Argument(C::Deg, s.m_oDeg);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSPre& s)
{
    v.Properties(C::SPrePr, s.m_oSPrePr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSub& s)
{
    v.Properties(C::SSubPr, s.m_oPr);
    v.Argument(C::Sub, s.m_oScript);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSubSup& s)
{
    v.Properties(C::SSubSupPr, s.m_oSSubSupPr);
    v.Argument(C::Sub, s.m_oSub);
    v.Argument(C::Sup, s.m_oSup);
    v.Argument(C::Element, s.m_oElement);
}
template <class V> void Parts(V& v, CSSup& s)
{
    v.Properties(C::SSupPr, s.m_oPr);
    v.Argument(C::Element, s.m_oElement);
    v.Argument(C::Sup, s.m_oScript);
}

// A structure class and its content record.
template <class S, MathContentType R> struct StructureRow
{
    using Type = S;
    static constexpr MathContentType kRecord = R;
};

using StructureRows =
    std::tuple<StructureRow<CAcc, C::Acc>, StructureRow<CBar, C::Bar>, StructureRow<CBorderBox, C::BorderBox>,
               StructureRow<CBox, C::Box>, StructureRow<CFraction, C::Fraction>, StructureRow<CFunc, C::Func>,
               StructureRow<CGroupChr, C::GroupChr>, StructureRow<CLimLow, C::LimLow>,
               StructureRow<CLimUpp, C::LimUpp>, StructureRow<CNary, C::Nary>, StructureRow<CPhant, C::Phant>,
               StructureRow<CRad, C::Rad>, StructureRow<CSPre, C::SPre>, StructureRow<CSSub, C::SSub>,
               StructureRow<CSSubSup, C::SSubSup>, StructureRow<CSSup, C::SSup>>;

// Calls f(row) for each row until f answers true; true when one did.
template <class F, std::size_t I = 0> bool AnyStructureRow(F&& f)
{
    if constexpr (I == std::tuple_size<StructureRows>::value) {
        return false;
    } else {
        if (f(std::tuple_element_t<I, StructureRows>()))
            return true;
        return AnyStructureRow<F, I + 1>(std::forward<F>(f));
    }
}

} // namespace MathFields
} // namespace Document
} // namespace NSEditorBinary
