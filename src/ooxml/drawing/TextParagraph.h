#pragma once
// DrawingML text paragraphs: the paragraph properties (a:pPr and the levels
// of a list style) with spacing, bullets and tab stops; the list style
// (a:lstStyle); fields (a:fld); and the paragraph (a:p), which keeps its
// runs, line breaks and fields (and any child it does not know) in document
// order, with the end-of-paragraph run properties after them.
#include "ooxml/drawing/ElementList.h"
#include "ooxml/drawing/TextRun.h"
#include "ooxml/types/BoundedNumbers.h"
#include "ooxml/types/DrawingShapeEnums.h"
#include "ooxml/types/DrawingTextTypes.h"
#include "ooxml/types/Measures.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// a:spcPct
class CLineSpacingPercent : public CSchemaElement<CLineSpacingPercent>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"spcPct";
    static constexpr EElementType kType = et_Drawing_LineSpacingPercent;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CLineSpacingPercent::m_oVal);
        v.Unknown(&CLineSpacingPercent::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTextSpacingPercentDecimal> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:spcPts (hundredths of a point)
class CLineSpacingPoints : public CSchemaElement<CLineSpacingPoints>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"spcPts";
    static constexpr EElementType kType = et_Drawing_LineSpacingPoints;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CLineSpacingPoints::m_oVal);
        v.Unknown(&CLineSpacingPoints::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTextSpacingPoint> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace DrawingName {
inline constexpr wchar_t kLnSpc[] = L"lnSpc";
inline constexpr wchar_t kSpcBef[] = L"spcBef";
inline constexpr wchar_t kSpcAft[] = L"spcAft";
inline constexpr wchar_t kBuClrTx[] = L"buClrTx";
inline constexpr wchar_t kBuClr[] = L"buClr";
inline constexpr wchar_t kBuSzTx[] = L"buSzTx";
inline constexpr wchar_t kBuFontTx[] = L"buFontTx";
inline constexpr wchar_t kBuNone[] = L"buNone";
inline constexpr wchar_t kPPr[] = L"pPr";
inline constexpr wchar_t kDefPPr[] = L"defPPr";
inline constexpr wchar_t kLvl1pPr[] = L"lvl1pPr";
inline constexpr wchar_t kLvl2pPr[] = L"lvl2pPr";
inline constexpr wchar_t kLvl3pPr[] = L"lvl3pPr";
inline constexpr wchar_t kLvl4pPr[] = L"lvl4pPr";
inline constexpr wchar_t kLvl5pPr[] = L"lvl5pPr";
inline constexpr wchar_t kLvl6pPr[] = L"lvl6pPr";
inline constexpr wchar_t kLvl7pPr[] = L"lvl7pPr";
inline constexpr wchar_t kLvl8pPr[] = L"lvl8pPr";
inline constexpr wchar_t kLvl9pPr[] = L"lvl9pPr";
} // namespace DrawingName

// a:lnSpc, a:spcBef and a:spcAft: a percentage or points.
template <EElementType Type, const wchar_t* Name>
class CLineSpacingT : public CSchemaElement<CLineSpacingT<Type, Name>>, public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"spcPct", &CLineSpacingT::m_oSpcPct);
        v.Child(ENamespace::A, L"spcPts", &CLineSpacingT::m_oSpcPts);
        v.Unknown(&CLineSpacingT::m_arrUnknown);
    }
    NSCommon::nullable<CLineSpacingPercent> m_oSpcPct;
    NSCommon::nullable<CLineSpacingPoints> m_oSpcPts;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CLineSpacing = CLineSpacingT<et_Drawing_LineSpacing, DrawingName::kLnSpc>;
using CSpaceBefore = CLineSpacingT<et_a_spcBef, DrawingName::kSpcBef>;
using CSpaceAfter = CLineSpacingT<et_a_spcAft, DrawingName::kSpcAft>;

// Bullets: colour, size and font follow the text or are given; the bullet
// is none, a number, a character or a picture (kept as its XML).
using CBulletColorFollowText = CEmptyElement<et_Drawing_BulletColorFollowText, DrawingName::kBuClrTx>;
using CBulletColor = CColorHolder<et_a_buClr, DrawingName::kBuClr>;
using CBulletSizeFollowText = CEmptyElement<et_Drawing_BulletSizeFollowText, DrawingName::kBuSzTx>;
using CBulletFontFollowText = CEmptyElement<et_Drawing_BulletFontFollowText, DrawingName::kBuFontTx>;
using CNoBullet = CEmptyElement<et_Drawing_NoBullet, DrawingName::kBuNone>;

// a:buSzPct (thousandths of a percent of the text size)
class CBulletSizePercent : public CSchemaElement<CBulletSizePercent>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"buSzPct";
    static constexpr EElementType kType = et_Drawing_BulletSizePercent;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CBulletSizePercent::m_oVal);
        v.Unknown(&CBulletSizePercent::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CPositivePercentageDecimal> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:buSzPts (hundredths of a point)
class CBulletSizePoints : public CSchemaElement<CBulletSizePoints>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"buSzPts";
    static constexpr EElementType kType = et_Drawing_BulletSizePoints;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CBulletSizePoints::m_oVal);
        v.Unknown(&CBulletSizePoints::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTextFontSize> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:buAutoNum
class CAutonumberBullet : public CSchemaElement<CAutonumberBullet>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"buAutoNum";
    static constexpr EElementType kType = et_Drawing_AutonumberBullet;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CAutonumberBullet::m_oType);
        v.Attribute(ENamespace::None, L"startAt", &CAutonumberBullet::m_oStartAt);
        v.Unknown(&CAutonumberBullet::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CTextAutonumberScheme> m_oType;
    NSCommon::nullable<SimpleTypes::CTextBulletStartAt> m_oStartAt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:buChar
class CCharacterBullet : public CSchemaElement<CCharacterBullet>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"buChar";
    static constexpr EElementType kType = et_Drawing_CharacterBullet;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"char", &CCharacterBullet::m_sChar);
        v.Unknown(&CCharacterBullet::m_arrUnknown);
    }
    NSCommon::nullable_string m_sChar;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:tab
class CTextTabStop : public CSchemaElement<CTextTabStop>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"tab";
    static constexpr EElementType kType = et_Drawing_TextTabStop;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"pos", &CTextTabStop::m_oPos);
        v.Attribute(ENamespace::None, L"algn", &CTextTabStop::m_oAlgn);
        v.Unknown(&CTextTabStop::m_arrUnknown);
    }
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oPos;
    NSCommon::nullable<SimpleTypes::CTextTabAlignType> m_oAlgn;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:tabLst
class CTextTabStopList : public CSchemaElement<CTextTabStopList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"tabLst";
    static constexpr EElementType kType = et_Drawing_TextTabStopList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"tab", &CTextTabStopList::m_arrTab);
        v.Unknown(&CTextTabStopList::m_arrUnknown);
    }
    std::vector<CTextTabStop> m_arrTab;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:pPr, a:defPPr and a:lvl1pPr to a:lvl9pPr
template <EElementType Type, const wchar_t* Name>
class CTextParagraphPropertiesT : public CSchemaElement<CTextParagraphPropertiesT<Type, Name>>,
                                  public CDrawingName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        using C = CTextParagraphPropertiesT;
        v.Attribute(ENamespace::None, L"marL", &C::m_oMarL);
        v.Attribute(ENamespace::None, L"marR", &C::m_oMarR);
        v.Attribute(ENamespace::None, L"lvl", &C::m_oLvl);
        v.Attribute(ENamespace::None, L"indent", &C::m_oIndent);
        v.Attribute(ENamespace::None, L"algn", &C::m_oAlgn);
        v.Attribute(ENamespace::None, L"defTabSz", &C::m_oDefTabSz);
        v.Attribute(ENamespace::None, L"rtl", &C::m_oRtl);
        v.Attribute(ENamespace::None, L"eaLnBrk", &C::m_oEaLnBrk);
        v.Attribute(ENamespace::None, L"fontAlgn", &C::m_oFontAlgn);
        v.Attribute(ENamespace::None, L"latinLnBrk", &C::m_oLatinLnBrk);
        v.Attribute(ENamespace::None, L"hangingPunct", &C::m_oHangingPunct);
        v.Child(ENamespace::A, L"lnSpc", &C::m_oLnSpc);
        v.Child(ENamespace::A, L"spcBef", &C::m_oSpcBef);
        v.Child(ENamespace::A, L"spcAft", &C::m_oSpcAft);
        v.Child(ENamespace::A, L"buClrTx", &C::m_oBuClrTx);
        v.Child(ENamespace::A, L"buClr", &C::m_oBuClr);
        v.Child(ENamespace::A, L"buSzTx", &C::m_oBuSzTx);
        v.Child(ENamespace::A, L"buSzPct", &C::m_oBuSzPct);
        v.Child(ENamespace::A, L"buSzPts", &C::m_oBuSzPts);
        v.Child(ENamespace::A, L"buFontTx", &C::m_oBuFontTx);
        v.Child(ENamespace::A, L"buFont", &C::m_oBuFont);
        v.Child(ENamespace::A, L"buNone", &C::m_oBuNone);
        v.Child(ENamespace::A, L"buAutoNum", &C::m_oBuAutoNum);
        v.Child(ENamespace::A, L"buChar", &C::m_oBuChar);
        v.Child(ENamespace::A, L"buBlip", &C::m_oBuBlip);
        v.Child(ENamespace::A, L"tabLst", &C::m_oTabLst);
        v.Child(ENamespace::A, L"defRPr", &C::m_oDefRPr);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CTextMargin> m_oMarL, m_oMarR;
    NSCommon::nullable<SimpleTypes::CTextIndentLevel> m_oLvl;
    NSCommon::nullable<SimpleTypes::CTextIndent> m_oIndent;
    NSCommon::nullable<SimpleTypes::CTextAlignmentType> m_oAlgn;
    NSCommon::nullable<SimpleTypes::CCoordinate> m_oDefTabSz;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oRtl, m_oEaLnBrk;
    NSCommon::nullable<SimpleTypes::CTextFontAlignType> m_oFontAlgn;
    NSCommon::nullable<SimpleTypes::CXsdBoolean> m_oLatinLnBrk, m_oHangingPunct;
    NSCommon::nullable<CLineSpacing> m_oLnSpc;
    NSCommon::nullable<CSpaceBefore> m_oSpcBef;
    NSCommon::nullable<CSpaceAfter> m_oSpcAft;
    NSCommon::nullable<CBulletColorFollowText> m_oBuClrTx;
    NSCommon::nullable<CBulletColor> m_oBuClr;
    NSCommon::nullable<CBulletSizeFollowText> m_oBuSzTx;
    NSCommon::nullable<CBulletSizePercent> m_oBuSzPct;
    NSCommon::nullable<CBulletSizePoints> m_oBuSzPts;
    NSCommon::nullable<CBulletFontFollowText> m_oBuFontTx;
    NSCommon::nullable<CBulletFont> m_oBuFont;
    NSCommon::nullable<CNoBullet> m_oBuNone;
    NSCommon::nullable<CAutonumberBullet> m_oBuAutoNum;
    NSCommon::nullable<CCharacterBullet> m_oBuChar;
    NSCommon::nullable<Logic::CRawElement> m_oBuBlip;
    NSCommon::nullable<CTextTabStopList> m_oTabLst;
    NSCommon::nullable<CDefaultRunProperty> m_oDefRPr;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

using CParagraphProperty = CTextParagraphPropertiesT<et_a_pPr, DrawingName::kPPr>;
using CDefaultParagraphProperty = CTextParagraphPropertiesT<et_a_defPPr, DrawingName::kDefPPr>;
using CLevel1ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl1pPr, DrawingName::kLvl1pPr>;
using CLevel2ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl2pPr, DrawingName::kLvl2pPr>;
using CLevel3ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl3pPr, DrawingName::kLvl3pPr>;
using CLevel4ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl4pPr, DrawingName::kLvl4pPr>;
using CLevel5ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl5pPr, DrawingName::kLvl5pPr>;
using CLevel6ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl6pPr, DrawingName::kLvl6pPr>;
using CLevel7ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl7pPr, DrawingName::kLvl7pPr>;
using CLevel8ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl8pPr, DrawingName::kLvl8pPr>;
using CLevel9ParagraphProperty = CTextParagraphPropertiesT<et_a_lvl9pPr, DrawingName::kLvl9pPr>;

// a:lstStyle
class CTextListStyle : public CSchemaElement<CTextListStyle>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"lstStyle";
    static constexpr EElementType kType = et_Drawing_TextListStyle;
    template <class V> static void Schema(V& v)
    {
        using C = CTextListStyle;
        v.Child(ENamespace::A, L"defPPr", &C::m_oDefPPr);
        v.Child(ENamespace::A, L"lvl1pPr", &C::m_oLvl1pPr);
        v.Child(ENamespace::A, L"lvl2pPr", &C::m_oLvl2pPr);
        v.Child(ENamespace::A, L"lvl3pPr", &C::m_oLvl3pPr);
        v.Child(ENamespace::A, L"lvl4pPr", &C::m_oLvl4pPr);
        v.Child(ENamespace::A, L"lvl5pPr", &C::m_oLvl5pPr);
        v.Child(ENamespace::A, L"lvl6pPr", &C::m_oLvl6pPr);
        v.Child(ENamespace::A, L"lvl7pPr", &C::m_oLvl7pPr);
        v.Child(ENamespace::A, L"lvl8pPr", &C::m_oLvl8pPr);
        v.Child(ENamespace::A, L"lvl9pPr", &C::m_oLvl9pPr);
        v.Child(ENamespace::A, L"extLst", &C::m_oExtLst);
        v.Unknown(&C::m_arrUnknown);
    }
    NSCommon::nullable<CDefaultParagraphProperty> m_oDefPPr;
    NSCommon::nullable<CLevel1ParagraphProperty> m_oLvl1pPr;
    NSCommon::nullable<CLevel2ParagraphProperty> m_oLvl2pPr;
    NSCommon::nullable<CLevel3ParagraphProperty> m_oLvl3pPr;
    NSCommon::nullable<CLevel4ParagraphProperty> m_oLvl4pPr;
    NSCommon::nullable<CLevel5ParagraphProperty> m_oLvl5pPr;
    NSCommon::nullable<CLevel6ParagraphProperty> m_oLvl6pPr;
    NSCommon::nullable<CLevel7ParagraphProperty> m_oLvl7pPr;
    NSCommon::nullable<CLevel8ParagraphProperty> m_oLvl8pPr;
    NSCommon::nullable<CLevel9ParagraphProperty> m_oLvl9pPr;
    NSCommon::nullable<COfficeArtExtensionList> m_oExtLst;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:fld: a field (slide number, date, ...) with the text last shown.
class CTextField : public CSchemaElement<CTextField>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"fld";
    static constexpr EElementType kType = et_Drawing_TextField;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"id", &CTextField::m_sId);
        v.Attribute(ENamespace::None, L"type", &CTextField::m_sType);
        v.Child(ENamespace::A, L"rPr", &CTextField::m_oRPr);
        v.Child(ENamespace::A, L"pPr", &CTextField::m_oPPr);
        v.Child(ENamespace::A, L"t", &CTextField::m_oT);
        v.Unknown(&CTextField::m_arrUnknown);
    }
    NSCommon::nullable_string m_sId, m_sType;
    NSCommon::nullable<CRunProperty> m_oRPr;
    NSCommon::nullable<CParagraphProperty> m_oPPr;
    NSCommon::nullable<CText> m_oT;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:p. The schema names the two property children; runs, breaks, fields
// and unknown children stand between them in m_arrItems.
class CParagraph : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"p";
    static constexpr EElementType kType = et_Drawing_Paragraph;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::A, L"pPr", &CParagraph::m_oPPr);
        v.Child(ENamespace::A, L"endParaRPr", &CParagraph::m_oEndParaRPr);
    }

    CParagraph() = default;
    CParagraph(const CParagraph& other) : WritingElement() { CopyThroughXml(*this, other); }
    CParagraph(CParagraph&&) noexcept = default;
    CParagraph& operator=(const CParagraph& other)
    {
        CopyThroughXml(*this, other);
        return *this;
    }
    CParagraph& operator=(CParagraph&&) noexcept = default;
    ~CParagraph() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }
    void Clear();

    // The text of the runs, fields and breaks (a break as a line feed).
    std::wstring GetText() const;

    NSCommon::nullable<CParagraphProperty> m_oPPr;
    Logic::ElementList m_arrItems;
    NSCommon::nullable<CEndParagraphRunProperty> m_oEndParaRPr;
};

} // namespace Drawing
} // namespace OOX
