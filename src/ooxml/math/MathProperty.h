#pragma once
// Office math property elements and property sets: the one-value elements
// (<m:chr m:val="x"/>, <m:degHide m:val="1"/>, ...), the math run properties
// m:rPr with the break m:brk, the control properties m:ctrlPr, the math
// paragraph properties m:oMathParaPr and the document's math settings
// m:mathPr (settings part).
//
// A one-value element read without m:val keeps no value and is written
// without it; its type code names its element, whatever the element was
// called in the document.
#include "ooxml/math/MathValues.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/WordEnums.h"
#include "ooxml/word/ParagraphEnums.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/RunProperty.h"

#include <cstddef>
#include <tuple>
#include <vector>

namespace OOX {
namespace Logic {

namespace MathDetail {

struct NameRow
{
    EElementType type;
    const wchar_t* local; // in the math namespace
};

// The elements whose class is a template over their code: the one-value
// property elements, the argument containers, the math font, the property
// sets of nothing but m:ctrlPr and the structures that share a shape.
inline constexpr NameRow kElementNames[] = {
    {et_m_aln, L"aln"},
    {et_m_alnScr, L"alnScr"},
    {et_m_argSz, L"argSz"},
    {et_m_baseJc, L"baseJc"},
    {et_m_begChr, L"begChr"},
    {et_m_brkBin, L"brkBin"},
    {et_m_brkBinSub, L"brkBinSub"},
    {et_m_cGp, L"cGp"},
    {et_m_cGpRule, L"cGpRule"},
    {et_m_chr, L"chr"},
    {et_m_count, L"count"},
    {et_m_cSp, L"cSp"},
    {et_m_defJc, L"defJc"},
    {et_m_deg, L"deg"},
    {et_m_degHide, L"degHide"},
    {et_m_den, L"den"},
    {et_m_diff, L"diff"},
    {et_m_dispDef, L"dispDef"},
    {et_m_e, L"e"},
    {et_m_endChr, L"endChr"},
    {et_m_fName, L"fName"},
    {et_m_grow, L"grow"},
    {et_m_hideBot, L"hideBot"},
    {et_m_hideLeft, L"hideLeft"},
    {et_m_hideRight, L"hideRight"},
    {et_m_hideTop, L"hideTop"},
    {et_m_interSp, L"interSp"},
    {et_m_intLim, L"intLim"},
    {et_m_intraSp, L"intraSp"},
    {et_m_jc, L"jc"},
    {et_m_lim, L"lim"},
    {et_m_limLoc, L"limLoc"},
    {et_m_lit, L"lit"},
    {et_m_lMargin, L"lMargin"},
    {et_Logic_MathFont, L"mathFont"},
    {et_m_maxDist, L"maxDist"},
    {et_m_mcJc, L"mcJc"},
    {et_m_naryLim, L"naryLim"},
    {et_m_noBreak, L"noBreak"},
    {et_m_nor, L"nor"},
    {et_m_num, L"num"},
    {et_m_objDist, L"objDist"},
    {et_m_oMath, L"oMath"},
    {et_m_opEmu, L"opEmu"},
    {et_m_plcHide, L"plcHide"},
    {et_m_pos, L"pos"},
    {et_m_postSp, L"postSp"},
    {et_m_preSp, L"preSp"},
    {et_m_rMargin, L"rMargin"},
    {et_m_rSp, L"rSp"},
    {et_m_rSpRule, L"rSpRule"},
    {et_m_scr, L"scr"},
    {et_m_sepChr, L"sepChr"},
    {et_m_show, L"show"},
    {et_m_shp, L"shp"},
    {et_m_smallFrac, L"smallFrac"},
    {et_m_strikeBLTR, L"strikeBLTR"},
    {et_m_strikeH, L"strikeH"},
    {et_m_strikeTLBR, L"strikeTLBR"},
    {et_m_strikeV, L"strikeV"},
    {et_m_sty, L"sty"},
    {et_m_sub, L"sub"},
    {et_m_subHide, L"subHide"},
    {et_m_sup, L"sup"},
    {et_m_supHide, L"supHide"},
    {et_m_transp, L"transp"},
    {et_m_type, L"type"},
    {et_m_vertJc, L"vertJc"},
    {et_m_wrapIndent, L"wrapIndent"},
    {et_m_wrapRight, L"wrapRight"},
    {et_m_zeroAsc, L"zeroAsc"},
    {et_m_zeroDesc, L"zeroDesc"},
    {et_m_zeroWid, L"zeroWid"},
    {et_Logic_Acc, L"acc"},
    {et_Logic_Bar, L"bar"},
    {et_Logic_BorderBox, L"borderBox"},
    {et_Logic_Box, L"box"},
    {et_Logic_FuncPr, L"funcPr"},
    {et_Logic_GroupChr, L"groupChr"},
    {et_Logic_LimLow, L"limLow"},
    {et_Logic_LimLowPr, L"limLowPr"},
    {et_Logic_LimUpp, L"limUpp"},
    {et_Logic_LimUppPr, L"limUppPr"},
    {et_Logic_Phant, L"phant"},
    {et_Logic_SPrePr, L"sPrePr"},
    {et_Logic_SSub, L"sSub"},
    {et_Logic_SSubPr, L"sSubPr"},
    {et_Logic_SSup, L"sSup"},
    {et_Logic_SSupPr, L"sSupPr"},
};

} // namespace MathDetail

// The local name (math namespace) of an element whose class stands for
// several names; null for any other code.
constexpr const wchar_t* MathElementLocalName(EElementType type)
{
    for (const MathDetail::NameRow& row : MathDetail::kElementNames)
        if (row.type == type)
            return row.local;
    return nullptr;
}

// A property element of one m:val attribute: T is the value type, N the
// element's code, which also gives its name.
template <class T, EElementType N> class CMathBottomNodesEx : public CSchemaElement<CMathBottomNodesEx<T, N>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    using ValueType = T;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::M, L"val", &CMathBottomNodesEx::m_oVal);
        v.Unknown(&CMathBottomNodesEx::m_arrUnknown);
    }

    NSCommon::nullable<T> m_oVal;
    std::vector<CRawElement> m_arrUnknown; // the schema allows none; kept all the same
};

template <EElementType N> using CMathOnOff = CMathBottomNodesEx<SimpleTypes::COnOff<>, N>;
template <EElementType N> using CMathTwips = CMathBottomNodesEx<SimpleTypes::CTwipsMeasure, N>;
template <EElementType N> using CMathCharacter = CMathBottomNodesEx<SimpleTypes::CMChar, N>;

// Every one-value property element, in the order of its code: the one list
// that binds a code to its value type.
using MathPropertyElements = std::tuple<
    CMathOnOff<et_m_aln>, CMathOnOff<et_m_alnScr>, CMathBottomNodesEx<SimpleTypes::CInteger2, et_m_argSz>,
    CMathBottomNodesEx<SimpleTypes::CYAlign, et_m_baseJc>, CMathCharacter<et_m_begChr>,
    CMathBottomNodesEx<SimpleTypes::CBreakBin, et_m_brkBin>,
    CMathBottomNodesEx<SimpleTypes::CBreakBinSub, et_m_brkBinSub>,
    CMathBottomNodesEx<SimpleTypes::CUnSignedInteger, et_m_cGp>,
    CMathBottomNodesEx<SimpleTypes::CSpacingRule, et_m_cGpRule>, CMathCharacter<et_m_chr>,
    CMathBottomNodesEx<SimpleTypes::CInteger255, et_m_count>,
    CMathBottomNodesEx<SimpleTypes::CUnSignedInteger, et_m_cSp>,
    CMathBottomNodesEx<SimpleTypes::CMJc, et_m_defJc>, CMathOnOff<et_m_degHide>, CMathOnOff<et_m_diff>,
    CMathOnOff<et_m_dispDef>, CMathCharacter<et_m_endChr>, CMathOnOff<et_m_grow>, CMathOnOff<et_m_hideBot>,
    CMathOnOff<et_m_hideLeft>, CMathOnOff<et_m_hideRight>, CMathOnOff<et_m_hideTop>, CMathTwips<et_m_interSp>,
    CMathBottomNodesEx<SimpleTypes::CLimLoc, et_m_intLim>, CMathTwips<et_m_intraSp>,
    CMathBottomNodesEx<SimpleTypes::CMJc, et_m_jc>, CMathBottomNodesEx<SimpleTypes::CLimLoc, et_m_limLoc>,
    CMathOnOff<et_m_lit>, CMathTwips<et_m_lMargin>, CMathOnOff<et_m_maxDist>,
    CMathBottomNodesEx<SimpleTypes::CXAlign, et_m_mcJc>,
    CMathBottomNodesEx<SimpleTypes::CLimLoc, et_m_naryLim>, CMathOnOff<et_m_noBreak>, CMathOnOff<et_m_nor>,
    CMathOnOff<et_m_objDist>, CMathOnOff<et_m_opEmu>, CMathOnOff<et_m_plcHide>,
    CMathBottomNodesEx<SimpleTypes::CTopBot, et_m_pos>, CMathTwips<et_m_postSp>, CMathTwips<et_m_preSp>,
    CMathTwips<et_m_rMargin>, CMathBottomNodesEx<SimpleTypes::CUnSignedInteger, et_m_rSp>,
    CMathBottomNodesEx<SimpleTypes::CSpacingRule, et_m_rSpRule>,
    CMathBottomNodesEx<SimpleTypes::CScript, et_m_scr>, CMathCharacter<et_m_sepChr>, CMathOnOff<et_m_show>,
    CMathBottomNodesEx<SimpleTypes::CShp, et_m_shp>, CMathOnOff<et_m_smallFrac>, CMathOnOff<et_m_strikeBLTR>,
    CMathOnOff<et_m_strikeH>, CMathOnOff<et_m_strikeTLBR>, CMathOnOff<et_m_strikeV>,
    CMathBottomNodesEx<SimpleTypes::CStyle, et_m_sty>, CMathOnOff<et_m_subHide>, CMathOnOff<et_m_supHide>,
    CMathOnOff<et_m_transp>, CMathBottomNodesEx<SimpleTypes::CFType, et_m_type>,
    CMathBottomNodesEx<SimpleTypes::CTopBot, et_m_vertJc>, CMathTwips<et_m_wrapIndent>,
    CMathOnOff<et_m_wrapRight>, CMathOnOff<et_m_zeroAsc>, CMathOnOff<et_m_zeroDesc>,
    CMathOnOff<et_m_zeroWid>>;

// The element of code N in that list.
template <EElementType N, std::size_t I = 0> constexpr std::size_t MathPropertyIndex()
{
    static_assert(I < std::tuple_size<MathPropertyElements>::value, "a one-value property element");
    if constexpr (std::tuple_element_t<I, MathPropertyElements>::kType == N)
        return I;
    else
        return MathPropertyIndex<N, I + 1>();
}
template <EElementType N>
using CMathProperty = std::tuple_element_t<MathPropertyIndex<N>(), MathPropertyElements>;

// The math font, a name in m:val (kept as written).
using CMathFont = CMathBottomNodesEx<SimpleTypes::CMChar, et_Logic_MathFont>;

// m:brk: a line break before the operator, aligned under the operator
// number m:alnAt of the line above.
class CBrk : public CSchemaElement<CBrk>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"brk";
    static constexpr EElementType kType = et_Logic_Brk;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::M, L"alnAt", &CBrk::m_oAlnAt);
        v.Unknown(&CBrk::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CInteger255> m_oAlnAt;
    std::vector<CRawElement> m_arrUnknown;
};

// m:rPr of a math run.
class CMRPr : public CSchemaElement<CMRPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"rPr";
    static constexpr EElementType kType = et_Logic_MRPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"lit", &CMRPr::m_oLit);
        v.Child(ENamespace::M, L"nor", &CMRPr::m_oNor);
        v.Child(ENamespace::M, L"scr", &CMRPr::m_oScr);
        v.Child(ENamespace::M, L"sty", &CMRPr::m_oSty);
        v.Child(ENamespace::M, L"brk", &CMRPr::m_oBrk);
        v.Child(ENamespace::M, L"aln", &CMRPr::m_oAln);
        v.Unknown(&CMRPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_lit>> m_oLit;
    NSCommon::nullable<CMathProperty<et_m_nor>> m_oNor;
    NSCommon::nullable<CMathProperty<et_m_scr>> m_oScr;
    NSCommon::nullable<CMathProperty<et_m_sty>> m_oSty;
    NSCommon::nullable<CBrk> m_oBrk;
    NSCommon::nullable<CMathProperty<et_m_aln>> m_oAln;
    std::vector<CRawElement> m_arrUnknown;
};

// w:ins and w:del in m:ctrlPr: who inserted or deleted the structure's
// control characters, and their run properties.
template <EElementType Type, const wchar_t* Name>
class CMathControlRevision : public CSchemaElement<CMathControlRevision<Type, Name>>,
                             public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        RevisionMarkRows<V, CMathControlRevision>(v);
        v.Child(ENamespace::W, L"rPr", &CMathControlRevision::m_oRPr);
        v.Unknown(&CMathControlRevision::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable<CRunProperty> m_oRPr;
    std::vector<CRawElement> m_arrUnknown;
};

using CMathControlIns = CMathControlRevision<et_Logic_MathControlIns, FlowName::kIns>;
using CMathControlDel = CMathControlRevision<et_Logic_MathControlDel, FlowName::kDel>;

// m:ctrlPr: the run properties of a structure's control characters (its
// fraction bar, radical sign, brackets).
class CCtrlPr : public CSchemaElement<CCtrlPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"ctrlPr";
    static constexpr EElementType kType = et_Logic_CtrlPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"rPr", &CCtrlPr::m_oRPr);
        v.Child(ENamespace::W, L"ins", &CCtrlPr::m_oIns);
        v.Child(ENamespace::W, L"del", &CCtrlPr::m_oDel);
        v.Unknown(&CCtrlPr::m_arrUnknown);
    }

    NSCommon::nullable<CRunProperty> m_oRPr;
    NSCommon::nullable<CMathControlIns> m_oIns;
    NSCommon::nullable<CMathControlDel> m_oDel;
    std::vector<CRawElement> m_arrUnknown;
};

// m:oMathParaPr: how the equations of a math paragraph are justified.
class COMathParaPr : public CSchemaElement<COMathParaPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"oMathParaPr";
    static constexpr EElementType kType = et_Logic_OMathParaPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"jc", &COMathParaPr::m_oMJc);
        v.Unknown(&COMathParaPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_jc>> m_oMJc;
    std::vector<CRawElement> m_arrUnknown;
};

// m:mathPr of the settings part: the document's math font, line breaking at
// operators, display defaults, margins, spacing and limit placement. Each
// setting once, written in the schema's order.
class CMathPr : public CSchemaElement<CMathPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"mathPr";
    static constexpr EElementType kType = et_Logic_MathPr;
    template <class V> static void Schema(V& v)
    {
        using C = CMathPr;
        v.Child(ENamespace::M, L"mathFont", &C::m_oMathFont);
        v.Child(ENamespace::M, L"brkBin", &C::m_oBrkBin);
        v.Child(ENamespace::M, L"brkBinSub", &C::m_oBrkBinSub);
        v.Child(ENamespace::M, L"smallFrac", &C::m_oSmallFrac);
        v.Child(ENamespace::M, L"dispDef", &C::m_oDispDef);
        v.Child(ENamespace::M, L"lMargin", &C::m_oLMargin);
        v.Child(ENamespace::M, L"rMargin", &C::m_oRMargin);
        v.Child(ENamespace::M, L"defJc", &C::m_oDefJc);
        v.Child(ENamespace::M, L"preSp", &C::m_oPreSp);
        v.Child(ENamespace::M, L"postSp", &C::m_oPostSp);
        v.Child(ENamespace::M, L"interSp", &C::m_oInterSp);
        v.Child(ENamespace::M, L"intraSp", &C::m_oIntraSp);
        v.Child(ENamespace::M, L"wrapIndent", &C::m_oWrapIndent);
        v.Child(ENamespace::M, L"wrapRight", &C::m_oWrapRight);
        v.Child(ENamespace::M, L"intLim", &C::m_oIntLim);
        v.Child(ENamespace::M, L"naryLim", &C::m_oNaryLim);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<CMathFont> m_oMathFont;
    NSCommon::nullable<CMathProperty<et_m_brkBin>> m_oBrkBin;
    NSCommon::nullable<CMathProperty<et_m_brkBinSub>> m_oBrkBinSub;
    NSCommon::nullable<CMathProperty<et_m_smallFrac>> m_oSmallFrac;
    NSCommon::nullable<CMathProperty<et_m_dispDef>> m_oDispDef;
    NSCommon::nullable<CMathProperty<et_m_lMargin>> m_oLMargin;
    NSCommon::nullable<CMathProperty<et_m_rMargin>> m_oRMargin;
    NSCommon::nullable<CMathProperty<et_m_defJc>> m_oDefJc;
    NSCommon::nullable<CMathProperty<et_m_preSp>> m_oPreSp;
    NSCommon::nullable<CMathProperty<et_m_postSp>> m_oPostSp;
    NSCommon::nullable<CMathProperty<et_m_interSp>> m_oInterSp;
    NSCommon::nullable<CMathProperty<et_m_intraSp>> m_oIntraSp;
    NSCommon::nullable<CMathProperty<et_m_wrapIndent>> m_oWrapIndent;
    NSCommon::nullable<CMathProperty<et_m_wrapRight>> m_oWrapRight;
    NSCommon::nullable<CMathProperty<et_m_intLim>> m_oIntLim;
    NSCommon::nullable<CMathProperty<et_m_naryLim>> m_oNaryLim;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
