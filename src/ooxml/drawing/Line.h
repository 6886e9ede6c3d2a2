#pragma once
// a:ln, the outline of a shape or of text: width, cap, compound and pen
// alignment; a fill; a preset or custom dash; a join; the two line ends and
// an extension list, in schema order. A line that holds children of two
// kinds of one group (two fills, two joins) keeps and writes both, as read.
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/DrawingSceneEnums.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// a:ds: a dash and the space after it, in percent of the line width.
class CDashStop : public CSchemaElement<CDashStop>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ds";
    static constexpr EElementType kType = et_Drawing_DashStop;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"d", &CDashStop::m_oD);
        v.Attribute(ENamespace::None, L"sp", &CDashStop::m_oSp);
        v.Unknown(&CDashStop::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositivePercentageDecimal> m_oD, m_oSp;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:custDash
class CDashStopList : public CSchemaElement<CDashStopList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"custDash";
    static constexpr EElementType kType = et_Drawing_DashStopList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"ds", &CDashStopList::m_arrDs);
        v.Unknown(&CDashStopList::m_arrUnknown);
    }
    std::vector<CDashStop> m_arrDs;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:prstDash
class CPresetLineDashProperties : public CSchemaElement<CPresetLineDashProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"prstDash";
    static constexpr EElementType kType = et_Drawing_PresetLineDashProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CPresetLineDashProperties::m_oVal);
        v.Unknown(&CPresetLineDashProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPresetLineDashVal> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:miter
class CLineJoinMiterProperties : public CSchemaElement<CLineJoinMiterProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"miter";
    static constexpr EElementType kType = et_Drawing_LineJoinMiterProperties;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"lim", &CLineJoinMiterProperties::m_oLim);
        v.Unknown(&CLineJoinMiterProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositivePercentageDecimal> m_oLim;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kRound[] = L"round";
inline constexpr wchar_t kBevel[] = L"bevel";
inline constexpr wchar_t kHeadEnd[] = L"headEnd";
inline constexpr wchar_t kTailEnd[] = L"tailEnd";
} // namespace DrawingName

using CLineJoinRound = CEmptyElement<et_Drawing_LineJoinRound, DrawingName::kRound>;
using CLineJoinBevel = CEmptyElement<et_Drawing_LineJoinBevel, DrawingName::kBevel>;

// a:headEnd and a:tailEnd
template <EElementType Type, const wchar_t* Name>
class CLineEndProperties : public CSchemaElement<CLineEndProperties<Type, Name>>,
                           public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CLineEndProperties::m_oType);
        v.Attribute(ENamespace::None, L"w", &CLineEndProperties::m_oW);
        v.Attribute(ENamespace::None, L"len", &CLineEndProperties::m_oLen);
        v.Unknown(&CLineEndProperties::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CLineEndType> m_oType;
    NSCommon::nullable<SimpleTypes::CLineEndWidth> m_oW;
    NSCommon::nullable<SimpleTypes::CLineEndLength> m_oLen;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CHeadEnd = CLineEndProperties<et_a_headEnd, DrawingName::kHeadEnd>;
using CTailEnd = CLineEndProperties<et_a_tailEnd, DrawingName::kTailEnd>;

// a:ln
class CLineProperties : public CSchemaElement<CLineProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ln";
    static constexpr EElementType kType = et_a_ln;
    template <class V> static void Schema(V& v)
    {
        using C = CLineProperties;
        v.Attribute(ENamespace::None, L"w", &C::m_oW);
        v.Attribute(ENamespace::None, L"cap", &C::m_oCap);
        v.Attribute(ENamespace::None, L"cmpd", &C::m_oCmpd);
        v.Attribute(ENamespace::None, L"algn", &C::m_oAlgn);
        v.Child(ENamespace::A, L"noFill", &C::m_oNoFill);
        v.Child(ENamespace::A, L"solidFill", &C::m_oSolidFill);
        v.Child(ENamespace::A, L"gradFill", &C::m_oGradFill);
        v.Child(ENamespace::A, L"pattFill", &C::m_oPattFill);
        v.Child(ENamespace::A, L"prstDash", &C::m_oPrstDash);
        v.Child(ENamespace::A, L"custDash", &C::m_oCustDash);
        v.Child(ENamespace::A, L"round", &C::m_oRound);
        v.Child(ENamespace::A, L"bevel", &C::m_oBevel);
        v.Child(ENamespace::A, L"miter", &C::m_oMiter);
        v.Child(ENamespace::A, L"headEnd", &C::m_oHeadEnd);
        v.Child(ENamespace::A, L"tailEnd", &C::m_oTailEnd);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CLineWidth> m_oW;
    NSCommon::nullable<SimpleTypes::CLineCap> m_oCap;
    NSCommon::nullable<SimpleTypes::CCompoundLine> m_oCmpd;
    NSCommon::nullable<SimpleTypes::CPenAlignment> m_oAlgn;
    NSCommon::nullable<CNoFillProperties> m_oNoFill;
    NSCommon::nullable<CSolidColorFillProperties> m_oSolidFill;
    NSCommon::nullable<CGradientFillProperties> m_oGradFill;
    NSCommon::nullable<CPatternFillProperties> m_oPattFill;
    NSCommon::nullable<CPresetLineDashProperties> m_oPrstDash;
    NSCommon::nullable<CDashStopList> m_oCustDash;
    NSCommon::nullable<CLineJoinRound> m_oRound;
    NSCommon::nullable<CLineJoinBevel> m_oBevel;
    NSCommon::nullable<CLineJoinMiterProperties> m_oMiter;
    NSCommon::nullable<CHeadEnd> m_oHeadEnd;
    NSCommon::nullable<CTailEnd> m_oTailEnd;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
