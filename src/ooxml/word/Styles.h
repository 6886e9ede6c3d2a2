#pragma once
// The styles part (w:styles): document defaults, latent-style settings and
// the style definitions, table styles with their conditional formats.
//
// Children are written in schema order: w:docDefaults, w:latentStyles, then
// the styles; inside a style w:name first and the property sets after the
// flags, inside the defaults w:rPrDefault before w:pPrDefault. Attributes are
// written only when they were read or set: latent-style settings the source
// did not give are not invented.
#include "ooxml/word/SectionComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/TableCellProperties.h"
#include "ooxml/word/TableProperty.h"
#include "ooxml/word/TableRowProperties.h"
#include "ooxml/word/WordPartEnums.h"
#include "ooxml/word/WordPartSupport.h"

#include <map>
#include <string>
#include <vector>

namespace ComplexTypes {
namespace Word {

// w:lsdException
class CLsdException : public CAttributeSet<CLsdException>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CLsdException)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"name", m_sName);
        f(OOX::ENamespace::W, L"locked", m_oLocked);
        f(OOX::ENamespace::W, L"uiPriority", m_oUiPriority);
        f(OOX::ENamespace::W, L"semiHidden", m_oSemiHidden);
        f(OOX::ENamespace::W, L"unhideWhenUsed", m_oUnhideWhenUsed);
        f(OOX::ENamespace::W, L"qFormat", m_oQFormat);
    }
    std::wstring ToString() const override
    {
        std::wstring out;
        WriteValue(out, L"w:name", m_sName);
        WriteValue(out, L"w:locked", m_oLocked);
        WriteValue(out, L"w:uiPriority", m_oUiPriority);
        WriteValue(out, L"w:semiHidden", m_oSemiHidden);
        WriteValue(out, L"w:unhideWhenUsed", m_oUnhideWhenUsed);
        WriteValue(out, L"w:qFormat", m_oQFormat);
        return out;
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLocked;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oQFormat;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oSemiHidden;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oUiPriority;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oUnhideWhenUsed;
};

} // namespace Word
} // namespace ComplexTypes

namespace OOX {
namespace Logic {

// w:tblStylePr: the formatting of one region of a table style.
class CTableStyleProperties : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CTableStyleProperties)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_TableStyleProperties; }

    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"type", m_oType); }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"pPr", self.m_oParagraphProperties);
        f(L"rPr", self.m_oRunProperties);
        f(L"tblPr", self.m_oTableProperties);
        f(L"trPr", self.m_oTableRowProperties);
        f(L"tcPr", self.m_oTableCellProperties);
    }

    NSCommon::nullable<SimpleTypes::CTblStyleOverrideType> m_oType;
    NSCommon::nullable<CParagraphProperty> m_oParagraphProperties;
    NSCommon::nullable<CRunProperty> m_oRunProperties;
    NSCommon::nullable<CTableProperty> m_oTableProperties;
    NSCommon::nullable<CTableCellProperties> m_oTableCellProperties;
    NSCommon::nullable<CTableRowProperties> m_oTableRowProperties;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

} // namespace Logic

// w:style
class CStyle : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CStyle)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Style; }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"type", m_oType);
        f(ENamespace::W, L"styleId", m_sStyleId);
        f(ENamespace::W, L"default", m_oDefault);
        f(ENamespace::W, L"customStyle", m_oCustomStyle);
    }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"name", self.m_oName);
        f(L"aliases", self.m_oAliases);
        f(L"basedOn", self.m_oBasedOn);
        f(L"next", self.m_oNext);
        f(L"link", self.m_oLink);
        f(L"autoRedefine", self.m_oAutoRedefine);
        f(L"hidden", self.m_oHidden);
        f(L"uiPriority", self.m_oUiPriority);
        f(L"semiHidden", self.m_oSemiHidden);
        f(L"unhideWhenUsed", self.m_oUnhideWhenUsed);
        f(L"qFormat", self.m_oQFormat);
        f(L"locked", self.m_oLocked);
        f(L"personal", self.m_oPersonal);
        f(L"personalCompose", self.m_oPersonalCompose);
        f(L"personalReply", self.m_oPersonalReply);
        f(L"rsid", self.m_oRsid);
        f(L"pPr", self.m_oParPr);
        f(L"rPr", self.m_oRunPr);
        f(L"tblPr", self.m_oTblPr);
        f(L"trPr", self.m_oTrPr);
        f(L"tcPr", self.m_oTcPr);
        f(L"tblStylePr", self.m_arrTblStylePr);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oCustomStyle;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDefault;
    NSCommon::nullable_string m_sStyleId;
    NSCommon::nullable<SimpleTypes::CStyleType> m_oType;

    NSCommon::nullable<ComplexTypes::Word::CString_> m_oAliases;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oAutoRedefine;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oBasedOn;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oHidden;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oLink;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oLocked;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oName;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oNext;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oPersonal;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oPersonalCompose;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oPersonalReply;
    NSCommon::nullable<Logic::CParagraphProperty> m_oParPr;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oQFormat;
    NSCommon::nullable<Logic::CRunProperty> m_oRunPr;
    NSCommon::nullable<WordPart::CLongHexValue> m_oRsid;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oSemiHidden;
    NSCommon::nullable<Logic::CTableProperty> m_oTblPr;
    WordPart::List<Logic::CTableStyleProperties> m_arrTblStylePr;
    NSCommon::nullable<Logic::CTableCellProperties> m_oTcPr;
    NSCommon::nullable<Logic::CTableRowProperties> m_oTrPr;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oUiPriority;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oUnhideWhenUsed;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

// w:docDefaults. A wrapper (w:rPrDefault, w:pPrDefault) is written when it
// was read, even empty, or when its properties or kept children are held.
// Children the model does not know, at either level, are kept as XML and
// written after the modelled ones.
class CDocDefaults : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CDocDefaults)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_DocDefaults; }

    NSCommon::nullable<Logic::CParagraphProperty> m_oParPr; // w:pPrDefault/w:pPr
    NSCommon::nullable<Logic::CRunProperty> m_oRunPr;       // w:rPrDefault/w:rPr
    bool m_bRPrDefault = false;                             // w:rPrDefault was read
    bool m_bPPrDefault = false;                             // w:pPrDefault was read
    std::vector<std::wstring> m_arrRPrDefaultUnknown;
    std::vector<std::wstring> m_arrPPrDefaultUnknown;
    std::vector<std::wstring> m_arrUnknown; // children of w:docDefaults itself
};

// w:latentStyles
class CLatentStyles : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CLatentStyles)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_LatentStyles; }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"defLockedState", m_oDefLockedState);
        f(ENamespace::W, L"defUIPriority", m_oDefUiPriority);
        f(ENamespace::W, L"defSemiHidden", m_oDefSemiHidden);
        f(ENamespace::W, L"defUnhideWhenUsed", m_oDefUnhideWhenUsed);
        f(ENamespace::W, L"defQFormat", m_oDefQFormat);
        f(ENamespace::W, L"count", m_oCount);
    }
    template <class Self, class F> static void ForEachChildOf(Self& self, F&& f)
    {
        f(L"lsdException", self.m_arrLsdException);
    }

    // The value in force: the attribute when given, else the schema's default
    // (count 0, priority 99, flags off).
    int32_t Count() const { return m_oCount.IsInit() ? m_oCount->GetValue() : 0; }
    int32_t DefaultUiPriority() const
    {
        return m_oDefUiPriority.IsInit() ? m_oDefUiPriority->GetValue() : 99;
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oCount;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDefLockedState;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDefQFormat;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDefSemiHidden;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oDefUiPriority;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDefUnhideWhenUsed;
    WordPart::List<ComplexTypes::Word::CLsdException> m_arrLsdException;
    std::vector<std::wstring> m_arrUnknown;
    std::vector<WordPart::CKeptAttribute> m_arrUnknownAttributes;
};

namespace Word {

// styles.xml. The name index maps a style's w:name text (empty when w:name
// has no w:val) to its position in the list; two styles of one name leave
// the later one's position. read builds it; RebuildNameIndex brings it in
// step after the list was changed.
class CStyles : public CWordPartFile
{
public:
    CStyles() = default;
    explicit CStyles(const CFilePath& path) { CStyles::read(path); }

    FileType type() const override { return FileTypes::Styles; }
    std::wstring toXML() const override;
    void ClearPart() override;
    void RebuildNameIndex();

    NSCommon::nullable<CDocDefaults> m_oDocDefaults;
    NSCommon::nullable<CLatentStyles> m_oLatentStyles;
    WordPart::List<CStyle> m_arrStyle;
    std::map<std::wstring, std::size_t> m_mapStyleNames;
    std::vector<std::wstring> m_arrUnknown; // root children the model does not know

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
