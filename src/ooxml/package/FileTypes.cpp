#include "ooxml/package/FileType.h"

namespace OOX {

FileType::FileType(const wchar_t* defaultDirectory, const wchar_t* defaultFileName,
                   const wchar_t* contentType, const wchar_t* relationType)
    : m_overrideType(contentType), m_relationType(relationType), m_defaultDirectory(defaultDirectory, false),
      m_defaultFileName(defaultFileName, false)
{
}

FileType::FileType(const wchar_t* defaultDirectory, const wchar_t* defaultFileName,
                   const wchar_t* contentType, const wchar_t* relationType, bool enumerated,
                   bool enumeratedGlobal)
    : m_overrideType(contentType), m_relationType(relationType), m_defaultDirectory(defaultDirectory),
      m_defaultFileName(defaultFileName), m_enumerated(enumerated), m_enumeratedGlobal(enumeratedGlobal)
{
}

FileType::FileType(const CFilePath& defaultDirectory, const CFilePath& defaultFileName,
                   const std::wstring& contentType, const std::wstring& relationType)
    : m_overrideType(contentType), m_relationType(relationType), m_defaultDirectory(defaultDirectory),
      m_defaultFileName(defaultFileName)
{
}

std::wstring RelationTypeTail(const std::wstring& relationType)
{
    const std::size_t pos = relationType.rfind(L'/');
    return pos == std::wstring::npos ? relationType : relationType.substr(pos);
}

bool RelationTypeMatches(const std::wstring& relationType, const FileType& type)
{
    const std::wstring own = type.RelationType();
    if (own.empty())
        return false; // the unknown type names nothing
    return RelationTypeTail(relationType) == RelationTypeTail(own);
}

} // namespace OOX

#define R_ L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
#define P_ L"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
#define M6_ L"http://schemas.microsoft.com/office/2006/relationships/"
#define M7_ L"http://schemas.microsoft.com/office/2007/relationships/"
#define M11_ L"http://schemas.microsoft.com/office/2011/relationships/"
#define O_ L"application/vnd.openxmlformats-officedocument."

// Custom XML items and the bibliography are plain XML; a placeholder content
// type would make the package invalid.
#define XML_CT L"application/xml"

// Full form, both flags clear.
#define WORD_TYPE(name, folder, file, content, relation)                                                     \
    const FileType name(folder, file, content, relation, false, false);

namespace OOX {
namespace FileTypes {
WORD_TYPE(App, L"docProps", L"app.xml", O_ L"extended-properties+xml", R_ L"extended-properties")
WORD_TYPE(Audio, L"media", L"audio", L"", R_ L"audio")
WORD_TYPE(Bibliography, L"customXml", L"item.xml", XML_CT, R_ L"bibliography")
WORD_TYPE(Chart, L"charts", L"chart.xml", O_ L"drawingml.chart+xml", R_ L"chart")
WORD_TYPE(DiagramColors, L"diagrams", L"colors.xml", O_ L"drawingml.diagramColors+xml", R_ L"diagramColors")
WORD_TYPE(Comments, L"", L"comments.xml", O_ L"wordprocessingml.comments+xml", R_ L"comments")
WORD_TYPE(CommentsExt, L"", L"commentsExtended.xml", O_ L"wordprocessingml.commentsExtended+xml",
          M11_ L"commentsExtended")
WORD_TYPE(Core, L"docProps", L"core.xml", L"application/vnd.openxmlformats-package.core-properties+xml",
          P_ L"core-properties")
WORD_TYPE(CustomXmlProps, L"customXml", L"itemProps.xml", O_ L"customXmlProperties+xml", R_ L"customXmlProps")
WORD_TYPE(DiagramData, L"diagrams", L"data.xml", O_ L"drawingml.diagramData+xml", R_ L"diagramData")
WORD_TYPE(DiagramDrawing, L"diagrams", L"drawing.xml", O_ L"drawingml.diagramDrawing+xml",
          M7_ L"diagramDrawing")
WORD_TYPE(Document, L"word", L"document.xml", O_ L"wordprocessingml.document.main+xml", R_ L"officeDocument")
WORD_TYPE(Endnotes, L"", L"endnotes.xml", O_ L"wordprocessingml.endnotes+xml", R_ L"endnotes")
WORD_TYPE(ExternalAudio, L"", L"", L"", R_ L"audio")
WORD_TYPE(ExternalImage, L"", L"", L"", R_ L"image")
WORD_TYPE(ExternalVideo, L"", L"", L"", R_ L"video")
WORD_TYPE(FontTable, L"", L"fontTable.xml", O_ L"wordprocessingml.fontTable+xml", R_ L"fontTable")
WORD_TYPE(Footnotes, L"", L"footnotes.xml", O_ L"wordprocessingml.footnotes+xml", R_ L"footnotes")
WORD_TYPE(Footer, L"", L"footer.xml", O_ L"wordprocessingml.footer+xml", R_ L"footer")
WORD_TYPE(GlossaryDocument, L"glossary", L"document.xml", O_ L"wordprocessingml.document.glossary+xml",
          R_ L"glossaryDocument")
WORD_TYPE(HandoutMaster, L"", L"handoutMaster.xml", O_ L"presentationml.handoutMaster+xml",
          R_ L"handoutMaster")
WORD_TYPE(Header, L"", L"header.xml", O_ L"wordprocessingml.header+xml", R_ L"header")
WORD_TYPE(HyperLink, L"", L"", L"", R_ L"hyperlink")
WORD_TYPE(Image, L"media", L"image", L"", R_ L"image")
WORD_TYPE(DiagramLayout, L"diagrams", L"layout.xml", O_ L"drawingml.diagramLayout+xml", R_ L"diagramLayout")
WORD_TYPE(LegacyDiagramText, L"", L"legacyDiagramText.bin", L"", M6_ L"legacyDiagramText")
WORD_TYPE(EmbeddedExcelBinaryWorksheet, L"embeddings", L"Microsoft_Office_Excel_Binary_Worksheet.xlsb", L"",
          R_ L"package")
WORD_TYPE(EmbeddedExcelChart, L"embeddings", L"Microsoft_Office_Excel_Chart.xlsx", L"", R_ L"oleObject")
WORD_TYPE(EmbeddedExcelMacroWorksheet, L"embeddings", L"Microsoft_Office_Excel_Macro-Enabled_Worksheet.xlsm",
          L"", R_ L"package")
WORD_TYPE(EmbeddedExcelWorksheet, L"embeddings", L"Microsoft_Office_Excel_Worksheet.xlsx", L"", R_ L"package")
WORD_TYPE(EmbeddedExcel97Worksheet, L"embeddings", L"Microsoft_Office_Excel_97-2003_Worksheet.xls", L"",
          R_ L"oleObject")
WORD_TYPE(EmbeddedPowerPointMacroPresentation, L"embeddings",
          L"Microsoft_Office_PowerPoint_Macro-Enabled_Presentation.pptm", L"", R_ L"package")
WORD_TYPE(EmbeddedPowerPointMacroSlide, L"embeddings",
          L"Microsoft_Office_PowerPoint_Macro-Enabled_Slide.sldm", L"", R_ L"package")
WORD_TYPE(EmbeddedPowerPointPresentation, L"embeddings", L"Microsoft_Office_PowerPoint_Presentation.pptx",
          L"", R_ L"package")
WORD_TYPE(EmbeddedPowerPointSlide, L"embeddings", L"Microsoft_Office_PowerPoint_Slide.sldx", L"",
          R_ L"package")
// A PowerPoint 97-2003 binary: ".ppt", so that the package types it as one.
WORD_TYPE(EmbeddedPowerPoint97Presentation, L"embeddings",
          L"Microsoft_Office_PowerPoint_97-2003_Presentation.ppt", L"", R_ L"oleObject")
WORD_TYPE(EmbeddedWordDocument, L"embeddings", L"Microsoft_Office_Word_Document.docx", L"", R_ L"package")
WORD_TYPE(EmbeddedWordMacroDocument, L"embeddings", L"Microsoft_Office_Word_Macro-Enabled_Document.docm", L"",
          R_ L"package")
WORD_TYPE(EmbeddedWord97Document, L"embeddings", L"Microsoft_Office_Word_97_-_2003_Document.doc", L"",
          R_ L"oleObject")
WORD_TYPE(NotesMaster, L"", L"notesMaster.xml", O_ L"presentationml.notesMaster+xml", R_ L"notesMaster")
WORD_TYPE(NotesSlide, L"", L"notesSlide.xml", O_ L"presentationml.notesSlide+xml", R_ L"notesSlide")
WORD_TYPE(Numbering, L"", L"numbering.xml", O_ L"wordprocessingml.numbering+xml", R_ L"numbering")
WORD_TYPE(OleObject, L"embeddings", L"oleObject.bin", L"", R_ L"oleObject")
WORD_TYPE(People, L"", L"people.xml", O_ L"wordprocessingml.people+xml", M11_ L"people")
WORD_TYPE(PresProps, L"", L"presProps.xml", O_ L"presentationml.presProps+xml", R_ L"presProps")
WORD_TYPE(Presentation, L"ppt", L"presentation.xml", O_ L"presentationml.presentation.main+xml",
          R_ L"officeDocument")
WORD_TYPE(DiagramQuickStyle, L"diagrams", L"quickStyle.xml", O_ L"drawingml.diagramStyle+xml",
          R_ L"diagramQuickStyle")
WORD_TYPE(Settings, L"", L"settings.xml", O_ L"wordprocessingml.settings+xml", R_ L"settings")
WORD_TYPE(Slide, L"", L"slide.xml", O_ L"presentationml.slide+xml", R_ L"slide")
WORD_TYPE(SlideLayout, L"", L"slideLayout.xml", O_ L"presentationml.slideLayout+xml", R_ L"slideLayout")
WORD_TYPE(SlideMaster, L"", L"slideMaster.xml", O_ L"presentationml.slideMaster+xml", R_ L"slideMaster")
WORD_TYPE(Styles, L"", L"styles.xml", O_ L"wordprocessingml.styles+xml", R_ L"styles")
WORD_TYPE(TableStyles, L"", L"tableStyles.xml", O_ L"presentationml.tableStyles+xml", R_ L"tableStyles")
WORD_TYPE(Theme, L"theme", L"theme.xml", O_ L"theme+xml", R_ L"theme")
WORD_TYPE(ThemeOverride, L"themeOverride", L"themeOverride.xml", O_ L"themeOverride+xml", R_ L"themeOverride")
WORD_TYPE(ThemePresentation, L"", L"theme.xml", O_ L"theme+xml", R_ L"theme")
WORD_TYPE(Unknow, L"", L"", L"", L"")
WORD_TYPE(Video, L"media", L"video", L"", R_ L"video")
WORD_TYPE(ViewProps, L"", L"viewProps.xml", O_ L"presentationml.viewProps+xml", R_ L"viewProps")
WORD_TYPE(VmlDrawing, L"", L"vmlDrawing.vml", L"", R_ L"vmlDrawing")
WORD_TYPE(WebSettings, L"", L"webSettings.xml", O_ L"wordprocessingml.webSettings+xml", R_ L"webSettings")
} // namespace FileTypes

namespace Spreadsheet {
namespace FileTypes {
const FileType CalcChain(L"", L"calcChain.xml", O_ L"spreadsheetml.calcChain+xml", R_ L"calcChain", false,
                         false);
const FileType Chart(L"../charts", L"chart.xml", O_ L"drawingml.chart+xml", R_ L"chart", true, true);
const FileType ChartEmbeddedWorksheet(L"../embeddings", L"Microsoft_Excel_Worksheet.xlsx", L"", R_ L"package",
                                      true, true);
const FileType Chartsheet(L"chartsheets", L"sheet.xml", O_ L"spreadsheetml.chartsheet+xml", R_ L"chartsheet",
                          true, false);
const FileType Comments(L"../", L"comments.xml", O_ L"spreadsheetml.comments+xml", R_ L"comments", true,
                        true);
const FileType Drawing(L"../drawings", L"drawing.xml", O_ L"drawing+xml", R_ L"drawing", true, true);
const FileType ExternalLinkPath(L"", L"", L"", R_ L"externalLinkPath", false, false);
const FileType ExternalLink(L"externalLinks", L"externalLink.xml", O_ L"spreadsheetml.externalLink+xml",
                            R_ L"externalLink", true, true);
const FileType Image(L"../media", L"image.jpg", L"", R_ L"image", false, false);
const FileType OleObject(L"../embeddings", L"oleObject.bin", O_ L"oleObject", R_ L"oleObject", true, true);
const FileType SharedStrings(L"", L"sharedStrings.xml", O_ L"spreadsheetml.sharedStrings+xml",
                             R_ L"sharedStrings", false, false);
const FileType Styles(L"", L"styles.xml", O_ L"spreadsheetml.styles+xml", R_ L"styles", false, false);
const FileType Table(L"../tables", L"table.xml", O_ L"spreadsheetml.table+xml", R_ L"table", true, true);
const FileType VmlDrawing(L"../drawings", L"vmlDrawing.vml", L"", R_ L"vmlDrawing", true, true);
const FileType Workbook(L"xl", L"workbook.xml", O_ L"spreadsheetml.sheet.main+xml", R_ L"officeDocument",
                        false, false);
const FileType Worksheet(L"worksheets", L"sheet.xml", O_ L"spreadsheetml.worksheet+xml", R_ L"worksheet",
                         true, false);
} // namespace FileTypes
} // namespace Spreadsheet
} // namespace OOX

// Four-text form: the paths stay as written, with "/".
#define PPTX_TYPE(name, folder, file, content, relation)                                                     \
    const OOX::FileType name(folder, file, content, relation);

namespace PPTX {
namespace FileTypes {
PPTX_TYPE(App, L"docProps", L"app.xml", O_ L"extended-properties+xml", R_ L"extended-properties")
PPTX_TYPE(Audio, L"media", L"audio", L"", R_ L"audio")
PPTX_TYPE(Chart, L"charts", L"chart.xml", O_ L"drawingml.chart+xml", R_ L"chart")
PPTX_TYPE(DiagramColors, L"diagrams", L"colors.xml", O_ L"drawingml.diagramColors+xml", R_ L"diagramColors")
PPTX_TYPE(Core, L"docProps", L"core.xml", L"application/vnd.openxmlformats-package.core-properties+xml",
          P_ L"core-properties")
PPTX_TYPE(CustomXmlProps, L"customXml", L"itemProps.xml", O_ L"customXmlProperties+xml", R_ L"customXmlProps")
PPTX_TYPE(DiagramData, L"diagrams", L"data.xml", O_ L"drawingml.diagramData+xml", R_ L"diagramData")
PPTX_TYPE(DiagramDrawing, L"diagrams", L"drawing.xml", O_ L"drawingml.diagramDrawing+xml",
          M7_ L"diagramDrawing")
PPTX_TYPE(Document, L"word", L"document.xml", O_ L"wordprocessingml.document.main+xml", R_ L"officeDocument")
PPTX_TYPE(Endnotes, L"", L"endnotes.xml", O_ L"wordprocessingml.endnotes+xml", R_ L"endnotes")
PPTX_TYPE(ExternalAudio, L"", L"", L"", R_ L"audio")
PPTX_TYPE(ExternalImage, L"", L"", L"", R_ L"image")
PPTX_TYPE(ExternalVideo, L"", L"", L"", R_ L"video")
PPTX_TYPE(FontTable, L"", L"fontTable.xml", O_ L"wordprocessingml.fontTable+xml", R_ L"fontTable")
PPTX_TYPE(Footnotes, L"", L"footnotes.xml", O_ L"wordprocessingml.footnotes+xml", R_ L"footnotes")
PPTX_TYPE(Footer, L"", L"footer.xml", O_ L"wordprocessingml.footer+xml", R_ L"footer")
PPTX_TYPE(GlossaryDocument, L"glossary", L"document.xml", O_ L"wordprocessingml.document.glossary+xml",
          R_ L"glossaryDocument")
PPTX_TYPE(HandoutMaster, L"ppt/handoutMasters", L"handoutMaster.xml", O_ L"presentationml.handoutMaster+xml",
          R_ L"handoutMaster")
PPTX_TYPE(Header, L"", L"header.xml", O_ L"wordprocessingml.header+xml", R_ L"header")
PPTX_TYPE(HyperLink, L"", L"", L"", R_ L"hyperlink")
PPTX_TYPE(Image, L"media", L"image", L"", R_ L"image")
PPTX_TYPE(DiagramLayout, L"diagrams", L"layout.xml", O_ L"drawingml.diagramLayout+xml", R_ L"diagramLayout")
PPTX_TYPE(LegacyDiagramText, L"ppt/drawings", L"legacyDiagramText.bin", L"", M6_ L"legacyDiagramText")
PPTX_TYPE(EmbeddedExcelBinaryWorksheet, L"embeddings", L"Microsoft_Office_Excel_Binary_Worksheet.xlsb", L"",
          R_ L"package")
PPTX_TYPE(EmbeddedExcelChart, L"embeddings", L"Microsoft_Office_Excel_Chart.xlsx", L"", R_ L"oleObject")
PPTX_TYPE(EmbeddedExcelMacroWorksheet, L"embeddings", L"Microsoft_Office_Excel_Macro-Enabled_Worksheet.xlsm",
          L"", R_ L"package")
PPTX_TYPE(EmbeddedExcelWorksheet, L"embeddings", L"Microsoft_Office_Excel_Worksheet.xlsx", L"", R_ L"package")
PPTX_TYPE(EmbeddedExcel97Worksheet, L"embeddings", L"Microsoft_Office_Excel_97-2003_Worksheet.xls", L"",
          R_ L"oleObject")
PPTX_TYPE(EmbeddedPowerPointMacroPresentation, L"embeddings",
          L"Microsoft_Office_PowerPoint_Macro-Enabled_Presentation.pptm", L"", R_ L"package")
PPTX_TYPE(EmbeddedPowerPointMacroSlide, L"embeddings",
          L"Microsoft_Office_PowerPoint_Macro-Enabled_Slide.sldm", L"", R_ L"package")
PPTX_TYPE(EmbeddedPowerPointPresentation, L"embeddings", L"Microsoft_Office_PowerPoint_Presentation.pptx",
          L"", R_ L"package")
PPTX_TYPE(EmbeddedPowerPointSlide, L"embeddings", L"Microsoft_Office_PowerPoint_Slide.sldx", L"",
          R_ L"package")
PPTX_TYPE(EmbeddedPowerPoint97Presentation, L"embeddings",
          L"Microsoft_Office_PowerPoint_97-2003_Presentation.ppt", L"", R_ L"oleObject")
PPTX_TYPE(EmbeddedWordDocument, L"embeddings", L"Microsoft_Office_Word_Document.docx", L"", R_ L"package")
PPTX_TYPE(EmbeddedWordMacroDocument, L"embeddings", L"Microsoft_Office_Word_Macro-Enabled_Document.docm", L"",
          R_ L"package")
PPTX_TYPE(EmbeddedWord97Document, L"embeddings", L"Microsoft_Office_Word_97_-_2003_Document.doc", L"",
          R_ L"oleObject")
PPTX_TYPE(NotesMaster, L"ppt/notesMasters", L"notesMaster.xml", O_ L"presentationml.notesMaster+xml",
          R_ L"notesMaster")
PPTX_TYPE(NotesSlide, L"ppt/notesSlides", L"notesSlide.xml", O_ L"presentationml.notesSlide+xml",
          R_ L"notesSlide")
PPTX_TYPE(Numbering, L"", L"numbering.xml", O_ L"wordprocessingml.numbering+xml", R_ L"numbering")
PPTX_TYPE(OleObject, L"embeddings", L"oleObject.bin", L"", R_ L"oleObject")
PPTX_TYPE(PresProps, L"ppt", L"presProps.xml", O_ L"presentationml.presProps+xml", R_ L"presProps")
PPTX_TYPE(Presentation, L"ppt", L"presentation.xml", O_ L"presentationml.presentation.main+xml",
          R_ L"officeDocument")
PPTX_TYPE(DiagramQuickStyle, L"diagrams", L"quickStyle.xml", O_ L"drawingml.diagramStyle+xml",
          R_ L"diagramQuickStyle")
PPTX_TYPE(Settings, L"", L"settings.xml", O_ L"wordprocessingml.settings+xml", R_ L"settings")
PPTX_TYPE(Slide, L"ppt/slides", L"slide.xml", O_ L"presentationml.slide+xml", R_ L"slide")
PPTX_TYPE(SlideLayout, L"ppt/slideLayouts", L"slideLayout.xml", O_ L"presentationml.slideLayout+xml",
          R_ L"slideLayout")
PPTX_TYPE(SlideMaster, L"ppt/slideMasters", L"slideMaster.xml", O_ L"presentationml.slideMaster+xml",
          R_ L"slideMaster")
PPTX_TYPE(Styles, L"", L"styles.xml", O_ L"wordprocessingml.styles+xml", R_ L"styles")
PPTX_TYPE(TableStyles, L"ppt", L"tableStyles.xml", O_ L"presentationml.tableStyles+xml", R_ L"tableStyles")
PPTX_TYPE(Theme, L"theme", L"theme.xml", O_ L"theme+xml", R_ L"theme")
PPTX_TYPE(ThemePresentation, L"ppt/theme", L"theme.xml", O_ L"theme+xml", R_ L"theme")
PPTX_TYPE(Unknow, L"", L"", L"", L"")
PPTX_TYPE(Video, L"media", L"video", L"", R_ L"video")
PPTX_TYPE(ViewProps, L"ppt", L"viewProps.xml", O_ L"presentationml.viewProps+xml", R_ L"viewProps")
PPTX_TYPE(VmlDrawing, L"ppt/drawings", L"vmlDrawing.vml", L"", R_ L"vmlDrawing")
PPTX_TYPE(WebSettings, L"", L"webSettings.xml", O_ L"wordprocessingml.webSettings+xml", R_ L"webSettings")
PPTX_TYPE(CommentAuthors, L"ppt", L"commentAuthors.xml", O_ L"presentationml.commentAuthors.main+xml",
          R_ L"commentAuthors")
PPTX_TYPE(Comments, L"ppt/comments", L"comment.xml", O_ L"presentationml.comment+xml", R_ L"comments")
PPTX_TYPE(CustomXml, L"customXml", L"item.xml", XML_CT, R_ L"customXml")
PPTX_TYPE(Media, L"ppt/media", L"", L"", M7_ L"media")
} // namespace FileTypes
} // namespace PPTX
