#pragma once
// The styles part (w:styles): document defaults, latent-style settings and
// the style definitions, table styles with their conditional formats.
//
// Children are written in schema order: w:docDefaults, w:latentStyles, then
// the styles; inside a style w:name first and the property sets after the
// flags, inside the defaults w:rPrDefault before w:pPrDefault. Attributes are
// written only when they were read or set: latent-style settings the source
// did not give are not invented.
#include "ooxml/types/ElementType.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/SectionComplexTypes.h"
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
class CTableStyleProperties : public WordPart::CPartElement<CTableStyleProperties>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"tblStylePr";
    static constexpr EElementType kType = et_Logic_TableStyleProperties;

    template <class V> static void Schema(V& v)
    {
        using C = CTableStyleProperties;
        v.Attribute(ENamespace::W, L"type", &C::m_oType);
        v.Child(ENamespace::W, L"pPr", &C::m_oParagraphProperties);
        v.Child(ENamespace::W, L"rPr", &C::m_oRunProperties);
        v.Child(ENamespace::W, L"tblPr", &C::m_oTableProperties);
        v.Child(ENamespace::W, L"trPr", &C::m_oTableRowProperties);
        v.Child(ENamespace::W, L"tcPr", &C::m_oTableCellProperties);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CTblStyleOverrideType> m_oType;
    NSCommon::nullable<CParagraphProperty> m_oParagraphProperties;
    NSCommon::nullable<CRunProperty> m_oRunProperties;
    NSCommon::nullable<CTableProperty> m_oTableProperties;
    NSCommon::nullable<CTableCellProperties> m_oTableCellProperties;
    NSCommon::nullable<CTableRowProperties> m_oTableRowProperties;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic

// w:style
class CStyle : public WordPart::CPartElement<CStyle>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"style";
    static constexpr EElementType kType = et_Style;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"type", &CStyle::m_oType);
        v.Attribute(ENamespace::W, L"styleId", &CStyle::m_sStyleId);
        v.Attribute(ENamespace::W, L"default", &CStyle::m_oDefault);
        v.Attribute(ENamespace::W, L"customStyle", &CStyle::m_oCustomStyle);
        v.Child(ENamespace::W, L"name", &CStyle::m_oName);
        v.Child(ENamespace::W, L"aliases", &CStyle::m_oAliases);
        v.Child(ENamespace::W, L"basedOn", &CStyle::m_oBasedOn);
        v.Child(ENamespace::W, L"next", &CStyle::m_oNext);
        v.Child(ENamespace::W, L"link", &CStyle::m_oLink);
        v.Child(ENamespace::W, L"autoRedefine", &CStyle::m_oAutoRedefine);
        v.Child(ENamespace::W, L"hidden", &CStyle::m_oHidden);
        v.Child(ENamespace::W, L"uiPriority", &CStyle::m_oUiPriority);
        v.Child(ENamespace::W, L"semiHidden", &CStyle::m_oSemiHidden);
        v.Child(ENamespace::W, L"unhideWhenUsed", &CStyle::m_oUnhideWhenUsed);
        v.Child(ENamespace::W, L"qFormat", &CStyle::m_oQFormat);
        v.Child(ENamespace::W, L"locked", &CStyle::m_oLocked);
        v.Child(ENamespace::W, L"personal", &CStyle::m_oPersonal);
        v.Child(ENamespace::W, L"personalCompose", &CStyle::m_oPersonalCompose);
        v.Child(ENamespace::W, L"personalReply", &CStyle::m_oPersonalReply);
        v.Child(ENamespace::W, L"rsid", &CStyle::m_oRsid);
        v.Child(ENamespace::W, L"pPr", &CStyle::m_oParPr);
        v.Child(ENamespace::W, L"rPr", &CStyle::m_oRunPr);
        v.Child(ENamespace::W, L"tblPr", &CStyle::m_oTblPr);
        v.Child(ENamespace::W, L"trPr", &CStyle::m_oTrPr);
        v.Child(ENamespace::W, L"tcPr", &CStyle::m_oTcPr);
        v.Children(ENamespace::W, L"tblStylePr", &CStyle::m_arrTblStylePr);
        v.Unknown(&CStyle::m_arrUnknown);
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
    std::vector<Logic::CTableStyleProperties> m_arrTblStylePr;
    NSCommon::nullable<Logic::CTableCellProperties> m_oTcPr;
    NSCommon::nullable<Logic::CTableRowProperties> m_oTrPr;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oUiPriority;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oUnhideWhenUsed;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:rPrDefault and w:pPrDefault: the run and paragraph properties of the
// document defaults. A wrapper that was read is written back, even empty.
class CRPrDefault
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"rPr", &CRPrDefault::m_oRunPr);
        v.Unknown(&CRPrDefault::m_arrUnknown);
    }

    NSCommon::nullable<Logic::CRunProperty> m_oRunPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

class CPPrDefault
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"pPr", &CPPrDefault::m_oParPr);
        v.Unknown(&CPPrDefault::m_arrUnknown);
    }

    NSCommon::nullable<Logic::CParagraphProperty> m_oParPr;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:docDefaults
class CDocDefaults : public CSchemaElement<CDocDefaults>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"docDefaults";
    static constexpr EElementType kType = et_DocDefaults;

    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"rPrDefault", &CDocDefaults::m_oRPrDefault);
        v.Child(ENamespace::W, L"pPrDefault", &CDocDefaults::m_oPPrDefault);
        v.Unknown(&CDocDefaults::m_arrUnknown);
    }

    NSCommon::nullable<CRPrDefault> m_oRPrDefault;
    NSCommon::nullable<CPPrDefault> m_oPPrDefault;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:latentStyles
class CLatentStyles : public WordPart::CPartElement<CLatentStyles>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"latentStyles";
    static constexpr EElementType kType = et_LatentStyles;

    template <class V> static void Schema(V& v)
    {
        using C = CLatentStyles;
        v.Attribute(ENamespace::W, L"defLockedState", &C::m_oDefLockedState);
        v.Attribute(ENamespace::W, L"defUIPriority", &C::m_oDefUiPriority);
        v.Attribute(ENamespace::W, L"defSemiHidden", &C::m_oDefSemiHidden);
        v.Attribute(ENamespace::W, L"defUnhideWhenUsed", &C::m_oDefUnhideWhenUsed);
        v.Attribute(ENamespace::W, L"defQFormat", &C::m_oDefQFormat);
        v.Attribute(ENamespace::W, L"count", &C::m_oCount);
        v.Children(ENamespace::W, L"lsdException", &C::m_arrLsdException);
        v.Unknown(&C::m_arrUnknown);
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
    std::vector<ComplexTypes::Word::CLsdException> m_arrLsdException;
    std::vector<Logic::CRawElement> m_arrUnknown;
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
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;
    void RebuildNameIndex();

    // The children of the root.
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"docDefaults", &CStyles::m_oDocDefaults);
        v.Child(ENamespace::W, L"latentStyles", &CStyles::m_oLatentStyles);
        v.Children(ENamespace::W, L"style", &CStyles::m_arrStyle);
        v.Unknown(&CStyles::m_arrUnknown);
    }

    NSCommon::nullable<CDocDefaults> m_oDocDefaults;
    NSCommon::nullable<CLatentStyles> m_oLatentStyles;
    WordPart::List<CStyle> m_arrStyle;
    std::map<std::wstring, std::size_t> m_mapStyleNames;
    std::vector<Logic::CRawElement> m_arrUnknown; // root children the model does not know

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
