#pragma once
// The settings of settings.xml that are elements of their own: protection,
// view and zoom, proofing state, style-pane options, revision view,
// compatibility options, document variables, revision identifiers, note
// properties, colour-scheme mapping, captions, smart-tag types and East Asian
// line-breaking rules, with the keeper of children the model leaves as XML
// (shape defaults, math settings, the schema library, extension elements).
//
// Attributes whose values are enumerations of settings (view kinds, zoom
// kinds, protection kinds, hash algorithm names, colour-scheme indexes, ...)
// are held as the text read: they are written back as they came, and a value
// this model does not know is not replaced by an invented one.
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/Measures.h"
#include "common/Nullable.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SectionTypes.h"
#include "ooxml/types/WritingElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace OOX {

// An element kept as its XML text and written back unchanged: children a
// part does not model. Prefixes it uses that were declared on the part's root
// stay declared there (see CRootNamespaces).
class CKeptElement : public WritingElement
{
public:
    CKeptElement() = default;
    explicit CKeptElement(XmlUtils::CXmlLiteReader& reader) { CKeptElement::fromXML(reader); }
    explicit CKeptElement(const XmlUtils::CXmlNode& node) { CKeptElement::fromXML(node); }
    CKeptElement(const CKeptElement&) = default;
    CKeptElement& operator=(const CKeptElement&) = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override { return m_sXml; }

    XmlName m_oName;
    std::wstring m_sXml;
};

// Writes " p:name="value"" for every set member of an object that lists its
// attributes with ForEachMember (a text member is written as it is, any
// other through its ToString).
std::wstring QualifiedAttributeName(ENamespace ns, std::wstring_view local);
inline std::wstring AttributeValueText(const std::wstring& value)
{
    return value;
}
template <class T> std::wstring AttributeValueText(const T& value)
{
    return value.ToString();
}
template <class T> void WriteListedAttributes(std::wstring& out, const T& object)
{
    const_cast<T&>(object).ForEachMember([&out](ENamespace ns, const wchar_t* local, const auto& member) {
        if (member.IsInit())
            WriteAttributeAfterBlank(out, QualifiedAttributeName(ns, local), AttributeValueText(*member));
    });
}

// Passes over the rest of the element the reader stands on.
void SkipRestOfElement(XmlUtils::CXmlLiteReader& reader);

namespace Settings {

// The base of the elements that hold attributes only. Derived lists its
// attributes with ForEachMember and names its element with ElementName.
template <class Derived, int TypeCode> class CAttributeElement : public WritingElement
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        ComplexTypes::ReadReaderAttributes(reader, static_cast<Derived&>(*this));
        SkipRestOfElement(reader);
    }
    void fromXML(const XmlUtils::CXmlNode& node) override
    {
        ComplexTypes::ReadNodeAttributes(node, static_cast<Derived&>(*this));
    }
    std::wstring toXML() const override
    {
        std::wstring out = L"<";
        out += static_cast<const Derived&>(*this).ElementName();
        WriteListedAttributes(out, static_cast<const Derived&>(*this));
        out += L"/>";
        return out;
    }
    EElementType getType() const override { return ElementTypeCode(TypeCode); }
};

#define DORVEX_SETTINGS_CONSTRUCTORS(Class)                                                                  \
    Class() = default;                                                                                       \
    explicit Class(XmlUtils::CXmlLiteReader& reader)                                                         \
    {                                                                                                        \
        this->fromXML(reader);                                                                               \
    }                                                                                                        \
    explicit Class(const XmlUtils::CXmlNode& node)                                                           \
    {                                                                                                        \
        this->fromXML(node);                                                                                 \
    }

using COnOffValue = NSCommon::nullable<SimpleTypes::COnOff<>>;

// w:writeProtection
class CWriteProtection : public CAttributeElement<CWriteProtection, et_Settings_WriteProtection>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CWriteProtection)
    std::wstring ElementName() const { return L"w:writeProtection"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"recommended", m_oRecommended);
        f(ENamespace::W, L"algorithmName", m_sAlgorithmName);
        f(ENamespace::W, L"hashValue", m_sHashValue);
        f(ENamespace::W, L"saltValue", m_sSaltValue);
        f(ENamespace::W, L"spinCount", m_oSpinCount);
        // The legacy hash attributes of older producers.
        f(ENamespace::W, L"cryptProviderType", m_sCryptProviderType);
        f(ENamespace::W, L"cryptAlgorithmClass", m_sCryptAlgorithmClass);
        f(ENamespace::W, L"cryptAlgorithmType", m_sCryptAlgorithmType);
        f(ENamespace::W, L"cryptAlgorithmSid", m_sCryptAlgorithmSid);
        f(ENamespace::W, L"cryptSpinCount", m_sCryptSpinCount);
        f(ENamespace::W, L"hash", m_sHash);
        f(ENamespace::W, L"salt", m_sSalt);
    }

    COnOffValue m_oRecommended;
    NSCommon::nullable_string m_sAlgorithmName;
    NSCommon::nullable_string m_sHashValue;
    NSCommon::nullable_string m_sSaltValue;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oSpinCount;
    NSCommon::nullable_string m_sCryptProviderType;
    NSCommon::nullable_string m_sCryptAlgorithmClass;
    NSCommon::nullable_string m_sCryptAlgorithmType;
    NSCommon::nullable_string m_sCryptAlgorithmSid;
    NSCommon::nullable_string m_sCryptSpinCount;
    NSCommon::nullable_string m_sHash;
    NSCommon::nullable_string m_sSalt;
};

// w:documentProtection
class CDocProtect : public CAttributeElement<CDocProtect, et_Settings_DocProtect>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CDocProtect)
    std::wstring ElementName() const { return L"w:documentProtection"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"edit", m_sEdit);
        f(ENamespace::W, L"formatting", m_oFormatting);
        f(ENamespace::W, L"enforcement", m_oEnforcement);
        f(ENamespace::W, L"algorithmName", m_sAlgorithmName);
        f(ENamespace::W, L"hashValue", m_sHashValue);
        f(ENamespace::W, L"saltValue", m_sSaltValue);
        f(ENamespace::W, L"spinCount", m_oSpinCount);
        f(ENamespace::W, L"cryptProviderType", m_sCryptProviderType);
        f(ENamespace::W, L"cryptAlgorithmClass", m_sCryptAlgorithmClass);
        f(ENamespace::W, L"cryptAlgorithmType", m_sCryptAlgorithmType);
        f(ENamespace::W, L"cryptAlgorithmSid", m_sCryptAlgorithmSid);
        f(ENamespace::W, L"cryptSpinCount", m_sCryptSpinCount);
        f(ENamespace::W, L"hash", m_sHash);
        f(ENamespace::W, L"salt", m_sSalt);
    }

    NSCommon::nullable_string m_sEdit; // none, readOnly, comments, trackedChanges, forms
    COnOffValue m_oFormatting;
    COnOffValue m_oEnforcement;
    NSCommon::nullable_string m_sAlgorithmName;
    NSCommon::nullable_string m_sHashValue;
    NSCommon::nullable_string m_sSaltValue;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oSpinCount;
    NSCommon::nullable_string m_sCryptProviderType;
    NSCommon::nullable_string m_sCryptAlgorithmClass;
    NSCommon::nullable_string m_sCryptAlgorithmType;
    NSCommon::nullable_string m_sCryptAlgorithmSid;
    NSCommon::nullable_string m_sCryptSpinCount;
    NSCommon::nullable_string m_sHash;
    NSCommon::nullable_string m_sSalt;
};

// One "w:val" held as text: w:view, w:stylePaneSortMethod, w:documentType,
// w:characterSpacingControl.
template <int TypeCode> class CTextValElement : public CAttributeElement<CTextValElement<TypeCode>, TypeCode>
{
public:
    explicit CTextValElement(const wchar_t* name = L"") : m_sName(name) {}
    CTextValElement(const wchar_t* name, XmlUtils::CXmlLiteReader& reader) : m_sName(name)
    {
        this->fromXML(reader);
    }
    std::wstring ElementName() const { return m_sName; }
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"val", m_sVal); }

    std::wstring m_sName;
    NSCommon::nullable_string m_sVal;
};

class CView : public CTextValElement<et_Settings_View>
{
public:
    CView() : CTextValElement(L"w:view") {}
    explicit CView(XmlUtils::CXmlLiteReader& reader) : CTextValElement(L"w:view", reader) {}
};
class CStyleSort : public CTextValElement<et_Settings_StyleSort>
{
public:
    CStyleSort() : CTextValElement(L"w:stylePaneSortMethod") {}
    explicit CStyleSort(XmlUtils::CXmlLiteReader& reader) : CTextValElement(L"w:stylePaneSortMethod", reader)
    {
    }
};
class CDocType : public CTextValElement<et_Settings_DocType>
{
public:
    CDocType() : CTextValElement(L"w:documentType") {}
    explicit CDocType(XmlUtils::CXmlLiteReader& reader) : CTextValElement(L"w:documentType", reader) {}
};
class CCharacterSpacing : public CTextValElement<et_Settings_CharacterSpacing>
{
public:
    CCharacterSpacing() : CTextValElement(L"w:characterSpacingControl") {}
    explicit CCharacterSpacing(XmlUtils::CXmlLiteReader& reader)
        : CTextValElement(L"w:characterSpacingControl", reader)
    {
    }
};

// w:zoom
class CZoom : public CAttributeElement<CZoom, et_Settings_Zoom>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CZoom)
    std::wstring ElementName() const { return L"w:zoom"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"val", m_sVal);
        f(ENamespace::W, L"percent", m_sPercent);
    }

    NSCommon::nullable_string m_sVal;     // none, fullPage, bestFit, textFit
    NSCommon::nullable_string m_sPercent; // a number or a percentage
};

// w:activeWritingStyle
class CWritingStyle : public CAttributeElement<CWritingStyle, et_Settings_WritingStyle>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CWritingStyle)
    std::wstring ElementName() const { return L"w:activeWritingStyle"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"lang", m_sLang);
        f(ENamespace::W, L"vendorID", m_sVendorID);
        f(ENamespace::W, L"dllVersion", m_sDllVersion);
        f(ENamespace::W, L"nlCheck", m_oNlCheck);
        f(ENamespace::W, L"checkStyle", m_oCheckStyle);
        f(ENamespace::W, L"appName", m_sAppName);
    }

    NSCommon::nullable_string m_sLang;
    NSCommon::nullable_string m_sVendorID;
    NSCommon::nullable_string m_sDllVersion;
    COnOffValue m_oNlCheck;
    COnOffValue m_oCheckStyle;
    NSCommon::nullable_string m_sAppName;
};

// w:proofState
class CProof : public CAttributeElement<CProof, et_Settings_Proof>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CProof)
    std::wstring ElementName() const { return L"w:proofState"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"spelling", m_sSpelling);
        f(ENamespace::W, L"grammar", m_sGrammar);
    }

    NSCommon::nullable_string m_sSpelling; // clean, dirty
    NSCommon::nullable_string m_sGrammar;
};

// w:stylePaneFormatFilter: the on/off attributes, or the older hexadecimal
// w:val.
class CStylePaneFilter : public CAttributeElement<CStylePaneFilter, et_Settings_StylePaneFilter>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CStylePaneFilter)
    std::wstring ElementName() const { return L"w:stylePaneFormatFilter"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"val", m_sVal);
        f(ENamespace::W, L"allStyles", m_oAllStyles);
        f(ENamespace::W, L"customStyles", m_oCustomStyles);
        f(ENamespace::W, L"latentStyles", m_oLatentStyles);
        f(ENamespace::W, L"stylesInUse", m_oStylesInUse);
        f(ENamespace::W, L"headingStyles", m_oHeadingStyles);
        f(ENamespace::W, L"numberingStyles", m_oNumberingStyles);
        f(ENamespace::W, L"tableStyles", m_oTableStyles);
        f(ENamespace::W, L"directFormattingOnRuns", m_oDirectFormattingOnRuns);
        f(ENamespace::W, L"directFormattingOnParagraphs", m_oDirectFormattingOnParagraphs);
        f(ENamespace::W, L"directFormattingOnNumbering", m_oDirectFormattingOnNumbering);
        f(ENamespace::W, L"directFormattingOnTables", m_oDirectFormattingOnTables);
        f(ENamespace::W, L"clearFormatting", m_oClearFormatting);
        f(ENamespace::W, L"top3HeadingStyles", m_oTop3HeadingStyles);
        f(ENamespace::W, L"visibleStyles", m_oVisibleStyles);
        f(ENamespace::W, L"alternateStyleNames", m_oAlternateStyleNames);
    }

    NSCommon::nullable_string m_sVal;
    COnOffValue m_oAllStyles, m_oCustomStyles, m_oLatentStyles, m_oStylesInUse, m_oHeadingStyles,
        m_oNumberingStyles, m_oTableStyles, m_oDirectFormattingOnRuns, m_oDirectFormattingOnParagraphs,
        m_oDirectFormattingOnNumbering, m_oDirectFormattingOnTables, m_oClearFormatting, m_oTop3HeadingStyles,
        m_oVisibleStyles, m_oAlternateStyleNames;
};

// w:revisionView
class CTrackChangesView : public CAttributeElement<CTrackChangesView, et_Settings_TrackChangesView>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CTrackChangesView)
    std::wstring ElementName() const { return L"w:revisionView"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"markup", m_oMarkup);
        f(ENamespace::W, L"comments", m_oComments);
        f(ENamespace::W, L"insDel", m_oInsDel);
        f(ENamespace::W, L"formatting", m_oFormatting);
        f(ENamespace::W, L"inkAnnotations", m_oInkAnnotations);
    }

    COnOffValue m_oMarkup, m_oComments, m_oInsDel, m_oFormatting, m_oInkAnnotations;
};

// w:noLineBreaksAfter or w:noLineBreaksBefore; the kind is the element read.
class CKinsoku : public WritingElement
{
public:
    CKinsoku() = default;
    explicit CKinsoku(XmlUtils::CXmlLiteReader& reader) { CKinsoku::fromXML(reader); }
    explicit CKinsoku(const XmlUtils::CXmlNode& node) { CKinsoku::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override;
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"lang", m_sLang);
        f(ENamespace::W, L"val", m_sVal);
    }

    enum class EKind { None, After, Before };
    EKind m_eKind = EKind::None;
    NSCommon::nullable_string m_sLang;
    NSCommon::nullable_string m_sVal;
};

// w:saveThroughXslt
class CSaveThroughXslt : public CAttributeElement<CSaveThroughXslt, et_Settings_SaveThroughXslt>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CSaveThroughXslt)
    std::wstring ElementName() const { return L"w:saveThroughXslt"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::R, L"id", m_sId);
        f(ENamespace::W, L"solutionID", m_sSolutionID);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable_string m_sSolutionID;
};

// w:footnote or w:endnote inside the note properties of the settings: the
// special notes (separators) by identifier.
class CFtnEdnSepRef : public WritingElement
{
public:
    CFtnEdnSepRef() = default;
    explicit CFtnEdnSepRef(XmlUtils::CXmlLiteReader& reader) { CFtnEdnSepRef::fromXML(reader); }
    explicit CFtnEdnSepRef(const XmlUtils::CXmlNode& node) { CFtnEdnSepRef::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override;
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"id", m_oId); }

    enum class EKind { None, Footnote, Endnote };
    EKind m_eKind = EKind::None;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
};

// w:footnotePr and w:endnotePr of the settings.
class CNoteDocProps : public WritingElement
{
public:
    explicit CNoteDocProps(bool endnotes) : m_bEndnotes(endnotes) {}
    CNoteDocProps(const CNoteDocProps&) = default;
    CNoteDocProps& operator=(const CNoteDocProps&) = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override
    {
        return m_bEndnotes ? et_Settings_EdnDocProps : et_Settings_FtnDocProps;
    }

    bool m_bEndnotes;
    // Attribute texts of the attribute-only children (empty holder: absent).
    NSCommon::nullable_string m_sPos;
    NSCommon::nullable_string m_sNumFmt;       // w:val
    NSCommon::nullable_string m_sNumFmtFormat; // w:format, a custom format
    NSCommon::nullable_string m_sNumStart;
    NSCommon::nullable_string m_sNumRestart;
    std::vector<CFtnEdnSepRef> m_arrRefs; // written after the other children
};

class CFtnDocProps : public CNoteDocProps
{
public:
    CFtnDocProps() : CNoteDocProps(false) {}
    explicit CFtnDocProps(XmlUtils::CXmlLiteReader& reader) : CNoteDocProps(false) { fromXML(reader); }
    explicit CFtnDocProps(const XmlUtils::CXmlNode& node) : CNoteDocProps(false) { fromXML(node); }
};
class CEdnDocProps : public CNoteDocProps
{
public:
    CEdnDocProps() : CNoteDocProps(true) {}
    explicit CEdnDocProps(XmlUtils::CXmlLiteReader& reader) : CNoteDocProps(true) { fromXML(reader); }
    explicit CEdnDocProps(const XmlUtils::CXmlNode& node) : CNoteDocProps(true) { fromXML(node); }
};

// w:compatSetting
class CCompatSetting : public CAttributeElement<CCompatSetting, et_Settings_CompatSetting>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CCompatSetting)
    std::wstring ElementName() const { return L"w:compatSetting"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"uri", m_sUri);
        f(ENamespace::W, L"val", m_sVal);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sUri;
    NSCommon::nullable_string m_sVal;
};

// w:compat: the on/off options by name in schema order (only those read or
// set), then the compatibility settings.
class CCompat : public WritingElement
{
public:
    CCompat() = default;
    explicit CCompat(XmlUtils::CXmlLiteReader& reader) { CCompat::fromXML(reader); }
    explicit CCompat(const XmlUtils::CXmlNode& node) { CCompat::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Settings_Compat; }

    // The value of an option ("true"/"false" as written), when present.
    const std::wstring* Option(std::wstring_view localName) const;
    void SetOption(std::wstring_view localName, bool value);

    // (local name, w:val as written, empty text: no w:val) in schema order.
    std::vector<std::pair<std::wstring, NSCommon::nullable_string>> m_arrOptions;
    std::vector<CCompatSetting> m_arrCompatSettings;
    std::vector<CKeptElement> m_arrOther; // unknown children, kept
};

// w:docVar and w:docVars
class CDocVar : public CAttributeElement<CDocVar, et_Settings_DocVar>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CDocVar)
    std::wstring ElementName() const { return L"w:docVar"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"val", m_sVal);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sVal;
};

class CDocVars : public WritingElement
{
public:
    CDocVars() = default;
    explicit CDocVars(XmlUtils::CXmlLiteReader& reader) { CDocVars::fromXML(reader); }
    explicit CDocVars(const XmlUtils::CXmlNode& node) { CDocVars::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Settings_DocVars; }

    std::vector<CDocVar> m_arrDocVar;
};

// w:rsids
class CDocRsids : public WritingElement
{
public:
    CDocRsids() = default;
    explicit CDocRsids(XmlUtils::CXmlLiteReader& reader) { CDocRsids::fromXML(reader); }
    explicit CDocRsids(const XmlUtils::CXmlNode& node) { CDocRsids::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Settings_DocRsids; }

    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRoot;
    std::vector<SimpleTypes::CLongHexNumber> m_arrRsid;
};

// w:clrSchemeMapping
class CColorSchemeMapping : public CAttributeElement<CColorSchemeMapping, et_Settings_ColorSchemeMapping>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CColorSchemeMapping)
    std::wstring ElementName() const { return L"w:clrSchemeMapping"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"bg1", m_sBg1);
        f(ENamespace::W, L"t1", m_sT1);
        f(ENamespace::W, L"bg2", m_sBg2);
        f(ENamespace::W, L"t2", m_sT2);
        f(ENamespace::W, L"accent1", m_sAccent1);
        f(ENamespace::W, L"accent2", m_sAccent2);
        f(ENamespace::W, L"accent3", m_sAccent3);
        f(ENamespace::W, L"accent4", m_sAccent4);
        f(ENamespace::W, L"accent5", m_sAccent5);
        f(ENamespace::W, L"accent6", m_sAccent6);
        f(ENamespace::W, L"hyperlink", m_sHyperlink);
        f(ENamespace::W, L"followedHyperlink", m_sFollowedHyperlink);
    }

    NSCommon::nullable_string m_sBg1, m_sT1, m_sBg2, m_sT2, m_sAccent1, m_sAccent2, m_sAccent3, m_sAccent4,
        m_sAccent5, m_sAccent6, m_sHyperlink, m_sFollowedHyperlink;
};

// w:caption, w:autoCaption, w:autoCaptions, w:captions
class CCaption : public CAttributeElement<CCaption, et_Settings_Caption>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CCaption)
    std::wstring ElementName() const { return L"w:caption"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"pos", m_sPos);
        f(ENamespace::W, L"chapNum", m_oChapNum);
        f(ENamespace::W, L"heading", m_oHeading);
        f(ENamespace::W, L"noLabel", m_oNoLabel);
        f(ENamespace::W, L"numFmt", m_sNumFmt);
        f(ENamespace::W, L"sep", m_sSep);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sPos; // above, below
    COnOffValue m_oChapNum;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oHeading;
    COnOffValue m_oNoLabel;
    NSCommon::nullable_string m_sNumFmt;
    NSCommon::nullable_string m_sSep;
};

class CAutoCaption : public CAttributeElement<CAutoCaption, et_Settings_AutoCaption>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CAutoCaption)
    std::wstring ElementName() const { return L"w:autoCaption"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"caption", m_sCaption);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sCaption;
};

class CCaptions : public WritingElement
{
public:
    CCaptions() = default;
    explicit CCaptions(XmlUtils::CXmlLiteReader& reader) { CCaptions::fromXML(reader); }
    explicit CCaptions(const XmlUtils::CXmlNode& node) { CCaptions::fromXML(node); }

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Settings_Captions; }

    std::vector<CCaption> m_arrCaption;
    bool m_bHasAutoCaptions = false;
    std::vector<CAutoCaption> m_arrAutoCaption;
};

// w:readModeInkLockDown
class CReadingModeInkLockDown
    : public CAttributeElement<CReadingModeInkLockDown, et_Settings_ReadingModeInkLockDown>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CReadingModeInkLockDown)
    std::wstring ElementName() const { return L"w:readModeInkLockDown"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"actualPg", m_oActualPg);
        f(ENamespace::W, L"w", m_sW);
        f(ENamespace::W, L"h", m_sH);
        f(ENamespace::W, L"fontSz", m_sFontSz);
    }

    COnOffValue m_oActualPg;
    NSCommon::nullable_string m_sW;
    NSCommon::nullable_string m_sH;
    NSCommon::nullable_string m_sFontSz;
};

// w:smartTagType
class CSmartTagType : public CAttributeElement<CSmartTagType, et_Settings_SmartTagType>
{
public:
    DORVEX_SETTINGS_CONSTRUCTORS(CSmartTagType)
    std::wstring ElementName() const { return L"w:smartTagType"; }
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"namespaceuri", m_sNamespaceUri);
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"url", m_sUrl);
    }

    NSCommon::nullable_string m_sNamespaceUri;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sUrl;
};

// w:forceUpgrade: a marker without content.
class CEmpty : public ComplexTypes::ComplexType
{
public:
    CEmpty() = default;
    explicit CEmpty(XmlUtils::CXmlLiteReader& reader) { ComplexType::FromXML(reader); }
    explicit CEmpty(const XmlUtils::CXmlNode&) {}
    CEmpty(const CEmpty&) = default;
    CEmpty& operator=(const CEmpty&) = default;
    using ComplexType::FromXML;
    void FromXML(const XmlUtils::CXmlNode&) override {}
    void ReadAttributes(XmlUtils::CXmlLiteReader&) override {}
    std::wstring ToString() const override { return std::wstring(); }
};

// Attribute-only settings values.
using CDecimalNumberVal = ComplexTypes::Word::CValAttribute<SimpleTypes::CDecimalNumber<>>;
using CTwipsMeasureVal = ComplexTypes::Word::CValAttribute<SimpleTypes::CTwipsMeasure>;
using CTextVal = ComplexTypes::Word::CString_;

} // namespace Settings
} // namespace OOX
