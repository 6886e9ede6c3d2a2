#pragma once
// The document-settings part (settings.xml): every setting optional, read in
// any order and written in the order of the schema's sequence, which Schema
// lists once. Settings the model does not know (extension elements such as
// w14:docId or w15:chartTrackingRefBased) are kept as XML and written after
// the known ones, where later versions put them; the mail-merge settings
// and the schema library are kept as XML in their place.
#include "ooxml/math/MathProperty.h"
#include "ooxml/package/FileType.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/WordComplexTypes.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/SettingsElements.h"
#include "ooxml/word/ShapeDefaults.h"

#include <string>
#include <vector>

namespace OOX {

class CSettings : public CWordPartFile
{
public:
    CSettings() = default;
    explicit CSettings(const CFilePath& path) { CSettings::read(path); }

    FileType type() const override { return FileTypes::Settings; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    template <class V> static void Schema(V& v)
    {
        using C = CSettings;
        v.Child(ENamespace::W, L"writeProtection", &C::m_oWriteProtection);
        v.Child(ENamespace::W, L"view", &C::m_oView);
        v.Child(ENamespace::W, L"zoom", &C::m_oZoom);
        v.Child(ENamespace::W, L"removePersonalInformation", &C::m_oRemovePersonalInformation);
        v.Child(ENamespace::W, L"removeDateAndTime", &C::m_oRemoveDateAndTime);
        v.Child(ENamespace::W, L"doNotDisplayPageBoundaries", &C::m_oDoNotDisplayPageBoundaries);
        v.Child(ENamespace::W, L"displayBackgroundShape", &C::m_oDisplayBackgroundShape);
        v.Child(ENamespace::W, L"printPostScriptOverText", &C::m_oPrintPostScriptOverText);
        v.Child(ENamespace::W, L"printFractionalCharacterWidth", &C::m_oPrintFractionalCharacterWidth);
        v.Child(ENamespace::W, L"printFormsData", &C::m_oPrintFormsData);
        v.Child(ENamespace::W, L"embedTrueTypeFonts", &C::m_oEmbedTrueTypeFonts);
        v.Child(ENamespace::W, L"embedSystemFonts", &C::m_oEmbedSystemFonts);
        v.Child(ENamespace::W, L"saveSubsetFonts", &C::m_oSaveSubsetFonts);
        v.Child(ENamespace::W, L"saveFormsData", &C::m_oSaveFormsData);
        v.Child(ENamespace::W, L"mirrorMargins", &C::m_oMirrorMargins);
        v.Child(ENamespace::W, L"alignBordersAndEdges", &C::m_oAlignBordersAndEdges);
        v.Child(ENamespace::W, L"bordersDoNotSurroundHeader", &C::m_oBordersDoNotSurroundHeader);
        v.Child(ENamespace::W, L"bordersDoNotSurroundFooter", &C::m_oBordersDoNotSurroundFooter);
        v.Child(ENamespace::W, L"gutterAtTop", &C::m_oGutterAtTop);
        v.Child(ENamespace::W, L"hideSpellingErrors", &C::m_oHideSpellingErrors);
        v.Child(ENamespace::W, L"hideGrammaticalErrors", &C::m_oHideGrammaticalErrors);
        v.Children(ENamespace::W, L"activeWritingStyle", &C::m_arrActiveWritingStyle);
        v.Child(ENamespace::W, L"proofState", &C::m_oProofState);
        v.Child(ENamespace::W, L"formsDesign", &C::m_oFormsDesign);
        v.Child(ENamespace::W, L"attachedTemplate", &C::m_oAttachedTemplate);
        v.Child(ENamespace::W, L"linkStyles", &C::m_oLinkStyles);
        v.Child(ENamespace::W, L"stylePaneFormatFilter", &C::m_oStylePaneFormatFilter);
        v.Child(ENamespace::W, L"stylePaneSortMethod", &C::m_oStylePaneSortMethod);
        v.Child(ENamespace::W, L"documentType", &C::m_oDocumentType);
        v.Child(ENamespace::W, L"mailMerge", &C::m_oMailMerge);
        v.Child(ENamespace::W, L"revisionView", &C::m_oRevisionView);
        v.Child(ENamespace::W, L"trackRevisions", &C::m_oTrackRevisions);
        v.Child(ENamespace::W, L"doNotTrackMoves", &C::m_oDoNotTrackMoves);
        v.Child(ENamespace::W, L"doNotTrackFormatting", &C::m_oDoNotTrackFormatting);
        v.Child(ENamespace::W, L"documentProtection", &C::m_oDocumentProtection);
        v.Child(ENamespace::W, L"autoFormatOverride", &C::m_oAutoFormatOverride);
        v.Child(ENamespace::W, L"styleLockTheme", &C::m_oStyleLockTheme);
        v.Child(ENamespace::W, L"styleLockQFSet", &C::m_oStyleLockQFSet);
        v.Child(ENamespace::W, L"defaultTabStop", &C::m_oDefaultTabStop);
        v.Child(ENamespace::W, L"autoHyphenation", &C::m_oAutoHyphenation);
        v.Child(ENamespace::W, L"consecutiveHyphenLimit", &C::m_oConsecutiveHyphenLimit);
        v.Child(ENamespace::W, L"hyphenationZone", &C::m_oHyphenationZone);
        v.Child(ENamespace::W, L"doNotHyphenateCaps", &C::m_oDoNotHyphenateCaps);
        v.Child(ENamespace::W, L"showEnvelope", &C::m_oShowEnvelope);
        v.Child(ENamespace::W, L"summaryLength", &C::m_oSummaryLength);
        v.Child(ENamespace::W, L"clickAndTypeStyle", &C::m_oClickAndTypeStyle);
        v.Child(ENamespace::W, L"defaultTableStyle", &C::m_oDefaultTableStyle);
        v.Child(ENamespace::W, L"evenAndOddHeaders", &C::m_oEvenAndOddHeaders);
        v.Child(ENamespace::W, L"bookFoldRevPrinting", &C::m_oBookFoldRevPrinting);
        v.Child(ENamespace::W, L"bookFoldPrinting", &C::m_oBookFoldPrinting);
        v.Child(ENamespace::W, L"bookFoldPrintingSheets", &C::m_oBookFoldPrintingSheets);
        v.Child(ENamespace::W, L"drawingGridHorizontalSpacing", &C::m_oDrawingGridHorizontalSpacing);
        v.Child(ENamespace::W, L"drawingGridVerticalSpacing", &C::m_oDrawingGridVerticalSpacing);
        v.Child(ENamespace::W, L"displayHorizontalDrawingGridEvery",
                &C::m_oDisplayHorizontalDrawingGridEvery);
        v.Child(ENamespace::W, L"displayVerticalDrawingGridEvery", &C::m_oDisplayVerticalDrawingGridEvery);
        v.Child(ENamespace::W, L"doNotUseMarginsForDrawingGridOrigin",
                &C::m_oDoNotUseMarginsForDrawingGridOrigin);
        v.Child(ENamespace::W, L"drawingGridHorizontalOrigin", &C::m_oDrawingGridHorizontalOrigin);
        v.Child(ENamespace::W, L"drawingGridVerticalOrigin", &C::m_oDrawingGridVerticalOrigin);
        v.Child(ENamespace::W, L"doNotShadeFormData", &C::m_oDoNotShadeFormData);
        v.Child(ENamespace::W, L"noPunctuationKerning", &C::m_oNoPunctuationKerning);
        v.Child(ENamespace::W, L"characterSpacingControl", &C::m_oCharacterSpacingControl);
        v.Child(ENamespace::W, L"printTwoOnOne", &C::m_oPrintTwoOnOne);
        v.Child(ENamespace::W, L"strictFirstAndLastChars", &C::m_oStrictFirstAndLastChars);
        v.Child(ENamespace::W, L"noLineBreaksAfter", &C::m_oNoLineBreaksAfter);
        v.Child(ENamespace::W, L"noLineBreaksBefore", &C::m_oNoLineBreaksBefore);
        v.Child(ENamespace::W, L"savePreviewPicture", &C::m_oSavePreviewPicture);
        v.Child(ENamespace::W, L"doNotValidateAgainstSchema", &C::m_oDoNotValidateAgainstSchema);
        v.Child(ENamespace::W, L"saveInvalidXml", &C::m_oSaveInvalidXml);
        v.Child(ENamespace::W, L"ignoreMixedContent", &C::m_oIgnoreMixedContent);
        v.Child(ENamespace::W, L"alwaysShowPlaceholderText", &C::m_oAlwaysShowPlaceholderText);
        v.Child(ENamespace::W, L"doNotDemarcateInvalidXml", &C::m_oDoNotDemarcateInvalidXml);
        v.Child(ENamespace::W, L"saveXmlDataOnly", &C::m_oSaveXmlDataOnly);
        v.Child(ENamespace::W, L"useXSLTWhenSaving", &C::m_oUseXSLTWhenSaving);
        v.Child(ENamespace::W, L"saveThroughXslt", &C::m_oSaveThroughXslt);
        v.Child(ENamespace::W, L"showXMLTags", &C::m_oShowXMLTags);
        v.Child(ENamespace::W, L"alwaysMergeEmptyNamespace", &C::m_oAlwaysMergeEmptyNamespace);
        v.Child(ENamespace::W, L"updateFields", &C::m_oUpdateFields);
        v.Child(ENamespace::W, L"hdrShapeDefaults", &C::m_oHdrShapeDefaults);
        v.Child(ENamespace::W, L"footnotePr", &C::m_oFootnotePr);
        v.Child(ENamespace::W, L"endnotePr", &C::m_oEndnotePr);
        v.Child(ENamespace::W, L"compat", &C::m_oCompat);
        v.Child(ENamespace::W, L"docVars", &C::m_oDocVars);
        v.Child(ENamespace::W, L"rsids", &C::m_oRsids);
        v.Child(ENamespace::M, L"mathPr", &C::m_oMathPr);
        v.Children(ENamespace::W, L"attachedSchema", &C::m_arrAttachedSchema);
        v.Child(ENamespace::W, L"themeFontLang", &C::m_oThemeFontLang);
        v.Child(ENamespace::W, L"clrSchemeMapping", &C::m_oClrSchemeMapping);
        v.Child(ENamespace::W, L"doNotIncludeSubdocsInStats", &C::m_oDoNotIncludeSubdocsInStats);
        v.Child(ENamespace::W, L"doNotAutoCompressPictures", &C::m_oDoNotAutoCompressPictures);
        v.Child(ENamespace::W, L"forceUpgrade", &C::m_oForceUpgrade);
        v.Child(ENamespace::W, L"captions", &C::m_oCaptions);
        v.Child(ENamespace::W, L"readModeInkLockDown", &C::m_oReadModeInkLockDown);
        v.Children(ENamespace::W, L"smartTagType", &C::m_arrSmartTagType);
        v.Child(ENamespace::Sl, L"schemaLibrary", &C::m_oSchemaLibrary);
        v.Child(ENamespace::W, L"shapeDefaults", &C::m_oShapeDefaults);
        v.Child(ENamespace::W, L"doNotEmbedSmartTags", &C::m_oDoNotEmbedSmartTags);
        v.Child(ENamespace::W, L"decimalSymbol", &C::m_oDecimalSymbol);
        v.Child(ENamespace::W, L"listSeparator", &C::m_oListSeparator);
        v.Unknown(&C::m_arrUnknown);
    }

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
    opt<Logic::CRawElement> m_oMailMerge;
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
    opt<Settings::CNoLineBreaksAfter> m_oNoLineBreaksAfter;
    opt<Settings::CNoLineBreaksBefore> m_oNoLineBreaksBefore;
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
    opt<Settings::CShapeDefaults> m_oHdrShapeDefaults;
    opt<Settings::CFtnDocProps> m_oFootnotePr;
    opt<Settings::CEdnDocProps> m_oEndnotePr;
    opt<Settings::CCompat> m_oCompat;
    opt<Settings::CDocVars> m_oDocVars;
    opt<Settings::CDocRsids> m_oRsids;
    opt<Logic::CMathPr> m_oMathPr;
    std::vector<Settings::CTextVal> m_arrAttachedSchema;
    opt<ComplexTypes::Word::CLanguage> m_oThemeFontLang;
    opt<Settings::CColorSchemeMapping> m_oClrSchemeMapping;
    opt<COnOff2> m_oDoNotIncludeSubdocsInStats;
    opt<COnOff2> m_oDoNotAutoCompressPictures;
    opt<Settings::CEmpty> m_oForceUpgrade;
    opt<Settings::CCaptions> m_oCaptions;
    opt<Settings::CReadingModeInkLockDown> m_oReadModeInkLockDown;
    std::vector<Settings::CSmartTagType> m_arrSmartTagType;
    opt<Logic::CRawElement> m_oSchemaLibrary;
    opt<Settings::CShapeDefaults> m_oShapeDefaults;
    opt<COnOff2> m_oDoNotEmbedSmartTags;
    opt<Settings::CTextVal> m_oDecimalSymbol;
    opt<Settings::CTextVal> m_oListSeparator;

    // Children of no known name, in document order, written last.
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
