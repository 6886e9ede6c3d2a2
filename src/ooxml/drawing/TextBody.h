#pragma once
// DrawingML text bodies: the body properties (a:bodyPr, and wps:bodyPr of a
// word-processing shape) that place the text in its shape (insets,
// anchoring, columns, vertical text, overflow, warp, autofit, 3-D), and the
// text body (a:txBody) with its list style and paragraphs. Attributes are
// kept only when read and written as read; an attribute that was not read
// takes its schema default when asked for (see the accessors).
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/Scene3D.h"
#include "ooxml/drawing/TextParagraph.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/DrawingTextTypes.h"
#include "ooxml/types/Measures.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kNoAutofit[] = L"noAutofit";
inline constexpr wchar_t kSpAutoFit[] = L"spAutoFit";
inline constexpr wchar_t kBodyPr[] = L"bodyPr";
inline constexpr wchar_t kTxBody[] = L"txBody";
} // namespace DrawingName

using CTextNoAutofit = CEmptyElement<et_Drawing_TextNoAutofit, DrawingName::kNoAutofit>;
using CTextShapeAutofit = CEmptyElement<et_Drawing_TextShapeAutofit, DrawingName::kSpAutoFit>;

// a:normAutofit. Without attributes the text keeps its size (100 %) and its
// line spacing; the element is then written without attributes.
class CTextNormalAutofit : public CSchemaElement<CTextNormalAutofit>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"normAutofit";
    static constexpr EElementType kType = et_Drawing_TextNormalAutofit;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"fontScale", &CTextNormalAutofit::m_oFontScale);
        v.Attribute(ENamespace::None, L"lnSpcReduction", &CTextNormalAutofit::m_oLnSpcReduction);
        v.Unknown(&CTextNormalAutofit::m_arrUnknown);
    }

    // In percent.
    double FontScale() const { return m_oFontScale.IsInit() ? m_oFontScale->GetValue() : 100.0; }
    double LineSpacingReduction() const
    {
        return m_oLnSpcReduction.IsInit() ? m_oLnSpcReduction->GetValue() : 0.0;
    }

    NSCommon::nullable<SimpleTypes::CTextFontScalePercentDecimal> m_oFontScale;
    NSCommon::nullable<SimpleTypes::CTextSpacingPercentDecimal> m_oLnSpcReduction;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The insets an absent attribute stands for, in EMU.
inline constexpr int64_t kDefaultHorizontalInsetEmu = 91440; // 0.1 inch
inline constexpr int64_t kDefaultVerticalInsetEmu = 45720;   // 0.05 inch

// a:bodyPr and wps:bodyPr
template <ENamespace Ns, EElementType Type>
class CTextBodyPropertiesT : public CSchemaElement<CTextBodyPropertiesT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = DrawingName::kBodyPr;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        using C = CTextBodyPropertiesT;
        v.Attribute(ENamespace::None, L"rot", &C::m_oRot);
        v.Attribute(ENamespace::None, L"spcFirstLastPara", &C::m_oSpcFirstLastPara);
        v.Attribute(ENamespace::None, L"vertOverflow", &C::m_oVertOverflow);
        v.Attribute(ENamespace::None, L"horzOverflow", &C::m_oHorzOverflow);
        v.Attribute(ENamespace::None, L"vert", &C::m_oVert);
        v.Attribute(ENamespace::None, L"wrap", &C::m_oWrap);
        v.Attribute(ENamespace::None, L"lIns", &C::m_oLIns);
        v.Attribute(ENamespace::None, L"tIns", &C::m_oTIns);
        v.Attribute(ENamespace::None, L"rIns", &C::m_oRIns);
        v.Attribute(ENamespace::None, L"bIns", &C::m_oBIns);
        v.Attribute(ENamespace::None, L"numCol", &C::m_oNumCol);
        v.Attribute(ENamespace::None, L"spcCol", &C::m_oSpcCol);
        v.Attribute(ENamespace::None, L"rtlCol", &C::m_oRtlCol);
        v.Attribute(ENamespace::None, L"fromWordArt", &C::m_oFromWordArt);
        v.Attribute(ENamespace::None, L"anchor", &C::m_oAnchor);
        v.Attribute(ENamespace::None, L"anchorCtr", &C::m_oAnchorCtr);
        v.Attribute(ENamespace::None, L"forceAA", &C::m_oForceAA);
        v.Attribute(ENamespace::None, L"upright", &C::m_oUpright);
        v.Attribute(ENamespace::None, L"compatLnSpc", &C::m_oCompatLnSpc);
        v.Child(ENamespace::A, L"prstTxWarp", &C::m_oPrstTxWarp);
        v.Child(ENamespace::A, L"noAutofit", &C::m_oNoAutofit);
        v.Child(ENamespace::A, L"normAutofit", &C::m_oNormAutofit);
        v.Child(ENamespace::A, L"spAutoFit", &C::m_oSpAutoFit);
        v.Child(ENamespace::A, L"scene3d", &C::m_oScene3d);
        v.Child(ENamespace::A, L"sp3d", &C::m_oSp3d);
        v.Child(ENamespace::A, L"flatTx", &C::m_oFlatTx);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }

    // The insets in EMU, with the defaults of absent attributes.
    int64_t LeftInsetEmu() const { return InsetEmu(m_oLIns, kDefaultHorizontalInsetEmu); }
    int64_t TopInsetEmu() const { return InsetEmu(m_oTIns, kDefaultVerticalInsetEmu); }
    int64_t RightInsetEmu() const { return InsetEmu(m_oRIns, kDefaultHorizontalInsetEmu); }
    int64_t BottomInsetEmu() const { return InsetEmu(m_oBIns, kDefaultVerticalInsetEmu); }

    NSCommon::nullable<SimpleTypes::CAngle> m_oRot;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oSpcFirstLastPara;
    NSCommon::nullable<SimpleTypes::CTextVertOverflowType> m_oVertOverflow;
    NSCommon::nullable<SimpleTypes::CTextHorzOverflowType> m_oHorzOverflow;
    NSCommon::nullable<SimpleTypes::CTextVerticalType> m_oVert;
    NSCommon::nullable<SimpleTypes::CTextWrappingType> m_oWrap;
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oLIns, m_oTIns, m_oRIns, m_oBIns;
    NSCommon::nullable<SimpleTypes::CTextColumnCount> m_oNumCol;
    NSCommon::nullable<SimpleTypes::CPositiveCoordinate<>> m_oSpcCol;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRtlCol, m_oFromWordArt;
    NSCommon::nullable<SimpleTypes::CTextAnchoringType> m_oAnchor;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oAnchorCtr, m_oForceAA, m_oUpright, m_oCompatLnSpc;
    NSCommon::nullable<CPresetTextShape> m_oPrstTxWarp;
    NSCommon::nullable<CTextNoAutofit> m_oNoAutofit;
    NSCommon::nullable<CTextNormalAutofit> m_oNormAutofit;
    NSCommon::nullable<CTextShapeAutofit> m_oSpAutoFit;
    NSCommon::nullable<CScene3D> m_oScene3d;
    NSCommon::nullable<CShape3D> m_oSp3d;
    NSCommon::nullable<CFlatText> m_oFlatTx;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;

private:
    static int64_t InsetEmu(const NSCommon::nullable<SimpleTypes::CCoordinate>& inset, int64_t fallback)
    {
        return inset.IsInit() ? inset->ToEmu() : fallback;
    }
};

using CTextBodyProperties = CTextBodyPropertiesT<ENamespace::A, et_Drawing_TextBodyProperties>;
using CWpsTextBodyProperties = CTextBodyPropertiesT<ENamespace::Wps, et_wps_bodyPr>;

// a:txBody (and the text bodies of other vocabularies, by their namespace).
template <ENamespace Ns, EElementType Type> class CTextBodyT : public CSchemaElement<CTextBodyT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = DrawingName::kTxBody;
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"bodyPr", &CTextBodyT::m_oBodyPr);
        v.Child(ENamespace::A, L"lstStyle", &CTextBodyT::m_oLstStyle);
        v.Children(ENamespace::A, L"p", &CTextBodyT::m_arrP);
        v.Unknown(&CTextBodyT::m_arrUnknown);
    }
    NSCommon::nullable<CTextBodyProperties> m_oBodyPr;
    NSCommon::nullable<CTextListStyle> m_oLstStyle;
    std::vector<CParagraph> m_arrP;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CTxBody = CTextBodyT<ENamespace::A, et_Drawing_TxBody>;

} // namespace Drawing
} // namespace OOX
