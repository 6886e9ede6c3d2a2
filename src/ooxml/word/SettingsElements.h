#pragma once
// The settings of settings.xml that are elements of their own: protection,
// view and zoom, proofing state, style-pane options, revision view,
// compatibility options, document variables, revision identifiers, note
// properties, colour-scheme mapping, captions, smart-tag types and East Asian
// line-breaking rules. Each is its schema; children a schema does not name
// are kept and written back last.
//
// Attributes whose values are enumerations of settings (view kinds, zoom
// kinds, protection kinds, hash algorithm names, colour-scheme indexes, ...)
// are held as the text read: they are written back as they came, and a value
// this model does not know is not replaced by an invented one.
#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/types/SectionTypes.h"
#include "ooxml/types/WritingElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace OOX {

namespace Settings {

using COnOffValue = NSCommon::nullable<SimpleTypes::COnOff<>>;

// An element that is nothing but its w:val (w:pos, w:numStart, w:rsid, a
// compatibility option, ...): no type code of its own, read and written
// through its owner's schema.
template <class V> struct CValOnly
{
    template <class Visitor> static void Schema(Visitor& v)
    {
        v.Attribute(ENamespace::W, L"val", &CValOnly::m_oVal);
        v.Unknown(&CValOnly::m_arrUnknown);
    }

    NSCommon::nullable<V> m_oVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};
using CValText = CValOnly<std::wstring>;
using CLongHexVal = CValOnly<SimpleTypes::CLongHexNumber>;

// w:numFmt of the note properties, held as text.
struct CNumFmtText
{
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"val", &CNumFmtText::m_sVal);
        v.Attribute(ENamespace::W, L"format", &CNumFmtText::m_sFormat); // a custom format
        v.Unknown(&CNumFmtText::m_arrUnknown);
    }

    NSCommon::nullable_string m_sVal;
    NSCommon::nullable_string m_sFormat;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:forceUpgrade: a marker without attributes or content in the schema, so
// it has nothing to keep.
struct CEmpty
{
    template <class V> static void Schema(V&) {}
};

// w:writeProtection; the crypt* attributes and w:hash, w:salt are the legacy hash of older
// producers.
class CWriteProtection : public CSchemaElement<CWriteProtection>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"writeProtection";
    static constexpr EElementType kType = et_Settings_WriteProtection;

    template <class V> static void Schema(V& v)
    {
        using C = CWriteProtection;
        v.Attribute(ENamespace::W, L"recommended", &C::m_oRecommended);
        v.Attribute(ENamespace::W, L"algorithmName", &C::m_sAlgorithmName);
        v.Attribute(ENamespace::W, L"hashValue", &C::m_sHashValue);
        v.Attribute(ENamespace::W, L"saltValue", &C::m_sSaltValue);
        v.Attribute(ENamespace::W, L"spinCount", &C::m_oSpinCount);
        v.Attribute(ENamespace::W, L"cryptProviderType", &C::m_sCryptProviderType);
        v.Attribute(ENamespace::W, L"cryptAlgorithmClass", &C::m_sCryptAlgorithmClass);
        v.Attribute(ENamespace::W, L"cryptAlgorithmType", &C::m_sCryptAlgorithmType);
        v.Attribute(ENamespace::W, L"cryptAlgorithmSid", &C::m_sCryptAlgorithmSid);
        v.Attribute(ENamespace::W, L"cryptSpinCount", &C::m_sCryptSpinCount);
        v.Attribute(ENamespace::W, L"hash", &C::m_sHash);
        v.Attribute(ENamespace::W, L"salt", &C::m_sSalt);
        v.Unknown(&C::m_arrUnknown);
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
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:documentProtection; w:edit is none, readOnly, comments, trackedChanges or forms.
class CDocProtect : public CSchemaElement<CDocProtect>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"documentProtection";
    static constexpr EElementType kType = et_Settings_DocProtect;

    template <class V> static void Schema(V& v)
    {
        using C = CDocProtect;
        v.Attribute(ENamespace::W, L"edit", &C::m_sEdit);
        v.Attribute(ENamespace::W, L"formatting", &C::m_oFormatting);
        v.Attribute(ENamespace::W, L"enforcement", &C::m_oEnforcement);
        v.Attribute(ENamespace::W, L"algorithmName", &C::m_sAlgorithmName);
        v.Attribute(ENamespace::W, L"hashValue", &C::m_sHashValue);
        v.Attribute(ENamespace::W, L"saltValue", &C::m_sSaltValue);
        v.Attribute(ENamespace::W, L"spinCount", &C::m_oSpinCount);
        v.Attribute(ENamespace::W, L"cryptProviderType", &C::m_sCryptProviderType);
        v.Attribute(ENamespace::W, L"cryptAlgorithmClass", &C::m_sCryptAlgorithmClass);
        v.Attribute(ENamespace::W, L"cryptAlgorithmType", &C::m_sCryptAlgorithmType);
        v.Attribute(ENamespace::W, L"cryptAlgorithmSid", &C::m_sCryptAlgorithmSid);
        v.Attribute(ENamespace::W, L"cryptSpinCount", &C::m_sCryptSpinCount);
        v.Attribute(ENamespace::W, L"hash", &C::m_sHash);
        v.Attribute(ENamespace::W, L"salt", &C::m_sSalt);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sEdit;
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
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:zoom: w:val is none, fullPage, bestFit or textFit; w:percent a number or a
// percentage.
class CZoom : public CSchemaElement<CZoom>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"zoom";
    static constexpr EElementType kType = et_Settings_Zoom;

    template <class V> static void Schema(V& v)
    {
        using C = CZoom;
        v.Attribute(ENamespace::W, L"val", &C::m_sVal);
        v.Attribute(ENamespace::W, L"percent", &C::m_sPercent);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sVal;
    NSCommon::nullable_string m_sPercent;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:activeWritingStyle
class CWritingStyle : public CSchemaElement<CWritingStyle>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"activeWritingStyle";
    static constexpr EElementType kType = et_Settings_WritingStyle;

    template <class V> static void Schema(V& v)
    {
        using C = CWritingStyle;
        v.Attribute(ENamespace::W, L"lang", &C::m_sLang);
        v.Attribute(ENamespace::W, L"vendorID", &C::m_sVendorID);
        v.Attribute(ENamespace::W, L"dllVersion", &C::m_sDllVersion);
        v.Attribute(ENamespace::W, L"nlCheck", &C::m_oNlCheck);
        v.Attribute(ENamespace::W, L"checkStyle", &C::m_oCheckStyle);
        v.Attribute(ENamespace::W, L"appName", &C::m_sAppName);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sLang;
    NSCommon::nullable_string m_sVendorID;
    NSCommon::nullable_string m_sDllVersion;
    COnOffValue m_oNlCheck;
    COnOffValue m_oCheckStyle;
    NSCommon::nullable_string m_sAppName;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:proofState: clean or dirty.
class CProof : public CSchemaElement<CProof>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"proofState";
    static constexpr EElementType kType = et_Settings_Proof;

    template <class V> static void Schema(V& v)
    {
        using C = CProof;
        v.Attribute(ENamespace::W, L"spelling", &C::m_sSpelling);
        v.Attribute(ENamespace::W, L"grammar", &C::m_sGrammar);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sSpelling;
    NSCommon::nullable_string m_sGrammar;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:stylePaneFormatFilter: the on/off attributes, or the older hexadecimal
// w:val.
class CStylePaneFilter : public CSchemaElement<CStylePaneFilter>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"stylePaneFormatFilter";
    static constexpr EElementType kType = et_Settings_StylePaneFilter;

    template <class V> static void Schema(V& v)
    {
        using C = CStylePaneFilter;
        v.Attribute(ENamespace::W, L"val", &C::m_sVal);
        v.Attribute(ENamespace::W, L"allStyles", &C::m_oAllStyles);
        v.Attribute(ENamespace::W, L"customStyles", &C::m_oCustomStyles);
        v.Attribute(ENamespace::W, L"latentStyles", &C::m_oLatentStyles);
        v.Attribute(ENamespace::W, L"stylesInUse", &C::m_oStylesInUse);
        v.Attribute(ENamespace::W, L"headingStyles", &C::m_oHeadingStyles);
        v.Attribute(ENamespace::W, L"numberingStyles", &C::m_oNumberingStyles);
        v.Attribute(ENamespace::W, L"tableStyles", &C::m_oTableStyles);
        v.Attribute(ENamespace::W, L"directFormattingOnRuns", &C::m_oDirectFormattingOnRuns);
        v.Attribute(ENamespace::W, L"directFormattingOnParagraphs", &C::m_oDirectFormattingOnParagraphs);
        v.Attribute(ENamespace::W, L"directFormattingOnNumbering", &C::m_oDirectFormattingOnNumbering);
        v.Attribute(ENamespace::W, L"directFormattingOnTables", &C::m_oDirectFormattingOnTables);
        v.Attribute(ENamespace::W, L"clearFormatting", &C::m_oClearFormatting);
        v.Attribute(ENamespace::W, L"top3HeadingStyles", &C::m_oTop3HeadingStyles);
        v.Attribute(ENamespace::W, L"visibleStyles", &C::m_oVisibleStyles);
        v.Attribute(ENamespace::W, L"alternateStyleNames", &C::m_oAlternateStyleNames);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sVal;
    COnOffValue m_oAllStyles;
    COnOffValue m_oCustomStyles;
    COnOffValue m_oLatentStyles;
    COnOffValue m_oStylesInUse;
    COnOffValue m_oHeadingStyles;
    COnOffValue m_oNumberingStyles;
    COnOffValue m_oTableStyles;
    COnOffValue m_oDirectFormattingOnRuns;
    COnOffValue m_oDirectFormattingOnParagraphs;
    COnOffValue m_oDirectFormattingOnNumbering;
    COnOffValue m_oDirectFormattingOnTables;
    COnOffValue m_oClearFormatting;
    COnOffValue m_oTop3HeadingStyles;
    COnOffValue m_oVisibleStyles;
    COnOffValue m_oAlternateStyleNames;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:revisionView
class CTrackChangesView : public CSchemaElement<CTrackChangesView>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"revisionView";
    static constexpr EElementType kType = et_Settings_TrackChangesView;

    template <class V> static void Schema(V& v)
    {
        using C = CTrackChangesView;
        v.Attribute(ENamespace::W, L"markup", &C::m_oMarkup);
        v.Attribute(ENamespace::W, L"comments", &C::m_oComments);
        v.Attribute(ENamespace::W, L"insDel", &C::m_oInsDel);
        v.Attribute(ENamespace::W, L"formatting", &C::m_oFormatting);
        v.Attribute(ENamespace::W, L"inkAnnotations", &C::m_oInkAnnotations);
        v.Unknown(&C::m_arrUnknown);
    }

    COnOffValue m_oMarkup;
    COnOffValue m_oComments;
    COnOffValue m_oInsDel;
    COnOffValue m_oFormatting;
    COnOffValue m_oInkAnnotations;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:saveThroughXslt
class CSaveThroughXslt : public CSchemaElement<CSaveThroughXslt>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"saveThroughXslt";
    static constexpr EElementType kType = et_Settings_SaveThroughXslt;

    template <class V> static void Schema(V& v)
    {
        using C = CSaveThroughXslt;
        v.Attribute(ENamespace::R, L"id", &C::m_sId);
        v.Attribute(ENamespace::W, L"solutionID", &C::m_sSolutionID);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable_string m_sSolutionID;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:compatSetting
class CCompatSetting : public CSchemaElement<CCompatSetting>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"compatSetting";
    static constexpr EElementType kType = et_Settings_CompatSetting;

    template <class V> static void Schema(V& v)
    {
        using C = CCompatSetting;
        v.Attribute(ENamespace::W, L"name", &C::m_sName);
        v.Attribute(ENamespace::W, L"uri", &C::m_sUri);
        v.Attribute(ENamespace::W, L"val", &C::m_sVal);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sUri;
    NSCommon::nullable_string m_sVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// One "w:val" held as text: w:view, w:stylePaneSortMethod, w:documentType,
// w:characterSpacingControl.
template <class Traits> class CTextValElement : public CSchemaElement<CTextValElement<Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kLocalName;
    static constexpr EElementType kType = Traits::kType;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"val", &CTextValElement::m_sVal);
        v.Unknown(&CTextValElement::m_arrUnknown);
    }

    NSCommon::nullable_string m_sVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

struct ViewTraits
{
    static constexpr const wchar_t* kLocalName = L"view";
    static constexpr EElementType kType = et_Settings_View;
};
struct StyleSortTraits
{
    static constexpr const wchar_t* kLocalName = L"stylePaneSortMethod";
    static constexpr EElementType kType = et_Settings_StyleSort;
};
struct DocTypeTraits
{
    static constexpr const wchar_t* kLocalName = L"documentType";
    static constexpr EElementType kType = et_Settings_DocType;
};
struct CharacterSpacingTraits
{
    static constexpr const wchar_t* kLocalName = L"characterSpacingControl";
    static constexpr EElementType kType = et_Settings_CharacterSpacing;
};
using CView = CTextValElement<ViewTraits>;
using CStyleSort = CTextValElement<StyleSortTraits>;
using CDocType = CTextValElement<DocTypeTraits>;
using CCharacterSpacing = CTextValElement<CharacterSpacingTraits>;

// w:noLineBreaksAfter and w:noLineBreaksBefore: both attributes are
// required, so both are always written.
template <class Traits> class CKinsoku : public CSchemaElement<CKinsoku<Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kLocalName;
    static constexpr EElementType kType = Traits::kType;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"lang", &CKinsoku::m_sLang);
        v.Attribute(ENamespace::W, L"val", &CKinsoku::m_sVal);
        v.Unknown(&CKinsoku::m_arrUnknown);
    }

    SimpleTypes::CString_ m_sLang;
    SimpleTypes::CString_ m_sVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

struct NoLineBreaksAfterTraits
{
    static constexpr const wchar_t* kLocalName = L"noLineBreaksAfter";
    static constexpr EElementType kType = et_w_noLineBreaksAfter;
};
struct NoLineBreaksBeforeTraits
{
    static constexpr const wchar_t* kLocalName = L"noLineBreaksBefore";
    static constexpr EElementType kType = et_w_noLineBreaksBefore;
};
using CNoLineBreaksAfter = CKinsoku<NoLineBreaksAfterTraits>;
using CNoLineBreaksBefore = CKinsoku<NoLineBreaksBeforeTraits>;

// w:footnote or w:endnote inside the note properties of the settings: the
// special notes (separators) by identifier.
template <class Traits> class CFtnEdnSepRef : public CSchemaElement<CFtnEdnSepRef<Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kRefLocalName;
    static constexpr EElementType kType = Traits::kRefType;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CFtnEdnSepRef::m_oId);
        v.Unknown(&CFtnEdnSepRef::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:footnotePr and w:endnotePr of the settings: the note numbering held as
// text, then the special notes.
template <class Traits> class CNoteDocProps : public CSchemaElement<CNoteDocProps<Traits>>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = Traits::kLocalName;
    static constexpr EElementType kType = Traits::kType;
    using CRef = CFtnEdnSepRef<Traits>;

    template <class V> static void Schema(V& v)
    {
        using C = CNoteDocProps;
        v.Child(ENamespace::W, L"pos", &C::m_oPos);
        v.Child(ENamespace::W, L"numFmt", &C::m_oNumFmt);
        v.Child(ENamespace::W, L"numStart", &C::m_oNumStart);
        v.Child(ENamespace::W, L"numRestart", &C::m_oNumRestart);
        v.Children(ENamespace::W, Traits::kRefLocalName, &C::m_arrRefs);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<CValText> m_oPos;
    NSCommon::nullable<CNumFmtText> m_oNumFmt;
    NSCommon::nullable<CValText> m_oNumStart;
    NSCommon::nullable<CValText> m_oNumRestart;
    std::vector<CRef> m_arrRefs;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

struct FootnoteDocTraits
{
    static constexpr const wchar_t* kLocalName = L"footnotePr";
    static constexpr EElementType kType = et_Settings_FtnDocProps;
    static constexpr const wchar_t* kRefLocalName = L"footnote";
    static constexpr EElementType kRefType = et_FtnEdnSepRef_footnote;
};
struct EndnoteDocTraits
{
    static constexpr const wchar_t* kLocalName = L"endnotePr";
    static constexpr EElementType kType = et_Settings_EdnDocProps;
    static constexpr const wchar_t* kRefLocalName = L"endnote";
    static constexpr EElementType kRefType = et_FtnEdnSepRef_endnote;
};
using CFtnDocProps = CNoteDocProps<FootnoteDocTraits>;
using CEdnDocProps = CNoteDocProps<EndnoteDocTraits>;
using CFootnoteSepRef = CFtnEdnSepRef<FootnoteDocTraits>;
using CEndnoteSepRef = CFtnEdnSepRef<EndnoteDocTraits>;

// w:compat: the on/off options in schema order, each held with its w:val as
// written (no w:val: on), then the compatibility settings.
class CCompat : public CSchemaElement<CCompat>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"compat";
    static constexpr EElementType kType = et_Settings_Compat;

    template <class V> static void Schema(V& v)
    {
        using C = CCompat;
        v.Child(ENamespace::W, L"useSingleBorderforContiguousCells",
                &C::m_oUseSingleBorderforContiguousCells);
        v.Child(ENamespace::W, L"wpJustification", &C::m_oWpJustification);
        v.Child(ENamespace::W, L"noTabHangInd", &C::m_oNoTabHangInd);
        v.Child(ENamespace::W, L"noLeading", &C::m_oNoLeading);
        v.Child(ENamespace::W, L"spaceForUL", &C::m_oSpaceForUL);
        v.Child(ENamespace::W, L"noColumnBalance", &C::m_oNoColumnBalance);
        v.Child(ENamespace::W, L"balanceSingleByteDoubleByteWidth", &C::m_oBalanceSingleByteDoubleByteWidth);
        v.Child(ENamespace::W, L"noExtraLineSpacing", &C::m_oNoExtraLineSpacing);
        v.Child(ENamespace::W, L"doNotLeaveBackslashAlone", &C::m_oDoNotLeaveBackslashAlone);
        v.Child(ENamespace::W, L"ulTrailSpace", &C::m_oUlTrailSpace);
        v.Child(ENamespace::W, L"doNotExpandShiftReturn", &C::m_oDoNotExpandShiftReturn);
        v.Child(ENamespace::W, L"spacingInWholePoints", &C::m_oSpacingInWholePoints);
        v.Child(ENamespace::W, L"lineWrapLikeWord6", &C::m_oLineWrapLikeWord6);
        v.Child(ENamespace::W, L"printBodyTextBeforeHeader", &C::m_oPrintBodyTextBeforeHeader);
        v.Child(ENamespace::W, L"printColBlack", &C::m_oPrintColBlack);
        v.Child(ENamespace::W, L"wpSpaceWidth", &C::m_oWpSpaceWidth);
        v.Child(ENamespace::W, L"showBreaksInFrames", &C::m_oShowBreaksInFrames);
        v.Child(ENamespace::W, L"subFontBySize", &C::m_oSubFontBySize);
        v.Child(ENamespace::W, L"suppressBottomSpacing", &C::m_oSuppressBottomSpacing);
        v.Child(ENamespace::W, L"suppressTopSpacing", &C::m_oSuppressTopSpacing);
        v.Child(ENamespace::W, L"suppressSpacingAtTopOfPage", &C::m_oSuppressSpacingAtTopOfPage);
        v.Child(ENamespace::W, L"suppressTopSpacingWP", &C::m_oSuppressTopSpacingWP);
        v.Child(ENamespace::W, L"suppressSpBfAfterPgBrk", &C::m_oSuppressSpBfAfterPgBrk);
        v.Child(ENamespace::W, L"swapBordersFacingPages", &C::m_oSwapBordersFacingPages);
        v.Child(ENamespace::W, L"convMailMergeEsc", &C::m_oConvMailMergeEsc);
        v.Child(ENamespace::W, L"truncateFontHeightsLikeWP6", &C::m_oTruncateFontHeightsLikeWP6);
        v.Child(ENamespace::W, L"mwSmallCaps", &C::m_oMwSmallCaps);
        v.Child(ENamespace::W, L"usePrinterMetrics", &C::m_oUsePrinterMetrics);
        v.Child(ENamespace::W, L"doNotSuppressParagraphBorders", &C::m_oDoNotSuppressParagraphBorders);
        v.Child(ENamespace::W, L"wrapTrailSpaces", &C::m_oWrapTrailSpaces);
        v.Child(ENamespace::W, L"footnoteLayoutLikeWW8", &C::m_oFootnoteLayoutLikeWW8);
        v.Child(ENamespace::W, L"shapeLayoutLikeWW8", &C::m_oShapeLayoutLikeWW8);
        v.Child(ENamespace::W, L"alignTablesRowByRow", &C::m_oAlignTablesRowByRow);
        v.Child(ENamespace::W, L"forgetLastTabAlignment", &C::m_oForgetLastTabAlignment);
        v.Child(ENamespace::W, L"adjustLineHeightInTable", &C::m_oAdjustLineHeightInTable);
        v.Child(ENamespace::W, L"autoSpaceLikeWord95", &C::m_oAutoSpaceLikeWord95);
        v.Child(ENamespace::W, L"noSpaceRaiseLower", &C::m_oNoSpaceRaiseLower);
        v.Child(ENamespace::W, L"doNotUseHTMLParagraphAutoSpacing", &C::m_oDoNotUseHTMLParagraphAutoSpacing);
        v.Child(ENamespace::W, L"layoutRawTableWidth", &C::m_oLayoutRawTableWidth);
        v.Child(ENamespace::W, L"layoutTableRowsApart", &C::m_oLayoutTableRowsApart);
        v.Child(ENamespace::W, L"useWord97LineBreakRules", &C::m_oUseWord97LineBreakRules);
        v.Child(ENamespace::W, L"doNotBreakWrappedTables", &C::m_oDoNotBreakWrappedTables);
        v.Child(ENamespace::W, L"doNotSnapToGridInCell", &C::m_oDoNotSnapToGridInCell);
        v.Child(ENamespace::W, L"selectFldWithFirstOrLastChar", &C::m_oSelectFldWithFirstOrLastChar);
        v.Child(ENamespace::W, L"applyBreakingRules", &C::m_oApplyBreakingRules);
        v.Child(ENamespace::W, L"doNotWrapTextWithPunct", &C::m_oDoNotWrapTextWithPunct);
        v.Child(ENamespace::W, L"doNotUseEastAsianBreakRules", &C::m_oDoNotUseEastAsianBreakRules);
        v.Child(ENamespace::W, L"useWord2002TableStyleRules", &C::m_oUseWord2002TableStyleRules);
        v.Child(ENamespace::W, L"growAutofit", &C::m_oGrowAutofit);
        v.Child(ENamespace::W, L"useFELayout", &C::m_oUseFELayout);
        v.Child(ENamespace::W, L"useNormalStyleForList", &C::m_oUseNormalStyleForList);
        v.Child(ENamespace::W, L"doNotUseIndentAsNumberingTabStop", &C::m_oDoNotUseIndentAsNumberingTabStop);
        v.Child(ENamespace::W, L"useAltKinsokuLineBreakRules", &C::m_oUseAltKinsokuLineBreakRules);
        v.Child(ENamespace::W, L"allowSpaceOfSameStyleInTable", &C::m_oAllowSpaceOfSameStyleInTable);
        v.Child(ENamespace::W, L"doNotSuppressIndentation", &C::m_oDoNotSuppressIndentation);
        v.Child(ENamespace::W, L"doNotAutofitConstrainedTables", &C::m_oDoNotAutofitConstrainedTables);
        v.Child(ENamespace::W, L"autofitToFirstFixedWidthCell", &C::m_oAutofitToFirstFixedWidthCell);
        v.Child(ENamespace::W, L"underlineTabInNumList", &C::m_oUnderlineTabInNumList);
        v.Child(ENamespace::W, L"displayHangulFixedWidth", &C::m_oDisplayHangulFixedWidth);
        v.Child(ENamespace::W, L"splitPgBreakAndParaMark", &C::m_oSplitPgBreakAndParaMark);
        v.Child(ENamespace::W, L"doNotVertAlignCellWithSp", &C::m_oDoNotVertAlignCellWithSp);
        v.Child(ENamespace::W, L"doNotBreakConstrainedForcedTable", &C::m_oDoNotBreakConstrainedForcedTable);
        v.Child(ENamespace::W, L"doNotVertAlignInTxbx", &C::m_oDoNotVertAlignInTxbx);
        v.Child(ENamespace::W, L"useAnsiKerningPairs", &C::m_oUseAnsiKerningPairs);
        v.Child(ENamespace::W, L"cachedColBalance", &C::m_oCachedColBalance);
        v.Children(ENamespace::W, L"compatSetting", &C::m_arrCompatSettings);
        v.Unknown(&C::m_arrUnknown);
    }

    // The value of an option ("true"/"false" as written, "true" when it has
    // no w:val), or null when the option is absent or not one of them.
    const std::wstring* Option(std::wstring_view localName) const;
    // Sets an option by name; a name that is not an option is ignored.
    void SetOption(std::wstring_view localName, bool value);

    NSCommon::nullable<CValText> m_oUseSingleBorderforContiguousCells;
    NSCommon::nullable<CValText> m_oWpJustification;
    NSCommon::nullable<CValText> m_oNoTabHangInd;
    NSCommon::nullable<CValText> m_oNoLeading;
    NSCommon::nullable<CValText> m_oSpaceForUL;
    NSCommon::nullable<CValText> m_oNoColumnBalance;
    NSCommon::nullable<CValText> m_oBalanceSingleByteDoubleByteWidth;
    NSCommon::nullable<CValText> m_oNoExtraLineSpacing;
    NSCommon::nullable<CValText> m_oDoNotLeaveBackslashAlone;
    NSCommon::nullable<CValText> m_oUlTrailSpace;
    NSCommon::nullable<CValText> m_oDoNotExpandShiftReturn;
    NSCommon::nullable<CValText> m_oSpacingInWholePoints;
    NSCommon::nullable<CValText> m_oLineWrapLikeWord6;
    NSCommon::nullable<CValText> m_oPrintBodyTextBeforeHeader;
    NSCommon::nullable<CValText> m_oPrintColBlack;
    NSCommon::nullable<CValText> m_oWpSpaceWidth;
    NSCommon::nullable<CValText> m_oShowBreaksInFrames;
    NSCommon::nullable<CValText> m_oSubFontBySize;
    NSCommon::nullable<CValText> m_oSuppressBottomSpacing;
    NSCommon::nullable<CValText> m_oSuppressTopSpacing;
    NSCommon::nullable<CValText> m_oSuppressSpacingAtTopOfPage;
    NSCommon::nullable<CValText> m_oSuppressTopSpacingWP;
    NSCommon::nullable<CValText> m_oSuppressSpBfAfterPgBrk;
    NSCommon::nullable<CValText> m_oSwapBordersFacingPages;
    NSCommon::nullable<CValText> m_oConvMailMergeEsc;
    NSCommon::nullable<CValText> m_oTruncateFontHeightsLikeWP6;
    NSCommon::nullable<CValText> m_oMwSmallCaps;
    NSCommon::nullable<CValText> m_oUsePrinterMetrics;
    NSCommon::nullable<CValText> m_oDoNotSuppressParagraphBorders;
    NSCommon::nullable<CValText> m_oWrapTrailSpaces;
    NSCommon::nullable<CValText> m_oFootnoteLayoutLikeWW8;
    NSCommon::nullable<CValText> m_oShapeLayoutLikeWW8;
    NSCommon::nullable<CValText> m_oAlignTablesRowByRow;
    NSCommon::nullable<CValText> m_oForgetLastTabAlignment;
    NSCommon::nullable<CValText> m_oAdjustLineHeightInTable;
    NSCommon::nullable<CValText> m_oAutoSpaceLikeWord95;
    NSCommon::nullable<CValText> m_oNoSpaceRaiseLower;
    NSCommon::nullable<CValText> m_oDoNotUseHTMLParagraphAutoSpacing;
    NSCommon::nullable<CValText> m_oLayoutRawTableWidth;
    NSCommon::nullable<CValText> m_oLayoutTableRowsApart;
    NSCommon::nullable<CValText> m_oUseWord97LineBreakRules;
    NSCommon::nullable<CValText> m_oDoNotBreakWrappedTables;
    NSCommon::nullable<CValText> m_oDoNotSnapToGridInCell;
    NSCommon::nullable<CValText> m_oSelectFldWithFirstOrLastChar;
    NSCommon::nullable<CValText> m_oApplyBreakingRules;
    NSCommon::nullable<CValText> m_oDoNotWrapTextWithPunct;
    NSCommon::nullable<CValText> m_oDoNotUseEastAsianBreakRules;
    NSCommon::nullable<CValText> m_oUseWord2002TableStyleRules;
    NSCommon::nullable<CValText> m_oGrowAutofit;
    NSCommon::nullable<CValText> m_oUseFELayout;
    NSCommon::nullable<CValText> m_oUseNormalStyleForList;
    NSCommon::nullable<CValText> m_oDoNotUseIndentAsNumberingTabStop;
    NSCommon::nullable<CValText> m_oUseAltKinsokuLineBreakRules;
    NSCommon::nullable<CValText> m_oAllowSpaceOfSameStyleInTable;
    NSCommon::nullable<CValText> m_oDoNotSuppressIndentation;
    NSCommon::nullable<CValText> m_oDoNotAutofitConstrainedTables;
    NSCommon::nullable<CValText> m_oAutofitToFirstFixedWidthCell;
    NSCommon::nullable<CValText> m_oUnderlineTabInNumList;
    NSCommon::nullable<CValText> m_oDisplayHangulFixedWidth;
    NSCommon::nullable<CValText> m_oSplitPgBreakAndParaMark;
    NSCommon::nullable<CValText> m_oDoNotVertAlignCellWithSp;
    NSCommon::nullable<CValText> m_oDoNotBreakConstrainedForcedTable;
    NSCommon::nullable<CValText> m_oDoNotVertAlignInTxbx;
    NSCommon::nullable<CValText> m_oUseAnsiKerningPairs;
    NSCommon::nullable<CValText> m_oCachedColBalance;
    std::vector<CCompatSetting> m_arrCompatSettings;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:docVar: both attributes are required, so both are always written.
class CDocVar : public CSchemaElement<CDocVar>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"docVar";
    static constexpr EElementType kType = et_Settings_DocVar;

    template <class V> static void Schema(V& v)
    {
        using C = CDocVar;
        v.Attribute(ENamespace::W, L"name", &C::m_sName);
        v.Attribute(ENamespace::W, L"val", &C::m_sVal);
        v.Unknown(&C::m_arrUnknown);
    }

    SimpleTypes::CString_ m_sName;
    SimpleTypes::CString_ m_sVal;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:clrSchemeMapping
class CColorSchemeMapping : public CSchemaElement<CColorSchemeMapping>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"clrSchemeMapping";
    static constexpr EElementType kType = et_Settings_ColorSchemeMapping;

    template <class V> static void Schema(V& v)
    {
        using C = CColorSchemeMapping;
        v.Attribute(ENamespace::W, L"bg1", &C::m_sBg1);
        v.Attribute(ENamespace::W, L"t1", &C::m_sT1);
        v.Attribute(ENamespace::W, L"bg2", &C::m_sBg2);
        v.Attribute(ENamespace::W, L"t2", &C::m_sT2);
        v.Attribute(ENamespace::W, L"accent1", &C::m_sAccent1);
        v.Attribute(ENamespace::W, L"accent2", &C::m_sAccent2);
        v.Attribute(ENamespace::W, L"accent3", &C::m_sAccent3);
        v.Attribute(ENamespace::W, L"accent4", &C::m_sAccent4);
        v.Attribute(ENamespace::W, L"accent5", &C::m_sAccent5);
        v.Attribute(ENamespace::W, L"accent6", &C::m_sAccent6);
        v.Attribute(ENamespace::W, L"hyperlink", &C::m_sHyperlink);
        v.Attribute(ENamespace::W, L"followedHyperlink", &C::m_sFollowedHyperlink);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sBg1;
    NSCommon::nullable_string m_sT1;
    NSCommon::nullable_string m_sBg2;
    NSCommon::nullable_string m_sT2;
    NSCommon::nullable_string m_sAccent1;
    NSCommon::nullable_string m_sAccent2;
    NSCommon::nullable_string m_sAccent3;
    NSCommon::nullable_string m_sAccent4;
    NSCommon::nullable_string m_sAccent5;
    NSCommon::nullable_string m_sAccent6;
    NSCommon::nullable_string m_sHyperlink;
    NSCommon::nullable_string m_sFollowedHyperlink;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:caption: w:name is required, so always written; w:pos is above or below.
class CCaption : public CSchemaElement<CCaption>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"caption";
    static constexpr EElementType kType = et_Settings_Caption;

    template <class V> static void Schema(V& v)
    {
        using C = CCaption;
        v.Attribute(ENamespace::W, L"name", &C::m_sName);
        v.Attribute(ENamespace::W, L"pos", &C::m_sPos);
        v.Attribute(ENamespace::W, L"chapNum", &C::m_oChapNum);
        v.Attribute(ENamespace::W, L"heading", &C::m_oHeading);
        v.Attribute(ENamespace::W, L"noLabel", &C::m_oNoLabel);
        v.Attribute(ENamespace::W, L"numFmt", &C::m_sNumFmt);
        v.Attribute(ENamespace::W, L"sep", &C::m_sSep);
        v.Unknown(&C::m_arrUnknown);
    }

    SimpleTypes::CString_ m_sName;
    NSCommon::nullable_string m_sPos;
    COnOffValue m_oChapNum;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oHeading;
    COnOffValue m_oNoLabel;
    NSCommon::nullable_string m_sNumFmt;
    NSCommon::nullable_string m_sSep;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:autoCaption
class CAutoCaption : public CSchemaElement<CAutoCaption>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"autoCaption";
    static constexpr EElementType kType = et_Settings_AutoCaption;

    template <class V> static void Schema(V& v)
    {
        using C = CAutoCaption;
        v.Attribute(ENamespace::W, L"name", &C::m_sName);
        v.Attribute(ENamespace::W, L"caption", &C::m_sCaption);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sCaption;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:readModeInkLockDown
class CReadingModeInkLockDown : public CSchemaElement<CReadingModeInkLockDown>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"readModeInkLockDown";
    static constexpr EElementType kType = et_Settings_ReadingModeInkLockDown;

    template <class V> static void Schema(V& v)
    {
        using C = CReadingModeInkLockDown;
        v.Attribute(ENamespace::W, L"actualPg", &C::m_oActualPg);
        v.Attribute(ENamespace::W, L"w", &C::m_sW);
        v.Attribute(ENamespace::W, L"h", &C::m_sH);
        v.Attribute(ENamespace::W, L"fontSz", &C::m_sFontSz);
        v.Unknown(&C::m_arrUnknown);
    }

    COnOffValue m_oActualPg;
    NSCommon::nullable_string m_sW;
    NSCommon::nullable_string m_sH;
    NSCommon::nullable_string m_sFontSz;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:smartTagType
class CSmartTagType : public CSchemaElement<CSmartTagType>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"smartTagType";
    static constexpr EElementType kType = et_Settings_SmartTagType;

    template <class V> static void Schema(V& v)
    {
        using C = CSmartTagType;
        v.Attribute(ENamespace::W, L"namespaceuri", &C::m_sNamespaceUri);
        v.Attribute(ENamespace::W, L"name", &C::m_sName);
        v.Attribute(ENamespace::W, L"url", &C::m_sUrl);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable_string m_sNamespaceUri;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable_string m_sUrl;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:docVars
class CDocVars : public CSchemaElement<CDocVars>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"docVars";
    static constexpr EElementType kType = et_Settings_DocVars;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"docVar", &CDocVars::m_arrDocVar);
        v.Unknown(&CDocVars::m_arrUnknown);
    }

    std::vector<CDocVar> m_arrDocVar;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:rsids
class CDocRsids : public CSchemaElement<CDocRsids>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"rsids";
    static constexpr EElementType kType = et_Settings_DocRsids;

    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"rsidRoot", &CDocRsids::m_oRsidRoot);
        v.Children(ENamespace::W, L"rsid", &CDocRsids::m_arrRsid);
        v.Unknown(&CDocRsids::m_arrUnknown);
    }

    NSCommon::nullable<CLongHexVal> m_oRsidRoot;
    std::vector<CLongHexVal> m_arrRsid;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:autoCaptions
class CAutoCaptions : public CSchemaElement<CAutoCaptions>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"autoCaptions";
    static constexpr EElementType kType = et_Settings_AutoCaptions;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"autoCaption", &CAutoCaptions::m_arrAutoCaption);
        v.Unknown(&CAutoCaptions::m_arrUnknown);
    }

    std::vector<CAutoCaption> m_arrAutoCaption;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w:captions
class CCaptions : public CSchemaElement<CCaptions>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"captions";
    static constexpr EElementType kType = et_Settings_Captions;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"caption", &CCaptions::m_arrCaption);
        v.Child(ENamespace::W, L"autoCaptions", &CCaptions::m_oAutoCaptions);
        v.Unknown(&CCaptions::m_arrUnknown);
    }

    std::vector<CCaption> m_arrCaption;
    NSCommon::nullable<CAutoCaptions> m_oAutoCaptions;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// Attribute-only settings values.
using CDecimalNumberVal = ComplexTypes::Word::CValAttribute<SimpleTypes::CDecimalNumber<>>;
using CTwipsMeasureVal = ComplexTypes::Word::CValAttribute<SimpleTypes::CTwipsMeasure>;
using CTextVal = ComplexTypes::Word::CString_;

} // namespace Settings
} // namespace OOX
