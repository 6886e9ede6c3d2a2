#pragma once
// The numbering part (w:numbering): list definitions (w:abstractNum) with
// their levels (w:lvl), the numbering instances paragraphs refer to (w:num)
// with their level overrides (w:lvlOverride), and picture bullets
// (w:numPicBullet).
//
// Children are written in schema order: picture bullets first, then the
// definitions, the instances and w:numIdMacAtCleanup; inside a level w:start
// comes first and w:pPr, w:rPr last. A picture bullet drawn in DrawingML
// (w:drawing) is modelled, one in VML (w:pict) kept as its XML; their images
// are the part's own related parts, written back with it.
#include "ooxml/types/ElementType.h"
#include "ooxml/word/Drawing.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/ParagraphValues.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/word/WordPartEnums.h"
#include "ooxml/word/WordPartSupport.h"

#include <string>
#include <vector>

namespace ComplexTypes {
namespace Word {

class CLevelSuffix : public CValAttribute<SimpleTypes::CLevelSuffix>
{
public:
    using CValAttribute::CValAttribute;
};
class CMultiLevelType : public CValAttribute<SimpleTypes::CMultiLevelType>
{
public:
    using CValAttribute::CValAttribute;
};

// w:lvlText: the label pattern ("%1.%2.") as plain text; w:null marks an
// empty label.
class CLevelText : public CAttributeSet<CLevelText>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CLevelText)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"val", m_sVal);
        f(OOX::ENamespace::W, L"null", m_oNull);
    }

    NSCommon::nullable_string m_sVal;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oNull;
};

// w:legacy
class CLvlLegacy : public CAttributeSet<CLvlLegacy>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CLvlLegacy)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"legacy", m_oLegacy);
        f(OOX::ENamespace::W, L"legacySpace", m_oLegacySpace);
        f(OOX::ENamespace::W, L"legacyIndent", m_oLegacyIndent);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLegacy;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLegacySpace;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oLegacyIndent;
};

} // namespace Word
} // namespace ComplexTypes

namespace OOX {
namespace Numbering {

using WordPart::CLongHexValue;

// w:lvl
class CLvl : public WordPart::CPartElement<CLvl>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"lvl";
    static constexpr EElementType kType = et_Numbering_Lvl;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"ilvl", &CLvl::m_oIlvl);
        v.Attribute(ENamespace::W, L"tplc", &CLvl::m_oTplc);
        v.Attribute(ENamespace::W, L"tentative", &CLvl::m_oTentative);
        v.Child(ENamespace::W, L"start", &CLvl::m_oStart);
        v.Child(ENamespace::W, L"numFmt", &CLvl::m_oNumFmt);
        v.Child(ENamespace::W, L"lvlRestart", &CLvl::m_oLvlRestart);
        v.Child(ENamespace::W, L"pStyle", &CLvl::m_oPStyle);
        v.Child(ENamespace::W, L"isLgl", &CLvl::m_oIsLgl);
        v.Child(ENamespace::W, L"suff", &CLvl::m_oSuffix);
        v.Child(ENamespace::W, L"lvlText", &CLvl::m_oText);
        v.Child(ENamespace::W, L"lvlPicBulletId", &CLvl::m_oLvlPicBulletId);
        v.Child(ENamespace::W, L"legacy", &CLvl::m_oLegacy);
        v.Child(ENamespace::W, L"lvlJc", &CLvl::m_oLvlJc);
        v.Child(ENamespace::W, L"pPr", &CLvl::m_oPPr);
        v.Child(ENamespace::W, L"rPr", &CLvl::m_oRPr);
        v.Unknown(&CLvl::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oIlvl;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oTentative;
    NSCommon::nullable<WordPart::CLongHex> m_oTplc;

    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oIsLgl;
    NSCommon::nullable<ComplexTypes::Word::CLvlLegacy> m_oLegacy;
    NSCommon::nullable<ComplexTypes::Word::CJc> m_oLvlJc;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLvlPicBulletId;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLvlRestart;
    NSCommon::nullable<ComplexTypes::Word::CLevelText> m_oText;
    NSCommon::nullable<ComplexTypes::Word::CNumFmt> m_oNumFmt;
    NSCommon::nullable<Logic::CParagraphProperty> m_oPPr;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oPStyle;
    NSCommon::nullable<Logic::CRunProperty> m_oRPr;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oStart;
    NSCommon::nullable<ComplexTypes::Word::CLevelSuffix> m_oSuffix;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:abstractNum
class CAbstractNum : public WordPart::CPartElement<CAbstractNum>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"abstractNum";
    static constexpr EElementType kType = et_Numbering_AbstractNum;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"abstractNumId", &CAbstractNum::m_oAbstractNumId);
        v.Child(ENamespace::W, L"nsid", &CAbstractNum::m_oNsid);
        v.Child(ENamespace::W, L"multiLevelType", &CAbstractNum::m_oMultiLevelType);
        v.Child(ENamespace::W, L"tmpl", &CAbstractNum::m_oTmpl);
        v.Child(ENamespace::W, L"name", &CAbstractNum::m_oName);
        v.Child(ENamespace::W, L"styleLink", &CAbstractNum::m_oStyleLink);
        v.Child(ENamespace::W, L"numStyleLink", &CAbstractNum::m_oNumStyleLink);
        v.Children(ENamespace::W, L"lvl", &CAbstractNum::m_arrLvl);
        v.Unknown(&CAbstractNum::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oAbstractNumId;
    WordPart::List<CLvl> m_arrLvl; // document order; neither sorted nor de-duplicated
    NSCommon::nullable<ComplexTypes::Word::CMultiLevelType> m_oMultiLevelType;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oName;
    NSCommon::nullable<CLongHexValue> m_oNsid;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oNumStyleLink;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oStyleLink;
    NSCommon::nullable<CLongHexValue> m_oTmpl;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:lvlOverride
class CNumLvl : public WordPart::CPartElement<CNumLvl>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"lvlOverride";
    static constexpr EElementType kType = et_Numbering_NumLvl;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"ilvl", &CNumLvl::m_oIlvl);
        v.Child(ENamespace::W, L"startOverride", &CNumLvl::m_oStartOverride);
        v.Child(ENamespace::W, L"lvl", &CNumLvl::m_oLvl);
        v.Unknown(&CNumLvl::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oIlvl;
    NSCommon::nullable<CLvl> m_oLvl;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oStartOverride;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:num
class CNum : public WordPart::CPartElement<CNum>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"num";
    static constexpr EElementType kType = et_Numbering_Num;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"numId", &CNum::m_oNumId);
        v.Child(ENamespace::W, L"abstractNumId", &CNum::m_oAbstractNumId);
        v.Children(ENamespace::W, L"lvlOverride", &CNum::m_arrLvlOverride);
        v.Unknown(&CNum::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNumId;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oAbstractNumId;
    WordPart::List<CNumLvl> m_arrLvlOverride;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:numPicBullet. The picture is kept as its XML; its r:embed/r:id name
// relationships of the numbering part. The schema allows one picture; both
// are written when both were read, so nothing is lost (w:pict first, as in
// the schema's choice).
class CNumPicBullet : public WordPart::CPartElement<CNumPicBullet>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"numPicBullet";
    static constexpr EElementType kType = et_Numbering_NumPicBullet;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"numPicBulletId", &CNumPicBullet::m_oNumPicBulletId);
        v.Child(ENamespace::W, L"pict", &CNumPicBullet::m_oPict);
        v.Child(ENamespace::W, L"drawing", &CNumPicBullet::m_oDrawing);
        v.Unknown(&CNumPicBullet::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNumPicBulletId;
    NSCommon::nullable<Logic::CDrawing> m_oDrawing; // w:drawing
    NSCommon::nullable<Logic::CRawElement> m_oPict; // w:pict
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Numbering
} // namespace OOX

namespace OOX {
namespace Word {

// numbering.xml. The part's own relationships (the images of picture
// bullets) are loaded and written back with it.
class CNumbering : public CWordPartFile
{
public:
    CNumbering() = default;
    explicit CNumbering(const CFilePath& path) { CNumbering::read(path); }

    FileType type() const override { return FileTypes::Numbering; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    // The children of the root.
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"numPicBullet", &CNumbering::m_arrNumPicBullet);
        v.Children(ENamespace::W, L"abstractNum", &CNumbering::m_arrAbstractNum);
        v.Children(ENamespace::W, L"num", &CNumbering::m_arrNum);
        v.Child(ENamespace::W, L"numIdMacAtCleanup", &CNumbering::m_oNumIdMacAtCleanup);
        v.Unknown(&CNumbering::m_arrUnknown);
    }

    WordPart::List<Numbering::CNumPicBullet> m_arrNumPicBullet;
    WordPart::List<Numbering::CAbstractNum> m_arrAbstractNum;
    WordPart::List<Numbering::CNum> m_arrNum;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumIdMacAtCleanup;
    std::vector<Logic::CRawElement> m_arrUnknown; // root children the model does not know

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
