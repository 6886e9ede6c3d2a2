#pragma once
// Office math structures and their property sets: accent, bar, box, border
// box, delimiter, equation array, fraction, function, group character, lower
// and upper limit, matrix, n-ary operator, phantom, radical and the four
// script structures, plus the argument properties m:argPr.
//
// Every class reads its children by namespace and local name and writes them
// in the order of the Office math schema: the property element first, then
// the arguments (m:num before m:den, m:sub and m:sup before the base of
// m:nary and m:sPre, m:fName before m:e), and m:ctrlPr last inside a
// property set. An office suite misreads any other order (a fraction whose
// m:den comes first loses its denominator). Children the schema does not
// name are kept and written after the known ones; a repeated single child
// keeps its last occurrence.
//
// The structures whose arguments repeat (m:d, m:eqArr, m:m, m:mr, m:mcs)
// keep one list: the property element first (the last one read), then the
// arguments and any other child in document order, with the number of
// arguments read beside it.
#include "ooxml/math/MathContent.h"
#include "ooxml/math/MathProperty.h"
#include "ooxml/types/ElementSchema.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace OOX {
namespace Logic {

using CMathE = CMathArgNodesEx<et_m_e>;

// ------------------------------------------------------------ property sets

// A property set that holds nothing but m:ctrlPr (m:funcPr, m:limLowPr,
// m:limUppPr, m:sPrePr, m:sSubPr, m:sSupPr); N gives its name.
template <EElementType N> class CMathControlProperties : public CSchemaElement<CMathControlProperties<N>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"ctrlPr", &CMathControlProperties::m_oCtrlPr);
        v.Unknown(&CMathControlProperties::m_arrUnknown);
    }

    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

using CFuncPr = CMathControlProperties<et_Logic_FuncPr>;
using CLimLowPr = CMathControlProperties<et_Logic_LimLowPr>;
using CLimUppPr = CMathControlProperties<et_Logic_LimUppPr>;
using CSPrePr = CMathControlProperties<et_Logic_SPrePr>;
using CSSubPr = CMathControlProperties<et_Logic_SSubPr>;
using CSSupPr = CMathControlProperties<et_Logic_SSupPr>;

// m:accPr: the accent character.
class CAccPr : public CSchemaElement<CAccPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"accPr";
    static constexpr EElementType kType = et_Logic_AccPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"chr", &CAccPr::m_oChr);
        v.Child(ENamespace::M, L"ctrlPr", &CAccPr::m_oCtrlPr);
        v.Unknown(&CAccPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_chr>> m_oChr;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:barPr: the bar above or below its argument.
class CBarPr : public CSchemaElement<CBarPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"barPr";
    static constexpr EElementType kType = et_Logic_BarPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"pos", &CBarPr::m_oPos);
        v.Child(ENamespace::M, L"ctrlPr", &CBarPr::m_oCtrlPr);
        v.Unknown(&CBarPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_pos>> m_oPos;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:borderBoxPr: which sides are hidden and which strikes are drawn.
class CBorderBoxPr : public CSchemaElement<CBorderBoxPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"borderBoxPr";
    static constexpr EElementType kType = et_Logic_BorderBoxPr;
    template <class V> static void Schema(V& v)
    {
        using C = CBorderBoxPr;
        v.Child(ENamespace::M, L"hideTop", &C::m_oHideTop);
        v.Child(ENamespace::M, L"hideBot", &C::m_oHideBot);
        v.Child(ENamespace::M, L"hideLeft", &C::m_oHideLeft);
        v.Child(ENamespace::M, L"hideRight", &C::m_oHideRight);
        v.Child(ENamespace::M, L"strikeH", &C::m_oStrikeH);
        v.Child(ENamespace::M, L"strikeV", &C::m_oStrikeV);
        v.Child(ENamespace::M, L"strikeBLTR", &C::m_oStrikeBLTR);
        v.Child(ENamespace::M, L"strikeTLBR", &C::m_oStrikeTLBR);
        v.Child(ENamespace::M, L"ctrlPr", &C::m_oCtrlPr);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_hideTop>> m_oHideTop;
    NSCommon::nullable<CMathProperty<et_m_hideBot>> m_oHideBot;
    NSCommon::nullable<CMathProperty<et_m_hideLeft>> m_oHideLeft;
    NSCommon::nullable<CMathProperty<et_m_hideRight>> m_oHideRight;
    NSCommon::nullable<CMathProperty<et_m_strikeH>> m_oStrikeH;
    NSCommon::nullable<CMathProperty<et_m_strikeV>> m_oStrikeV;
    NSCommon::nullable<CMathProperty<et_m_strikeBLTR>> m_oStrikeBLTR;
    NSCommon::nullable<CMathProperty<et_m_strikeTLBR>> m_oStrikeTLBR;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:boxPr: a box is one operator for alignment and line breaking.
class CBoxPr : public CSchemaElement<CBoxPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"boxPr";
    static constexpr EElementType kType = et_Logic_BoxPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"opEmu", &CBoxPr::m_oOpEmu);
        v.Child(ENamespace::M, L"noBreak", &CBoxPr::m_oNoBreak);
        v.Child(ENamespace::M, L"diff", &CBoxPr::m_oDiff);
        v.Child(ENamespace::M, L"brk", &CBoxPr::m_oBrk);
        v.Child(ENamespace::M, L"aln", &CBoxPr::m_oAln);
        v.Child(ENamespace::M, L"ctrlPr", &CBoxPr::m_oCtrlPr);
        v.Unknown(&CBoxPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_opEmu>> m_oOpEmu;
    NSCommon::nullable<CMathProperty<et_m_noBreak>> m_oNoBreak;
    NSCommon::nullable<CMathProperty<et_m_diff>> m_oDiff;
    NSCommon::nullable<CBrk> m_oBrk;
    NSCommon::nullable<CMathProperty<et_m_aln>> m_oAln;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:dPr: the opening, separating and closing characters of a delimiter.
class CDelimiterPr : public CSchemaElement<CDelimiterPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"dPr";
    static constexpr EElementType kType = et_Logic_DelimiterPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"begChr", &CDelimiterPr::m_oBegChr);
        v.Child(ENamespace::M, L"sepChr", &CDelimiterPr::m_oSepChr);
        v.Child(ENamespace::M, L"endChr", &CDelimiterPr::m_oEndChr);
        v.Child(ENamespace::M, L"grow", &CDelimiterPr::m_oGrow);
        v.Child(ENamespace::M, L"shp", &CDelimiterPr::m_oShp);
        v.Child(ENamespace::M, L"ctrlPr", &CDelimiterPr::m_oCtrlPr);
        v.Unknown(&CDelimiterPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_begChr>> m_oBegChr;
    NSCommon::nullable<CMathProperty<et_m_sepChr>> m_oSepChr;
    NSCommon::nullable<CMathProperty<et_m_endChr>> m_oEndChr;
    NSCommon::nullable<CMathProperty<et_m_grow>> m_oGrow;
    NSCommon::nullable<CMathProperty<et_m_shp>> m_oShp;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:eqArrPr: alignment and row spacing of an equation array.
class CEqArrPr : public CSchemaElement<CEqArrPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"eqArrPr";
    static constexpr EElementType kType = et_Logic_EqArrPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"baseJc", &CEqArrPr::m_oBaseJc);
        v.Child(ENamespace::M, L"maxDist", &CEqArrPr::m_oMaxDist);
        v.Child(ENamespace::M, L"objDist", &CEqArrPr::m_oObjDist);
        v.Child(ENamespace::M, L"rSpRule", &CEqArrPr::m_oRSpRule);
        v.Child(ENamespace::M, L"rSp", &CEqArrPr::m_oRSp);
        v.Child(ENamespace::M, L"ctrlPr", &CEqArrPr::m_oCtrlPr);
        v.Unknown(&CEqArrPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_baseJc>> m_oBaseJc;
    NSCommon::nullable<CMathProperty<et_m_maxDist>> m_oMaxDist;
    NSCommon::nullable<CMathProperty<et_m_objDist>> m_oObjDist;
    NSCommon::nullable<CMathProperty<et_m_rSpRule>> m_oRSpRule;
    NSCommon::nullable<CMathProperty<et_m_rSp>> m_oRSp;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:fPr: the kind of fraction (bar, skewed, linear, none).
class CFPr : public CSchemaElement<CFPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"fPr";
    static constexpr EElementType kType = et_Logic_FPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"type", &CFPr::m_oType);
        v.Child(ENamespace::M, L"ctrlPr", &CFPr::m_oCtrlPr);
        v.Unknown(&CFPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_type>> m_oType;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:groupChrPr: the grouping character (a brace) and where it stands.
class CGroupChrPr : public CSchemaElement<CGroupChrPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"groupChrPr";
    static constexpr EElementType kType = et_Logic_GroupChrPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"chr", &CGroupChrPr::m_oChr);
        v.Child(ENamespace::M, L"pos", &CGroupChrPr::m_oPos);
        v.Child(ENamespace::M, L"vertJc", &CGroupChrPr::m_oVertJc);
        v.Child(ENamespace::M, L"ctrlPr", &CGroupChrPr::m_oCtrlPr);
        v.Unknown(&CGroupChrPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_chr>> m_oChr;
    NSCommon::nullable<CMathProperty<et_m_pos>> m_oPos;
    NSCommon::nullable<CMathProperty<et_m_vertJc>> m_oVertJc;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:mcPr: how many columns share these properties and their alignment.
class CMcPr : public CSchemaElement<CMcPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"mcPr";
    static constexpr EElementType kType = et_Logic_McPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"count", &CMcPr::m_oCount);
        v.Child(ENamespace::M, L"mcJc", &CMcPr::m_oMcJc);
        v.Unknown(&CMcPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_count>> m_oCount;
    NSCommon::nullable<CMathProperty<et_m_mcJc>> m_oMcJc;
    std::vector<CRawElement> m_arrUnknown;
};

// m:mc: one matrix column group.
class CMc : public CSchemaElement<CMc>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"mc";
    static constexpr EElementType kType = et_Logic_Mc;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"mcPr", &CMc::m_oMcPr);
        v.Unknown(&CMc::m_arrUnknown);
    }

    NSCommon::nullable<CMcPr> m_oMcPr;
    std::vector<CRawElement> m_arrUnknown;
};

// ------------------------------------------------------- list structures

namespace MathDetail {

// The property element of a list that has none (m:mr, m:mcs).
struct CNoProperty
{
};

// The children of a list structure: Property is kept first, each Item is
// counted; any other child stays where it stood.
template <class Derived, class Property, class Item>
class CMathList : public WritingElementWithChilds<WritingElement>
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        self.ClearItems();
        ForEachChildElement(reader, [&](const XmlName& name) {
            if constexpr (!std::is_same<Property, CNoProperty>::value) {
                if (name.Is(ENamespace::M, Property::kLocalName)) {
                    // The schema allows one, first: a later one replaces it.
                    if (!items.empty() && items.front() && items.front()->getType() == Property::kType)
                        items.front() = NSCommon::MakeFrom<Property>(reader);
                    else
                        items.insert(items.begin(), NSCommon::MakeFrom<Property>(reader));
                    return;
                }
            }
            if (name.Is(ENamespace::M, Item::kLocalName)) {
                items.push_back(NSCommon::MakeFrom<Item>(reader));
                if (int32_t* count = Derived::Counter(self))
                    if (*count < std::numeric_limits<int32_t>::max())
                        ++*count;
            } else {
                items.push_back(NSCommon::MakeFrom<CRawElement>(reader));
            }
        });
    }
    void WriteXml(XmlUtils::CXmlSink& out) const override
    {
        const std::wstring name = QualifiedName(ENamespace::M, Derived::kLocalName);
        out += L"<" + name + L">";
        for (const auto& item : items)
            if (item)
                item->WriteXml(out);
        out += L"</" + name + L">";
    }
    EElementType getType() const override { return Derived::kType; }
    void ClearItems() override
    {
        WritingElementWithChilds<WritingElement>::ClearItems();
        if (int32_t* count = Derived::Counter(static_cast<Derived&>(*this)))
            *count = 0;
    }
};

} // namespace MathDetail

// m:mcs: the column groups of a matrix.
class CMcs : public MathDetail::CMathList<CMcs, MathDetail::CNoProperty, CMc>
{
public:
    static constexpr const wchar_t* kLocalName = L"mcs";
    static constexpr EElementType kType = et_Logic_Mcs;
    static int32_t* Counter(CMcs&) { return nullptr; }

    CMcs() = default;
    // Held by m:mPr, which copies: copied through its XML text.
    CMcs(const CMcs& other) : CMathList() { ReplaceThroughXml(*this, other); }
    CMcs& operator=(const CMcs& other)
    {
        if (this != &other)
            ReplaceThroughXml(*this, other);
        return *this;
    }
};

// m:mPr: alignment, spacing and column groups of a matrix.
class CMPr : public CSchemaElement<CMPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"mPr";
    static constexpr EElementType kType = et_Logic_MPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"baseJc", &CMPr::m_oBaseJc);
        v.Child(ENamespace::M, L"plcHide", &CMPr::m_oPlcHide);
        v.Child(ENamespace::M, L"rSpRule", &CMPr::m_oRSpRule);
        v.Child(ENamespace::M, L"cGpRule", &CMPr::m_oCGpRule);
        v.Child(ENamespace::M, L"rSp", &CMPr::m_oRSp);
        v.Child(ENamespace::M, L"cSp", &CMPr::m_oCSp);
        v.Child(ENamespace::M, L"cGp", &CMPr::m_oCGp);
        v.Child(ENamespace::M, L"mcs", &CMPr::m_oMcs);
        v.Child(ENamespace::M, L"ctrlPr", &CMPr::m_oCtrlPr);
        v.Unknown(&CMPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_baseJc>> m_oBaseJc;
    NSCommon::nullable<CMathProperty<et_m_plcHide>> m_oPlcHide;
    NSCommon::nullable<CMathProperty<et_m_rSpRule>> m_oRSpRule;
    NSCommon::nullable<CMathProperty<et_m_cGpRule>> m_oCGpRule;
    NSCommon::nullable<CMathProperty<et_m_rSp>> m_oRSp;
    NSCommon::nullable<CMathProperty<et_m_cSp>> m_oCSp;
    NSCommon::nullable<CMathProperty<et_m_cGp>> m_oCGp;
    NSCommon::nullable<CMcs> m_oMcs;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:d: a delimiter around one or more arguments.
class CDelimiter : public MathDetail::CMathList<CDelimiter, CDelimiterPr, CMathE>
{
public:
    static constexpr const wchar_t* kLocalName = L"d";
    static constexpr EElementType kType = et_Logic_Delimiter;
    static int32_t* Counter(CDelimiter& self) { return &self.argumentCount; }

    int32_t argumentCount = 0; // m:e read
};

// m:eqArr: equations stacked in rows, one m:e each.
class CEqArr : public MathDetail::CMathList<CEqArr, CEqArrPr, CMathE>
{
public:
    static constexpr const wchar_t* kLocalName = L"eqArr";
    static constexpr EElementType kType = et_Logic_EqArr;
    static int32_t* Counter(CEqArr& self) { return &self.argumentCount; }

    int32_t argumentCount = 0; // rows (m:e) read
};

// m:mr: one matrix row, one m:e per cell.
class CMr : public MathDetail::CMathList<CMr, MathDetail::CNoProperty, CMathE>
{
public:
    static constexpr const wchar_t* kLocalName = L"mr";
    static constexpr EElementType kType = et_Logic_Mr;
    static int32_t* Counter(CMr& self) { return &self.argumentCount; }

    int32_t argumentCount = 0; // cells read
};

// m:m: a matrix. Its size is what was read, never what m:mcs claims.
class CMatrix : public MathDetail::CMathList<CMatrix, CMPr, CMr>
{
public:
    static constexpr const wchar_t* kLocalName = L"m";
    static constexpr EElementType kType = et_Logic_Matrix;
    static int32_t* Counter(CMatrix& self) { return &self.rowCount; }

    // The cells of the longest row read (rows may differ in length).
    int32_t ColumnCount() const;

    int32_t rowCount = 0; // m:mr read
};

// -------------------------------------------------------------- structures

// A structure of one argument after its property element: m:acc, m:bar,
// m:borderBox, m:box, m:groupChr and m:phant.
template <EElementType N, class Properties>
class CMathOneArgument : public CSchemaElement<CMathOneArgument<N, Properties>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, Properties::kLocalName, &CMathOneArgument::m_oPr);
        v.Child(ENamespace::M, L"e", &CMathOneArgument::m_oElement);
        v.Unknown(&CMathOneArgument::m_arrUnknown);
    }

    NSCommon::nullable<Properties> m_oPr;
    NSCommon::nullable<CMathE> m_oElement;
    std::vector<CRawElement> m_arrUnknown;
};

// m:phantPr: what of a phantom's argument shows and what takes space.
class CPhantPr : public CSchemaElement<CPhantPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"phantPr";
    static constexpr EElementType kType = et_Logic_PhantPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"show", &CPhantPr::m_oShow);
        v.Child(ENamespace::M, L"zeroWid", &CPhantPr::m_oZeroWid);
        v.Child(ENamespace::M, L"zeroAsc", &CPhantPr::m_oZeroAsc);
        v.Child(ENamespace::M, L"zeroDesc", &CPhantPr::m_oZeroDesc);
        v.Child(ENamespace::M, L"transp", &CPhantPr::m_oTransp);
        v.Child(ENamespace::M, L"ctrlPr", &CPhantPr::m_oCtrlPr);
        v.Unknown(&CPhantPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_show>> m_oShow;
    NSCommon::nullable<CMathProperty<et_m_zeroWid>> m_oZeroWid;
    NSCommon::nullable<CMathProperty<et_m_zeroAsc>> m_oZeroAsc;
    NSCommon::nullable<CMathProperty<et_m_zeroDesc>> m_oZeroDesc;
    NSCommon::nullable<CMathProperty<et_m_transp>> m_oTransp;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

using CAcc = CMathOneArgument<et_Logic_Acc, CAccPr>;
using CBar = CMathOneArgument<et_Logic_Bar, CBarPr>;
using CBorderBox = CMathOneArgument<et_Logic_BorderBox, CBorderBoxPr>;
using CBox = CMathOneArgument<et_Logic_Box, CBoxPr>;
using CGroupChr = CMathOneArgument<et_Logic_GroupChr, CGroupChrPr>;
using CPhant = CMathOneArgument<et_Logic_Phant, CPhantPr>;

// m:f: numerator, then denominator.
class CFraction : public CSchemaElement<CFraction>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"f";
    static constexpr EElementType kType = et_Logic_Fraction;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"fPr", &CFraction::m_oFPr);
        v.Child(ENamespace::M, L"num", &CFraction::m_oNum);
        v.Child(ENamespace::M, L"den", &CFraction::m_oDen);
        v.Unknown(&CFraction::m_arrUnknown);
    }

    NSCommon::nullable<CFPr> m_oFPr;
    NSCommon::nullable<CMathArgNodesEx<et_m_num>> m_oNum;
    NSCommon::nullable<CMathArgNodesEx<et_m_den>> m_oDen;
    std::vector<CRawElement> m_arrUnknown;
};

// m:func: a function name applied to its argument.
class CFunc : public CSchemaElement<CFunc>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"func";
    static constexpr EElementType kType = et_Logic_Func;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"funcPr", &CFunc::m_oFuncPr);
        v.Child(ENamespace::M, L"fName", &CFunc::m_oFName);
        v.Child(ENamespace::M, L"e", &CFunc::m_oElement);
        v.Unknown(&CFunc::m_arrUnknown);
    }

    NSCommon::nullable<CFuncPr> m_oFuncPr;
    NSCommon::nullable<CMathArgNodesEx<et_m_fName>> m_oFName;
    NSCommon::nullable<CMathE> m_oElement;
    std::vector<CRawElement> m_arrUnknown;
};

// m:limLow and m:limUpp: a base with a limit under or over it.
template <EElementType N, class Properties>
class CMathLimit : public CSchemaElement<CMathLimit<N, Properties>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, Properties::kLocalName, &CMathLimit::m_oPr);
        v.Child(ENamespace::M, L"e", &CMathLimit::m_oElement);
        v.Child(ENamespace::M, L"lim", &CMathLimit::m_oLim);
        v.Unknown(&CMathLimit::m_arrUnknown);
    }

    NSCommon::nullable<Properties> m_oPr;
    NSCommon::nullable<CMathE> m_oElement;
    NSCommon::nullable<CMathArgNodesEx<et_m_lim>> m_oLim;
    std::vector<CRawElement> m_arrUnknown;
};

using CLimLow = CMathLimit<et_Logic_LimLow, CLimLowPr>;
using CLimUpp = CMathLimit<et_Logic_LimUpp, CLimUppPr>;

// m:naryPr: the operator character, where its limits stand and which hide.
class CNaryPr : public CSchemaElement<CNaryPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"naryPr";
    static constexpr EElementType kType = et_Logic_NaryPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"chr", &CNaryPr::m_oChr);
        v.Child(ENamespace::M, L"limLoc", &CNaryPr::m_oLimLoc);
        v.Child(ENamespace::M, L"grow", &CNaryPr::m_oGrow);
        v.Child(ENamespace::M, L"subHide", &CNaryPr::m_oSubHide);
        v.Child(ENamespace::M, L"supHide", &CNaryPr::m_oSupHide);
        v.Child(ENamespace::M, L"ctrlPr", &CNaryPr::m_oCtrlPr);
        v.Unknown(&CNaryPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_chr>> m_oChr;
    NSCommon::nullable<CMathProperty<et_m_limLoc>> m_oLimLoc;
    NSCommon::nullable<CMathProperty<et_m_grow>> m_oGrow;
    NSCommon::nullable<CMathProperty<et_m_subHide>> m_oSubHide;
    NSCommon::nullable<CMathProperty<et_m_supHide>> m_oSupHide;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:nary: an n-ary operator (sum, integral, product) with its limits.
class CNary : public CSchemaElement<CNary>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"nary";
    static constexpr EElementType kType = et_Logic_Nary;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"naryPr", &CNary::m_oNaryPr);
        v.Child(ENamespace::M, L"sub", &CNary::m_oSub);
        v.Child(ENamespace::M, L"sup", &CNary::m_oSup);
        v.Child(ENamespace::M, L"e", &CNary::m_oElement);
        v.Unknown(&CNary::m_arrUnknown);
    }

    NSCommon::nullable<CNaryPr> m_oNaryPr;
    NSCommon::nullable<CMathArgNodesEx<et_m_sub>> m_oSub;
    NSCommon::nullable<CMathArgNodesEx<et_m_sup>> m_oSup;
    NSCommon::nullable<CMathE> m_oElement;
    std::vector<CRawElement> m_arrUnknown;
};

// m:radPr: whether the degree is hidden.
class CRadPr : public CSchemaElement<CRadPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"radPr";
    static constexpr EElementType kType = et_Logic_RadPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"degHide", &CRadPr::m_oDegHide);
        v.Child(ENamespace::M, L"ctrlPr", &CRadPr::m_oCtrlPr);
        v.Unknown(&CRadPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_degHide>> m_oDegHide;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:rad: a radical with its degree.
class CRad : public CSchemaElement<CRad>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"rad";
    static constexpr EElementType kType = et_Logic_Rad;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"radPr", &CRad::m_oRadPr);
        v.Child(ENamespace::M, L"deg", &CRad::m_oDeg);
        v.Child(ENamespace::M, L"e", &CRad::m_oElement);
        v.Unknown(&CRad::m_arrUnknown);
    }

    NSCommon::nullable<CRadPr> m_oRadPr;
    NSCommon::nullable<CMathArgNodesEx<et_m_deg>> m_oDeg;
    NSCommon::nullable<CMathE> m_oElement;
    std::vector<CRawElement> m_arrUnknown;
};

// m:sPre: scripts before the base.
class CSPre : public CSchemaElement<CSPre>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"sPre";
    static constexpr EElementType kType = et_Logic_SPre;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"sPrePr", &CSPre::m_oSPrePr);
        v.Child(ENamespace::M, L"sub", &CSPre::m_oSub);
        v.Child(ENamespace::M, L"sup", &CSPre::m_oSup);
        v.Child(ENamespace::M, L"e", &CSPre::m_oElement);
        v.Unknown(&CSPre::m_arrUnknown);
    }

    NSCommon::nullable<CSPrePr> m_oSPrePr;
    NSCommon::nullable<CMathArgNodesEx<et_m_sub>> m_oSub;
    NSCommon::nullable<CMathArgNodesEx<et_m_sup>> m_oSup;
    NSCommon::nullable<CMathE> m_oElement;
    std::vector<CRawElement> m_arrUnknown;
};

// m:sSub and m:sSup: a base and its one script (S, m:sub or m:sup).
template <EElementType N, class Properties, EElementType S>
class CMathOneScript : public CSchemaElement<CMathOneScript<N, Properties, S>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, Properties::kLocalName, &CMathOneScript::m_oPr);
        v.Child(ENamespace::M, L"e", &CMathOneScript::m_oElement);
        v.Child(ENamespace::M, MathElementLocalName(S), &CMathOneScript::m_oScript);
        v.Unknown(&CMathOneScript::m_arrUnknown);
    }

    NSCommon::nullable<Properties> m_oPr;
    NSCommon::nullable<CMathE> m_oElement;
    NSCommon::nullable<CMathArgNodesEx<S>> m_oScript;
    std::vector<CRawElement> m_arrUnknown;
};

using CSSub = CMathOneScript<et_Logic_SSub, CSSubPr, et_m_sub>;
using CSSup = CMathOneScript<et_Logic_SSup, CSSupPr, et_m_sup>;

// m:sSubSupPr: whether the scripts align.
class CSSubSupPr : public CSchemaElement<CSSubSupPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"sSubSupPr";
    static constexpr EElementType kType = et_Logic_SSubSupPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"alnScr", &CSSubSupPr::m_oAlnScr);
        v.Child(ENamespace::M, L"ctrlPr", &CSSubSupPr::m_oCtrlPr);
        v.Unknown(&CSSubSupPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_alnScr>> m_oAlnScr;
    NSCommon::nullable<CCtrlPr> m_oCtrlPr;
    std::vector<CRawElement> m_arrUnknown;
};

// m:sSubSup: a base with both scripts after it.
class CSSubSup : public CSchemaElement<CSSubSup>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"sSubSup";
    static constexpr EElementType kType = et_Logic_SSubSup;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"sSubSupPr", &CSSubSup::m_oSSubSupPr);
        v.Child(ENamespace::M, L"e", &CSSubSup::m_oElement);
        v.Child(ENamespace::M, L"sub", &CSSubSup::m_oSub);
        v.Child(ENamespace::M, L"sup", &CSSubSup::m_oSup);
        v.Unknown(&CSSubSup::m_arrUnknown);
    }

    NSCommon::nullable<CSSubSupPr> m_oSSubSupPr;
    NSCommon::nullable<CMathE> m_oElement;
    NSCommon::nullable<CMathArgNodesEx<et_m_sub>> m_oSub;
    NSCommon::nullable<CMathArgNodesEx<et_m_sup>> m_oSup;
    std::vector<CRawElement> m_arrUnknown;
};

// m:argPr: the size of an argument, among the argument's children.
class CArgPr : public CSchemaElement<CArgPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"argPr";
    static constexpr EElementType kType = et_Logic_ArgPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"argSz", &CArgPr::m_oArgSz);
        v.Unknown(&CArgPr::m_arrUnknown);
    }

    NSCommon::nullable<CMathProperty<et_m_argSz>> m_oArgSz;
    std::vector<CRawElement> m_arrUnknown;
};

// Every structure and property class with a schema, for code that walks
// them all.
using MathSchemaClasses =
    std::tuple<CAccPr, CBarPr, CBorderBoxPr, CBoxPr, CDelimiterPr, CEqArrPr, CFPr, CGroupChrPr, CMcPr, CMc,
               CMPr, CPhantPr, CNaryPr, CRadPr, CSSubSupPr, CArgPr, CFuncPr, CLimLowPr, CLimUppPr, CSPrePr,
               CSSubPr, CSSupPr, CAcc, CBar, CBorderBox, CBox, CGroupChr, CPhant, CFraction, CFunc, CLimLow,
               CLimUpp, CNary, CRad, CSPre, CSSub, CSSup, CSSubSup>;

} // namespace Logic
} // namespace OOX
