#pragma once
// The DrawingML theme: the theme elements (colour scheme, font scheme with
// its major and minor fonts and their script fonts, format scheme with the
// fill, line, effect and background-fill style lists), the object defaults,
// the extra colour schemes with their colour mappings and the custom
// colours. Every class keeps its attributes as read and its unknown
// children, so a theme read and written comes back as the same XML.
//
// The theme part (OOX::CTheme, ThemePart.h) and the theme-override part hold
// these classes; ThemeColors.h resolves scheme colours and theme fonts
// through them.
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Extensions.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/TextBody.h"
#include "ooxml/drawing/TextRun.h"
#include "ooxml/types/SharedDrawingEnums.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

namespace DrawingName {
inline constexpr wchar_t kDk1[] = L"dk1";
inline constexpr wchar_t kLt1[] = L"lt1";
inline constexpr wchar_t kDk2[] = L"dk2";
inline constexpr wchar_t kLt2[] = L"lt2";
inline constexpr wchar_t kAccent1[] = L"accent1";
inline constexpr wchar_t kAccent2[] = L"accent2";
inline constexpr wchar_t kAccent3[] = L"accent3";
inline constexpr wchar_t kAccent4[] = L"accent4";
inline constexpr wchar_t kAccent5[] = L"accent5";
inline constexpr wchar_t kAccent6[] = L"accent6";
inline constexpr wchar_t kHlink[] = L"hlink";
inline constexpr wchar_t kFolHlink[] = L"folHlink";
inline constexpr wchar_t kMajorFont[] = L"majorFont";
inline constexpr wchar_t kMinorFont[] = L"minorFont";
inline constexpr wchar_t kFillStyleLst[] = L"fillStyleLst";
inline constexpr wchar_t kBgFillStyleLst[] = L"bgFillStyleLst";
inline constexpr wchar_t kClrMap[] = L"clrMap";
inline constexpr wchar_t kOverrideClrMapping[] = L"overrideClrMapping";
inline constexpr wchar_t kSpDef[] = L"spDef";
inline constexpr wchar_t kLnDef[] = L"lnDef";
inline constexpr wchar_t kTxDef[] = L"txDef";
} // namespace DrawingName

// The twelve colour slots of a colour scheme (a:dk1 ... a:folHlink): each
// holds one colour.
template <const wchar_t* Name> using CStyleColor = CColorHolder<et_Drawing_StyleColor, Name>;

// a:clrScheme
class CColorScheme : public CSchemaElement<CColorScheme>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"clrScheme";
    static constexpr EElementType kType = et_Drawing_ColorScheme;
    template <class V> static void Schema(V& v)
    {
        using C = CColorScheme;
        v.Attribute(ENamespace::None, L"name", &C::m_sName);
        v.Child(ENamespace::A, L"dk1", &C::m_oDk1);
        v.Child(ENamespace::A, L"lt1", &C::m_oLt1);
        v.Child(ENamespace::A, L"dk2", &C::m_oDk2);
        v.Child(ENamespace::A, L"lt2", &C::m_oLt2);
        v.Child(ENamespace::A, L"accent1", &C::m_oAccent1);
        v.Child(ENamespace::A, L"accent2", &C::m_oAccent2);
        v.Child(ENamespace::A, L"accent3", &C::m_oAccent3);
        v.Child(ENamespace::A, L"accent4", &C::m_oAccent4);
        v.Child(ENamespace::A, L"accent5", &C::m_oAccent5);
        v.Child(ENamespace::A, L"accent6", &C::m_oAccent6);
        v.Child(ENamespace::A, L"hlink", &C::m_oHlink);
        v.Child(ENamespace::A, L"folHlink", &C::m_oFolHlink);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }

    // The colour of a slot; null when the scheme has none there.
    const CColor* Slot(SimpleTypes::EColorSchemeIndex slot) const;
    CColor* Slot(SimpleTypes::EColorSchemeIndex slot);

    NSCommon::nullable_string m_sName;
    NSCommon::nullable<CStyleColor<DrawingName::kDk1>> m_oDk1;
    NSCommon::nullable<CStyleColor<DrawingName::kLt1>> m_oLt1;
    NSCommon::nullable<CStyleColor<DrawingName::kDk2>> m_oDk2;
    NSCommon::nullable<CStyleColor<DrawingName::kLt2>> m_oLt2;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent1>> m_oAccent1;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent2>> m_oAccent2;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent3>> m_oAccent3;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent4>> m_oAccent4;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent5>> m_oAccent5;
    NSCommon::nullable<CStyleColor<DrawingName::kAccent6>> m_oAccent6;
    NSCommon::nullable<CStyleColor<DrawingName::kHlink>> m_oHlink;
    NSCommon::nullable<CStyleColor<DrawingName::kFolHlink>> m_oFolHlink;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:font: the typeface of one script ("Jpan", "Arab", ...).
class CSupplementalFont : public CSchemaElement<CSupplementalFont>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"font";
    static constexpr EElementType kType = et_Drawing_SupplementalFont;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"script", &CSupplementalFont::m_sScript);
        v.Attribute(ENamespace::None, L"typeface", &CSupplementalFont::m_sTypeface);
        v.Unknown(&CSupplementalFont::m_arrUnknown);
    }
    NSCommon::nullable_string m_sScript;
    NSCommon::nullable_string m_sTypeface;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:majorFont and a:minorFont
template <EElementType Type, const wchar_t* Name>
class CFontCollection : public CSchemaElement<CFontCollection<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CFontCollection;
        v.Child(ENamespace::A, L"latin", &C::m_oLatin);
        v.Child(ENamespace::A, L"ea", &C::m_oEa);
        v.Child(ENamespace::A, L"cs", &C::m_oCs);
        v.Children(ENamespace::A, L"font", &C::m_arrFont);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CLatinFont> m_oLatin;
    NSCommon::nullable<CEastAsianFont> m_oEa;
    NSCommon::nullable<CComplexScriptFont> m_oCs;
    std::vector<CSupplementalFont> m_arrFont;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CMajorFont = CFontCollection<et_a_majorFont, DrawingName::kMajorFont>;
using CMinorFont = CFontCollection<et_a_minorFont, DrawingName::kMinorFont>;

// a:fontScheme
class CFontScheme : public CSchemaElement<CFontScheme>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fontScheme";
    static constexpr EElementType kType = et_Drawing_FontScheme;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"name", &CFontScheme::m_sName);
        v.Child(ENamespace::A, L"majorFont", &CFontScheme::m_oMajorFont);
        v.Child(ENamespace::A, L"minorFont", &CFontScheme::m_oMinorFont);
        v.Child(ENamespace::A, L"extLst", &CFontScheme::m_oExtLst);
        v.Unknown(&CFontScheme::m_arrUnknown);
    }
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<CMajorFont> m_oMajorFont;
    NSCommon::nullable<CMinorFont> m_oMinorFont;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// The fill choice in any order and number, for the two fill style lists.
ChoiceRows FillRows();

// a:fillStyleLst and a:bgFillStyleLst: fills in document order.
template <EElementType Type, const wchar_t* Name>
class CFillStyleListOf : public WritingElement, public CDrawingName<Type, Name>
{
public:
    CFillStyleListOf() = default;
    CFillStyleListOf(const CFillStyleListOf& other) : WritingElement() { CopyThroughXml(*this, other); }
    CFillStyleListOf& operator=(const CFillStyleListOf& other)
    {
        CopyThroughXml(*this, other);
        return *this;
    }
    ~CFillStyleListOf() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        const ChoiceRows fills = FillRows();
        Logic::ForEachChildElement(reader, [&](const XmlName& name) {
            ReadChoice(reader, FindChoice(fills.rows, fills.count, name), m_arrFills);
        });
    }
    std::wstring toXML() const override
    {
        std::wstring children;
        WriteList(children, m_arrFills);
        std::wstring out;
        WriteElement(out, Logic::QualifiedName(ENamespace::A, Name), std::wstring(), children);
        return out;
    }
    EElementType getType() const override { return Type; }
    void Clear() { m_arrFills.clear(); }

    // Fills (and unknown children) in document order.
    Logic::ElementList m_arrFills;
};

using CFillStyleList = CFillStyleListOf<et_Drawing_FillStyleList, DrawingName::kFillStyleLst>;
using CBackgroundFillStyleList =
    CFillStyleListOf<et_Drawing_BackgroundFillStyleList, DrawingName::kBgFillStyleLst>;

// a:lnStyleLst
class CLineStyleList : public CSchemaElement<CLineStyleList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lnStyleLst";
    static constexpr EElementType kType = et_Drawing_LineStyleList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"ln", &CLineStyleList::m_arrLn);
        v.Unknown(&CLineStyleList::m_arrUnknown);
    }
    std::vector<CLineProperties> m_arrLn;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:effectStyle
class CEffectStyleItem : public CSchemaElement<CEffectStyleItem>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"effectStyle";
    static constexpr EElementType kType = et_Drawing_EffectStyleItem;
    template <class V> static void Schema(V& v)
    {
        using C = CEffectStyleItem;
        v.Child(ENamespace::A, L"effectLst", &C::m_oEffectLst);
        v.Child(ENamespace::A, L"effectDag", &C::m_oEffectDag);
        v.Child(ENamespace::A, L"scene3d", &C::m_oScene3d);
        v.Child(ENamespace::A, L"sp3d", &C::m_oSp3d);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CEffectList> m_oEffectLst;
    NSCommon::nullable<CEffectDag> m_oEffectDag;
    NSCommon::nullable<CScene3D> m_oScene3d;
    NSCommon::nullable<CShape3D> m_oSp3d;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:effectStyleLst
class CEffectStyleList : public CSchemaElement<CEffectStyleList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"effectStyleLst";
    static constexpr EElementType kType = et_Drawing_EffectStyleList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"effectStyle", &CEffectStyleList::m_arrEffectStyle);
        v.Unknown(&CEffectStyleList::m_arrUnknown);
    }
    std::vector<CEffectStyleItem> m_arrEffectStyle;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:fmtScheme
class CStyleMatrix : public CSchemaElement<CStyleMatrix>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fmtScheme";
    static constexpr EElementType kType = et_Drawing_StyleMatrix;
    template <class V> static void Schema(V& v)
    {
        using C = CStyleMatrix;
        v.Attribute(ENamespace::None, L"name", &C::m_sName);
        v.Child(ENamespace::A, L"fillStyleLst", &C::m_oFillStyleLst);
        v.Child(ENamespace::A, L"lnStyleLst", &C::m_oLnStyleLst);
        v.Child(ENamespace::A, L"effectStyleLst", &C::m_oEffectStyleLst);
        v.Child(ENamespace::A, L"bgFillStyleLst", &C::m_oBgFillStyleLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<CFillStyleList> m_oFillStyleLst;
    NSCommon::nullable<CLineStyleList> m_oLnStyleLst;
    NSCommon::nullable<CEffectStyleList> m_oEffectStyleLst;
    NSCommon::nullable<CBackgroundFillStyleList> m_oBgFillStyleLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:themeElements
class CBaseStyles : public CSchemaElement<CBaseStyles>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"themeElements";
    static constexpr EElementType kType = et_Drawing_BaseStyles;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"clrScheme", &CBaseStyles::m_oClrScheme);
        v.Child(ENamespace::A, L"fontScheme", &CBaseStyles::m_oFontScheme);
        v.Child(ENamespace::A, L"fmtScheme", &CBaseStyles::m_oFmtScheme);
        v.Child(ENamespace::A, L"extLst", &CBaseStyles::m_oExtLst);
        v.Unknown(&CBaseStyles::m_arrUnknown);
    }
    NSCommon::nullable<CColorScheme> m_oClrScheme;
    NSCommon::nullable<CFontScheme> m_oFontScheme;
    NSCommon::nullable<CStyleMatrix> m_oFmtScheme;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:clrMap and a:overrideClrMapping: the colour slot each role stands for.
template <EElementType Type, const wchar_t* Name>
class CColorMappingOf : public CSchemaElement<CColorMappingOf<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CColorMappingOf;
        v.Attribute(ENamespace::None, L"bg1", &C::m_oBg1);
        v.Attribute(ENamespace::None, L"tx1", &C::m_oTx1);
        v.Attribute(ENamespace::None, L"bg2", &C::m_oBg2);
        v.Attribute(ENamespace::None, L"tx2", &C::m_oTx2);
        v.Attribute(ENamespace::None, L"accent1", &C::m_oAccent1);
        v.Attribute(ENamespace::None, L"accent2", &C::m_oAccent2);
        v.Attribute(ENamespace::None, L"accent3", &C::m_oAccent3);
        v.Attribute(ENamespace::None, L"accent4", &C::m_oAccent4);
        v.Attribute(ENamespace::None, L"accent5", &C::m_oAccent5);
        v.Attribute(ENamespace::None, L"accent6", &C::m_oAccent6);
        v.Attribute(ENamespace::None, L"hlink", &C::m_oHlink);
        v.Attribute(ENamespace::None, L"folHlink", &C::m_oFolHlink);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    using Index = NSCommon::nullable<SimpleTypes::CColorSchemeIndex<>>;
    Index m_oBg1, m_oTx1, m_oBg2, m_oTx2;
    Index m_oAccent1, m_oAccent2, m_oAccent3, m_oAccent4, m_oAccent5, m_oAccent6;
    Index m_oHlink, m_oFolHlink;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CColorMapping = CColorMappingOf<et_a_clrMap, DrawingName::kClrMap>;
using COverrideColorMapping = CColorMappingOf<et_a_overrideClrMapping, DrawingName::kOverrideClrMapping>;

// a:extraClrScheme
class CColorSchemeAndMapping : public CSchemaElement<CColorSchemeAndMapping>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"extraClrScheme";
    static constexpr EElementType kType = et_Drawing_ColorSchemeAndMapping;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"clrScheme", &CColorSchemeAndMapping::m_oClrScheme);
        v.Child(ENamespace::A, L"clrMap", &CColorSchemeAndMapping::m_oClrMap);
        v.Unknown(&CColorSchemeAndMapping::m_arrUnknown);
    }
    NSCommon::nullable<CColorScheme> m_oClrScheme;
    NSCommon::nullable<CColorMapping> m_oClrMap;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:extraClrSchemeLst
class CColorSchemeList : public CSchemaElement<CColorSchemeList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"extraClrSchemeLst";
    static constexpr EElementType kType = et_Drawing_ColorSchemeList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"extraClrScheme", &CColorSchemeList::m_arrExtraClrScheme);
        v.Unknown(&CColorSchemeList::m_arrUnknown);
    }
    std::vector<CColorSchemeAndMapping> m_arrExtraClrScheme;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:custClr: a named colour.
class CCustomColor : public CSchemaElement<CCustomColor>, public CColor
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"custClr";
    static constexpr EElementType kType = et_Drawing_CustomColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"name", &CCustomColor::m_sName);
        ColorChoiceRows<CCustomColor>(v);
        v.Unknown(&CCustomColor::m_arrUnknown);
    }
    NSCommon::nullable_string m_sName;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:custClrLst
class CCustomColorList : public CSchemaElement<CCustomColorList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"custClrLst";
    static constexpr EElementType kType = et_Drawing_CustomColorList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"custClr", &CCustomColorList::m_arrCustClr);
        v.Unknown(&CCustomColorList::m_arrUnknown);
    }
    std::vector<CCustomColor> m_arrCustClr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:spDef, a:lnDef and a:txDef: the shape properties, body properties, list
// style and style that new objects of the kind get. The style (a:style,
// references into the format scheme) is kept as its XML.
template <EElementType Type, const wchar_t* Name>
class CDefaultShapeDefinition : public CSchemaElement<CDefaultShapeDefinition<Type, Name>>,
                                public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CDefaultShapeDefinition;
        v.Child(ENamespace::A, L"spPr", &C::m_oSpPr);
        v.Child(ENamespace::A, L"bodyPr", &C::m_oBodyPr);
        v.Child(ENamespace::A, L"lstStyle", &C::m_oLstStyle);
        v.Child(ENamespace::A, L"style", &C::m_oStyle);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CShapeProperties> m_oSpPr;
    NSCommon::nullable<CTextBodyProperties> m_oBodyPr;
    NSCommon::nullable<CTextListStyle> m_oLstStyle;
    NSCommon::nullable<Logic::CRawElement> m_oStyle;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CShapeDefault = CDefaultShapeDefinition<et_a_spDef, DrawingName::kSpDef>;
using CLineDefault = CDefaultShapeDefinition<et_a_lnDef, DrawingName::kLnDef>;
using CTextDefault = CDefaultShapeDefinition<et_a_txDef, DrawingName::kTxDef>;

// a:objectDefaults
class CObjectStyleDefaults : public CSchemaElement<CObjectStyleDefaults>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"objectDefaults";
    static constexpr EElementType kType = et_Drawing_ObjectStyleDefaults;
    template <class V> static void Schema(V& v)
    {
        using C = CObjectStyleDefaults;
        v.Child(ENamespace::A, L"spDef", &C::m_oSpDef);
        v.Child(ENamespace::A, L"lnDef", &C::m_oLnDef);
        v.Child(ENamespace::A, L"txDef", &C::m_oTxDef);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CShapeDefault> m_oSpDef;
    NSCommon::nullable<CLineDefault> m_oLnDef;
    NSCommon::nullable<CTextDefault> m_oTxDef;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
