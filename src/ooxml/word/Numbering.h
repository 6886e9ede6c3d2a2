#pragma once
// The numbering part (w:numbering): list definitions (w:abstractNum) with
// their levels (w:lvl), the numbering instances paragraphs refer to (w:num)
// with their level overrides (w:lvlOverride), and picture bullets
// (w:numPicBullet).
//
// Children are written in schema order: picture bullets first, then the
// definitions, the instances and w:numIdMacAtCleanup; inside a level w:start
// comes first and w:pPr, w:rPr last. The pictures of picture bullets are
// kept as their XML (w:drawing, w:pict) and their images are the part's own
// related parts, written back with it.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/ParagraphValues.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/RunProperty.h"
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
    std::wstring ToString() const override
    {
        std::wstring out;
        WriteValue(out, L"w:val", m_sVal);
        WriteValue(out, L"w:null", m_oNull);
        return out;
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
    std::wstring ToString() const override
    {
        std::wstring out;
        WriteValue(out, L"w:legacy", m_oLegacy);
        WriteValue(out, L"w:legacySpace", m_oLegacySpace);
        WriteValue(out, L"w:legacyIndent", m_oLegacyIndent);
        return out;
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
class CLvl : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CLvl)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Numbering_Lvl; }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"ilvl", m_oIlvl);
        f(ENamespace::W, L"tplc", m_oTplc);
        f(ENamespace::W, L"tentative", m_oTentative);
    }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"start", self.m_oStart);
        f(L"numFmt", self.m_oNumFmt);
        f(L"lvlRestart", self.m_oLvlRestart);
        f(L"pStyle", self.m_oPStyle);
        f(L"isLgl", self.m_oIsLgl);
        f(L"suff", self.m_oSuffix);
        f(L"lvlText", self.m_oText);
        f(L"lvlPicBulletId", self.m_oLvlPicBulletId);
        f(L"legacy", self.m_oLegacy);
        f(L"lvlJc", self.m_oLvlJc);
        f(L"pPr", self.m_oPPr);
        f(L"rPr", self.m_oRPr);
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
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

// w:abstractNum
class CAbstractNum : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CAbstractNum)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Numbering_AbstractNum; }

    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"abstractNumId", m_oAbstractNumId); }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"nsid", self.m_oNsid);
        f(L"multiLevelType", self.m_oMultiLevelType);
        f(L"tmpl", self.m_oTmpl);
        f(L"name", self.m_oName);
        f(L"styleLink", self.m_oStyleLink);
        f(L"numStyleLink", self.m_oNumStyleLink);
        f(L"lvl", self.m_arrLvl);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oAbstractNumId;
    WordPart::List<CLvl> m_arrLvl; // document order; neither sorted nor de-duplicated
    NSCommon::nullable<ComplexTypes::Word::CMultiLevelType> m_oMultiLevelType;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oName;
    NSCommon::nullable<CLongHexValue> m_oNsid;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oNumStyleLink;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oStyleLink;
    NSCommon::nullable<CLongHexValue> m_oTmpl;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

// w:lvlOverride
class CNumLvl : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CNumLvl)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Numbering_NumLvl; }

    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"ilvl", m_oIlvl); }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"startOverride", self.m_oStartOverride);
        f(L"lvl", self.m_oLvl);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oIlvl;
    NSCommon::nullable<CLvl> m_oLvl;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oStartOverride;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

// w:num
class CNum : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CNum)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Numbering_Num; }

    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"numId", m_oNumId); }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"abstractNumId", self.m_oAbstractNumId);
        f(L"lvlOverride", self.m_arrLvlOverride);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNumId;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oAbstractNumId;
    WordPart::List<CNumLvl> m_arrLvlOverride;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

// w:numPicBullet. The picture is kept as its XML; its r:embed/r:id name
// relationships of the numbering part.
class CNumPicBullet : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CNumPicBullet)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Numbering_NumPicBullet; }

    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"numPicBulletId", m_oNumPicBulletId); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oNumPicBulletId;
    NSCommon::nullable<Logic::CRawElement> m_oDrawing; // w:drawing
    NSCommon::nullable<Logic::CRawElement> m_oPict;    // w:pict
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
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
    std::wstring toXML() const override;
    void ClearPart() override;

    WordPart::List<Numbering::CNumPicBullet> m_arrNumPicBullet;
    WordPart::List<Numbering::CAbstractNum> m_arrAbstractNum;
    WordPart::List<Numbering::CNum> m_arrNum;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumIdMacAtCleanup;
    std::vector<std::wstring> m_arrUnknown; // root children the model does not know

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
