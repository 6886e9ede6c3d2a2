#pragma once
// Part types: the relationship type that points to a part, the content type
// it is registered under, and the folder and file name a new part of the type
// gets when a package is written. Part factories choose part classes by
// comparing relationship types with these descriptors.
#include "common/FilePath.h"

#include <string>

namespace OOX {

class FileType
{
public:
    FileType() = default;
    // Paths taken as given, both flags clear.
    FileType(const wchar_t* defaultDirectory, const wchar_t* defaultFileName, const wchar_t* contentType,
             const wchar_t* relationType);
    // Paths normalised, flags as given.
    FileType(const wchar_t* defaultDirectory, const wchar_t* defaultFileName, const wchar_t* contentType,
             const wchar_t* relationType, bool enumerated, bool enumeratedGlobal);
    // A type made at run time for a part no factory knows (kept as read).
    FileType(const CFilePath& defaultDirectory, const CFilePath& defaultFileName,
             const std::wstring& contentType, const std::wstring& relationType);

    // Equal when the relationship types are equal (exact, whole text).
    bool operator==(const FileType& other) const { return m_relationType == other.m_relationType; }
    bool operator!=(const FileType& other) const { return !(*this == other); }

    std::wstring OverrideType() const { return m_overrideType; }
    std::wstring RelationType() const { return m_relationType; }
    CFilePath DefaultDirectory() const { return m_defaultDirectory; }
    CFilePath DefaultFileName() const { return m_defaultFileName; }
    bool Enumerated() const { return m_enumerated; }
    bool EnumeratedGlobal() const { return m_enumeratedGlobal; }

private:
    std::wstring m_overrideType;
    std::wstring m_relationType;
    CFilePath m_defaultDirectory;
    CFilePath m_defaultFileName;
    bool m_enumerated = false;
    bool m_enumeratedGlobal = false;
};

// The text of a relationship type from its last "/" on (the whole text when
// it has none): factories match on it, so the transitional and the strict
// namespaces of one relationship name the same kind of part.
std::wstring RelationTypeTail(const std::wstring& relationType);
bool RelationTypeMatches(const std::wstring& relationType, const FileType& type);

namespace FileTypes {
extern const FileType App, Audio, Bibliography, Chart, DiagramColors, Comments, CommentsExt, Core,
    CustomXmlProps, DiagramData, DiagramDrawing, Document, Endnotes, ExternalAudio, ExternalImage,
    ExternalVideo, FontTable, Footnotes, Footer, GlossaryDocument, HandoutMaster, Header, HyperLink, Image,
    DiagramLayout, LegacyDiagramText, EmbeddedExcelBinaryWorksheet, EmbeddedExcelChart,
    EmbeddedExcelMacroWorksheet, EmbeddedExcelWorksheet, EmbeddedExcel97Worksheet,
    EmbeddedPowerPointMacroPresentation, EmbeddedPowerPointMacroSlide, EmbeddedPowerPointPresentation,
    EmbeddedPowerPointSlide, EmbeddedPowerPoint97Presentation, EmbeddedWordDocument,
    EmbeddedWordMacroDocument, EmbeddedWord97Document, NotesMaster, NotesSlide, Numbering, OleObject, People,
    PresProps, Presentation, DiagramQuickStyle, Settings, Slide, SlideLayout, SlideMaster, Styles,
    TableStyles, Theme, ThemeOverride, ThemePresentation, Unknow, Video, ViewProps, VmlDrawing, WebSettings;
} // namespace FileTypes

namespace Spreadsheet {
namespace FileTypes {
extern const FileType CalcChain, Chart, ChartEmbeddedWorksheet, Chartsheet, Comments, Drawing,
    ExternalLinkPath, ExternalLink, Image, OleObject, SharedStrings, Styles, Table, VmlDrawing, Workbook,
    Worksheet;
} // namespace FileTypes
} // namespace Spreadsheet

} // namespace OOX

namespace PPTX {
namespace FileTypes {
extern const OOX::FileType App, Audio, Chart, DiagramColors, Core, CustomXmlProps, DiagramData,
    DiagramDrawing, Document, Endnotes, ExternalAudio, ExternalImage, ExternalVideo, FontTable, Footnotes,
    Footer, GlossaryDocument, HandoutMaster, Header, HyperLink, Image, DiagramLayout, LegacyDiagramText,
    EmbeddedExcelBinaryWorksheet, EmbeddedExcelChart, EmbeddedExcelMacroWorksheet, EmbeddedExcelWorksheet,
    EmbeddedExcel97Worksheet, EmbeddedPowerPointMacroPresentation, EmbeddedPowerPointMacroSlide,
    EmbeddedPowerPointPresentation, EmbeddedPowerPointSlide, EmbeddedPowerPoint97Presentation,
    EmbeddedWordDocument, EmbeddedWordMacroDocument, EmbeddedWord97Document, NotesMaster, NotesSlide,
    Numbering, OleObject, PresProps, Presentation, DiagramQuickStyle, Settings, Slide, SlideLayout,
    SlideMaster, Styles, TableStyles, Theme, ThemePresentation, Unknow, Video, ViewProps, VmlDrawing,
    WebSettings, CommentAuthors, Comments, CustomXml, Media;
} // namespace FileTypes
} // namespace PPTX
