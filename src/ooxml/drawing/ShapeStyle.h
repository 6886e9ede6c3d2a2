#pragma once
// A shape's references into the theme (a:style, and wps:style and dsp:style
// of word-processing shapes and diagram drawings): its line, fill and effect
// taken from the style matrix by index, its font from the font scheme, each
// with the colour that stands in for the style's placeholder colour.
// References are kept only when read and written as read.
#include "ooxml/drawing/Colors.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/Numbers.h"

#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kLnRef[] = L"lnRef";
inline constexpr wchar_t kFillRef[] = L"fillRef";
inline constexpr wchar_t kEffectRef[] = L"effectRef";
} // namespace DrawingName

// a:lnRef, a:fillRef, a:effectRef: a column of the theme's style matrix.
template <EElementType Type, const wchar_t* Name>
class CStyleMatrixReference : public CSchemaElement<CStyleMatrixReference<Type, Name>>,
                              public CDrawingName<Type, Name>,
                              public CColor
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"idx", &CStyleMatrixReference::m_oIdx);
        ColorChoiceRows<CStyleMatrixReference>(v);
        v.Unknown(&CStyleMatrixReference::m_arrUnknown);
    }
    // 0 (no style) when the attribute is absent.
    int32_t Index() const { return m_oIdx.IsInit() ? m_oIdx->GetValue() : 0; }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oIdx;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CLineStyleReference = CStyleMatrixReference<et_a_lnRef, DrawingName::kLnRef>;
using CFillStyleReference = CStyleMatrixReference<et_a_fillRef, DrawingName::kFillRef>;
using CEffectStyleReference = CStyleMatrixReference<et_a_effectRef, DrawingName::kEffectRef>;

// a:fontRef: the major or minor font of the theme.
class CFontReference : public CSchemaElement<CFontReference>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fontRef";
    static constexpr EElementType kType = et_Drawing_FontReference;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"idx", &CFontReference::m_oIdx);
        ColorChoiceRows<CFontReference>(v);
        v.Unknown(&CFontReference::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CFontCollectionIndex> m_oIdx;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:style, wps:style, dsp:style
template <ENamespace Ns, EElementType Type> class CShapeStyleT : public CSchemaElement<CShapeStyleT<Ns, Type>>
{
public:
    static constexpr ENamespace kNamespace = Ns;
    static constexpr const wchar_t* kLocalName = L"style";
    static constexpr EElementType kType = Type;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"lnRef", &CShapeStyleT::m_oLnRef);
        v.Child(ENamespace::A, L"fillRef", &CShapeStyleT::m_oFillRef);
        v.Child(ENamespace::A, L"effectRef", &CShapeStyleT::m_oEffectRef);
        v.Child(ENamespace::A, L"fontRef", &CShapeStyleT::m_oFontRef);
        v.Unknown(&CShapeStyleT::m_arrUnknown);
    }

    // The font of the font scheme the shape's text takes; "none" without a
    // font reference.
    SimpleTypes::EFontCollectionIndex FontIndex() const
    {
        if (m_oFontRef.IsInit() && m_oFontRef->m_oIdx.IsInit())
            return m_oFontRef->m_oIdx->GetValue();
        return SimpleTypes::fontcollectionindexNone;
    }

    NSCommon::nullable<CLineStyleReference> m_oLnRef;
    NSCommon::nullable<CFillStyleReference> m_oFillRef;
    NSCommon::nullable<CEffectStyleReference> m_oEffectRef;
    NSCommon::nullable<CFontReference> m_oFontRef;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CShapeStyle = CShapeStyleT<ENamespace::A, et_Drawing_ShapeStyle>;
using CWpsShapeStyle = CShapeStyleT<ENamespace::Wps, et_wps_style>;
using CDiagramShapeStyle = CShapeStyleT<ENamespace::Dsp, et_dsp_style>;

} // namespace Drawing
} // namespace OOX
