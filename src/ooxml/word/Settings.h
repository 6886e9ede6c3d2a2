#pragma once
// The document-settings part (settings.xml): every setting optional, read in
// any order and written in the order of the schema's sequence. Settings the
// model does not know (extension elements such as w14:docId or
// w15:chartTrackingRefBased) are kept as XML and written after the known
// ones, where later versions put them; shape defaults, math settings, the
// mail-merge settings and the schema library are kept as XML in their place.
#include "ooxml/package/FileType.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WordComplexTypes.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/SettingsElements.h"

#include <string>
#include <vector>

namespace OOX {

class CSettings : public CWordPartFile
{
public:
    CSettings() = default;
    explicit CSettings(const CFilePath& path) { CSettings::read(path); }

    FileType type() const override { return FileTypes::Settings; }
    std::wstring toXML() const override;
    void ClearPart() override;

    // Calls f(namespace, local name, member) for every setting in schema
    // order (ENamespace::Other stands for the schema-library namespace).
    template <class F> void ForEachSetting(F&& f);

    using COnOff2 = ComplexTypes::Word::COnOff2;
    template <class T> using opt = NSCommon::nullable<T>;

    opt<Settings::CWriteProtection> m_oWriteProtection;
    opt<Settings::CView> m_oView;
    opt<Settings::CZoom> m_oZoom;
    opt<COnOff2> m_oRemovePersonalInformation;
    opt<COnOff2> m_oRemoveDateAndTime;
    opt<COnOff2> m_oDoNotDisplayPageBoundaries;
    opt<COnOff2> m_oDisplayBackgroundShape;
    opt<COnOff2> m_oPrintPostScriptOverText;
    opt<COnOff2> m_oPrintFractionalCharacterWidth;
    opt<COnOff2> m_oPrintFormsData;
    opt<COnOff2> m_oEmbedTrueTypeFonts;
    opt<COnOff2> m_oEmbedSystemFonts;
    opt<COnOff2> m_oSaveSubsetFonts;
    opt<COnOff2> m_oSaveFormsData;
    opt<COnOff2> m_oMirrorMargins;
    opt<COnOff2> m_oAlignBordersAndEdges;
    opt<COnOff2> m_oBordersDoNotSurroundHeader;
    opt<COnOff2> m_oBordersDoNotSurroundFooter;
    opt<COnOff2> m_oGutterAtTop;
    opt<COnOff2> m_oHideSpellingErrors;
    opt<COnOff2> m_oHideGrammaticalErrors;
    std::vector<Settings::CWritingStyle> m_arrActiveWritingStyle; // one per language
    opt<Settings::CProof> m_oProofState;
    opt<COnOff2> m_oFormsDesign;
    opt<ComplexTypes::Word::CRel> m_oAttachedTemplate;
    opt<COnOff2> m_oLinkStyles;
    opt<Settings::CStylePaneFilter> m_oStylePaneFormatFilter;
    opt<Settings::CStyleSort> m_oStylePaneSortMethod;
    opt<Settings::CDocType> m_oDocumentType;
    opt<CKeptElement> m_oMailMerge;
    opt<Settings::CTrackChangesView> m_oRevisionView;
    opt<COnOff2> m_oTrackRevisions;
    opt<COnOff2> m_oDoNotTrackMoves;
    opt<COnOff2> m_oDoNotTrackFormatting;
    opt<Settings::CDocProtect> m_oDocumentProtection;
    opt<COnOff2> m_oAutoFormatOverride;
    opt<COnOff2> m_oStyleLockTheme;
    opt<COnOff2> m_oStyleLockQFSet;
    opt<Settings::CTwipsMeasureVal> m_oDefaultTabStop;
    opt<COnOff2> m_oAutoHyphenation;
    opt<Settings::CDecimalNumberVal> m_oConsecutiveHyphenLimit;
    opt<Settings::CTwipsMeasureVal> m_oHyphenationZone;
    opt<COnOff2> m_oDoNotHyphenateCaps;
    opt<COnOff2> m_oShowEnvelope;
    opt<Settings::CTextVal> m_oSummaryLength; // a number or a percentage
    opt<Settings::CTextVal> m_oClickAndTypeStyle;
    opt<Settings::CTextVal> m_oDefaultTableStyle;
    opt<COnOff2> m_oEvenAndOddHeaders;
    opt<COnOff2> m_oBookFoldRevPrinting;
    opt<COnOff2> m_oBookFoldPrinting;
    opt<Settings::CDecimalNumberVal> m_oBookFoldPrintingSheets;
    opt<Settings::CTwipsMeasureVal> m_oDrawingGridHorizontalSpacing;
    opt<Settings::CTwipsMeasureVal> m_oDrawingGridVerticalSpacing;
    opt<Settings::CDecimalNumberVal> m_oDisplayHorizontalDrawingGridEvery;
    opt<Settings::CDecimalNumberVal> m_oDisplayVerticalDrawingGridEvery;
    opt<COnOff2> m_oDoNotUseMarginsForDrawingGridOrigin;
    opt<Settings::CTwipsMeasureVal> m_oDrawingGridHorizontalOrigin;
    opt<Settings::CTwipsMeasureVal> m_oDrawingGridVerticalOrigin;
    opt<COnOff2> m_oDoNotShadeFormData;
    opt<COnOff2> m_oNoPunctuationKerning;
    opt<Settings::CCharacterSpacing> m_oCharacterSpacingControl;
    opt<COnOff2> m_oPrintTwoOnOne;
    opt<COnOff2> m_oStrictFirstAndLastChars;
    opt<Settings::CKinsoku> m_oNoLineBreaksAfter;
    opt<Settings::CKinsoku> m_oNoLineBreaksBefore;
    opt<COnOff2> m_oSavePreviewPicture;
    opt<COnOff2> m_oDoNotValidateAgainstSchema;
    opt<COnOff2> m_oSaveInvalidXml;
    opt<COnOff2> m_oIgnoreMixedContent;
    opt<COnOff2> m_oAlwaysShowPlaceholderText;
    opt<COnOff2> m_oDoNotDemarcateInvalidXml;
    opt<COnOff2> m_oSaveXmlDataOnly;
    opt<COnOff2> m_oUseXSLTWhenSaving;
    opt<Settings::CSaveThroughXslt> m_oSaveThroughXslt;
    opt<COnOff2> m_oShowXMLTags;
    opt<COnOff2> m_oAlwaysMergeEmptyNamespace;
    opt<COnOff2> m_oUpdateFields;
    opt<CKeptElement> m_oHdrShapeDefaults; // VML shape defaults
    opt<Settings::CFtnDocProps> m_oFootnotePr;
    opt<Settings::CEdnDocProps> m_oEndnotePr;
    opt<Settings::CCompat> m_oCompat;
    opt<Settings::CDocVars> m_oDocVars;
    opt<Settings::CDocRsids> m_oRsids;
    opt<CKeptElement> m_oMathPr;
    std::vector<Settings::CTextVal> m_arrAttachedSchema;
    opt<ComplexTypes::Word::CLanguage> m_oThemeFontLang;
    opt<Settings::CColorSchemeMapping> m_oClrSchemeMapping;
    opt<COnOff2> m_oDoNotIncludeSubdocsInStats;
    opt<COnOff2> m_oDoNotAutoCompressPictures;
    opt<Settings::CEmpty> m_oForceUpgrade;
    opt<Settings::CCaptions> m_oCaptions;
    opt<Settings::CReadingModeInkLockDown> m_oReadModeInkLockDown;
    std::vector<Settings::CSmartTagType> m_arrSmartTagType;
    opt<CKeptElement> m_oSchemaLibrary;
    opt<CKeptElement> m_oShapeDefaults; // VML shape defaults
    opt<COnOff2> m_oDoNotEmbedSmartTags;
    opt<Settings::CTextVal> m_oDecimalSymbol;
    opt<Settings::CTextVal> m_oListSeparator;

    // Children of no known name, in document order, written last.
    std::vector<CKeptElement> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

template <class F> void CSettings::ForEachSetting(F&& f)
{
    const ENamespace W = ENamespace::W;
    f(W, L"writeProtection", m_oWriteProtection);
    f(W, L"view", m_oView);
    f(W, L"zoom", m_oZoom);
    f(W, L"removePersonalInformation", m_oRemovePersonalInformation);
    f(W, L"removeDateAndTime", m_oRemoveDateAndTime);
    f(W, L"doNotDisplayPageBoundaries", m_oDoNotDisplayPageBoundaries);
    f(W, L"displayBackgroundShape", m_oDisplayBackgroundShape);
    f(W, L"printPostScriptOverText", m_oPrintPostScriptOverText);
    f(W, L"printFractionalCharacterWidth", m_oPrintFractionalCharacterWidth);
    f(W, L"printFormsData", m_oPrintFormsData);
    f(W, L"embedTrueTypeFonts", m_oEmbedTrueTypeFonts);
    f(W, L"embedSystemFonts", m_oEmbedSystemFonts);
    f(W, L"saveSubsetFonts", m_oSaveSubsetFonts);
    f(W, L"saveFormsData", m_oSaveFormsData);
    f(W, L"mirrorMargins", m_oMirrorMargins);
    f(W, L"alignBordersAndEdges", m_oAlignBordersAndEdges);
    f(W, L"bordersDoNotSurroundHeader", m_oBordersDoNotSurroundHeader);
    f(W, L"bordersDoNotSurroundFooter", m_oBordersDoNotSurroundFooter);
    f(W, L"gutterAtTop", m_oGutterAtTop);
    f(W, L"hideSpellingErrors", m_oHideSpellingErrors);
    f(W, L"hideGrammaticalErrors", m_oHideGrammaticalErrors);
    f(W, L"activeWritingStyle", m_arrActiveWritingStyle);
    f(W, L"proofState", m_oProofState);
    f(W, L"formsDesign", m_oFormsDesign);
    f(W, L"attachedTemplate", m_oAttachedTemplate);
    f(W, L"linkStyles", m_oLinkStyles);
    f(W, L"stylePaneFormatFilter", m_oStylePaneFormatFilter);
    f(W, L"stylePaneSortMethod", m_oStylePaneSortMethod);
    f(W, L"documentType", m_oDocumentType);
    f(W, L"mailMerge", m_oMailMerge);
    f(W, L"revisionView", m_oRevisionView);
    f(W, L"trackRevisions", m_oTrackRevisions);
    f(W, L"doNotTrackMoves", m_oDoNotTrackMoves);
    f(W, L"doNotTrackFormatting", m_oDoNotTrackFormatting);
    f(W, L"documentProtection", m_oDocumentProtection);
    f(W, L"autoFormatOverride", m_oAutoFormatOverride);
    f(W, L"styleLockTheme", m_oStyleLockTheme);
    f(W, L"styleLockQFSet", m_oStyleLockQFSet);
    f(W, L"defaultTabStop", m_oDefaultTabStop);
    f(W, L"autoHyphenation", m_oAutoHyphenation);
    f(W, L"consecutiveHyphenLimit", m_oConsecutiveHyphenLimit);
    f(W, L"hyphenationZone", m_oHyphenationZone);
    f(W, L"doNotHyphenateCaps", m_oDoNotHyphenateCaps);
    f(W, L"showEnvelope", m_oShowEnvelope);
    f(W, L"summaryLength", m_oSummaryLength);
    f(W, L"clickAndTypeStyle", m_oClickAndTypeStyle);
    f(W, L"defaultTableStyle", m_oDefaultTableStyle);
    f(W, L"evenAndOddHeaders", m_oEvenAndOddHeaders);
    f(W, L"bookFoldRevPrinting", m_oBookFoldRevPrinting);
    f(W, L"bookFoldPrinting", m_oBookFoldPrinting);
    f(W, L"bookFoldPrintingSheets", m_oBookFoldPrintingSheets);
    f(W, L"drawingGridHorizontalSpacing", m_oDrawingGridHorizontalSpacing);
    f(W, L"drawingGridVerticalSpacing", m_oDrawingGridVerticalSpacing);
    f(W, L"displayHorizontalDrawingGridEvery", m_oDisplayHorizontalDrawingGridEvery);
    f(W, L"displayVerticalDrawingGridEvery", m_oDisplayVerticalDrawingGridEvery);
    f(W, L"doNotUseMarginsForDrawingGridOrigin", m_oDoNotUseMarginsForDrawingGridOrigin);
    f(W, L"drawingGridHorizontalOrigin", m_oDrawingGridHorizontalOrigin);
    f(W, L"drawingGridVerticalOrigin", m_oDrawingGridVerticalOrigin);
    f(W, L"doNotShadeFormData", m_oDoNotShadeFormData);
    f(W, L"noPunctuationKerning", m_oNoPunctuationKerning);
    f(W, L"characterSpacingControl", m_oCharacterSpacingControl);
    f(W, L"printTwoOnOne", m_oPrintTwoOnOne);
    f(W, L"strictFirstAndLastChars", m_oStrictFirstAndLastChars);
    f(W, L"noLineBreaksAfter", m_oNoLineBreaksAfter);
    f(W, L"noLineBreaksBefore", m_oNoLineBreaksBefore);
    f(W, L"savePreviewPicture", m_oSavePreviewPicture);
    f(W, L"doNotValidateAgainstSchema", m_oDoNotValidateAgainstSchema);
    f(W, L"saveInvalidXml", m_oSaveInvalidXml);
    f(W, L"ignoreMixedContent", m_oIgnoreMixedContent);
    f(W, L"alwaysShowPlaceholderText", m_oAlwaysShowPlaceholderText);
    f(W, L"doNotDemarcateInvalidXml", m_oDoNotDemarcateInvalidXml);
    f(W, L"saveXmlDataOnly", m_oSaveXmlDataOnly);
    f(W, L"useXSLTWhenSaving", m_oUseXSLTWhenSaving);
    f(W, L"saveThroughXslt", m_oSaveThroughXslt);
    f(W, L"showXMLTags", m_oShowXMLTags);
    f(W, L"alwaysMergeEmptyNamespace", m_oAlwaysMergeEmptyNamespace);
    f(W, L"updateFields", m_oUpdateFields);
    f(W, L"hdrShapeDefaults", m_oHdrShapeDefaults);
    f(W, L"footnotePr", m_oFootnotePr);
    f(W, L"endnotePr", m_oEndnotePr);
    f(W, L"compat", m_oCompat);
    f(W, L"docVars", m_oDocVars);
    f(W, L"rsids", m_oRsids);
    f(ENamespace::M, L"mathPr", m_oMathPr);
    f(W, L"attachedSchema", m_arrAttachedSchema);
    f(W, L"themeFontLang", m_oThemeFontLang);
    f(W, L"clrSchemeMapping", m_oClrSchemeMapping);
    f(W, L"doNotIncludeSubdocsInStats", m_oDoNotIncludeSubdocsInStats);
    f(W, L"doNotAutoCompressPictures", m_oDoNotAutoCompressPictures);
    f(W, L"forceUpgrade", m_oForceUpgrade);
    f(W, L"captions", m_oCaptions);
    f(W, L"readModeInkLockDown", m_oReadModeInkLockDown);
    f(W, L"smartTagType", m_arrSmartTagType);
    f(ENamespace::Other, L"schemaLibrary", m_oSchemaLibrary);
    f(W, L"shapeDefaults", m_oShapeDefaults);
    f(W, L"doNotEmbedSmartTags", m_oDoNotEmbedSmartTags);
    f(W, L"decimalSymbol", m_oDecimalSymbol);
    f(W, L"listSeparator", m_oListSeparator);
}

} // namespace OOX
