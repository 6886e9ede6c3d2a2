#pragma once
// The single stages that the steps of each family chain, and the helpers
// they share. Every function returns a result code (ResultCodes.h).
#include "converter/Steps.h"

#include <memory>
#include <string>
#include <vector>

class CApplicationFonts;
class IOfficeDrawingFile;
class IRenderer;

namespace NSConverter {

// ---- Shared helpers ----

// The result of a later stage, except that "changes applied in part" from an
// earlier stage survives a later success: the output still lacks changes.
inline ConversionResult KeepPartial(ConversionResult earlier, ConversionResult later)
{
    return (later == kResultOk && earlier == kResultChangesPartial) ? kResultChangesPartial : later;
}

// Unpacks a package into an existing work folder: 0 or the failure code.
ConversionResult UnpackToWorkFolder(const Path& archive, const Path& folder);
// When the stage succeeded (in full or with changes in part), packs the folder
// into the destination and keeps the stage's result; a failed pack fails.
ConversionResult PackAfterStage(ConversionResult stage, const Path& folder, const Path& destination);
// An editor container holds "Editor.bin" and its "media" folder, nothing
// else: the binary (whatever its name) and the media beside it are packed
// through a folder in T, so unrelated files beside the binary stay out.
ConversionResult PackEditorContainer(const Path& binary, const Path& destination, const Path& T);
// The other way: the container is unpacked in T and only its "Editor.bin" and
// "media" reach the folder.
ConversionResult UnpackEditorContainer(const Path& archive, const Path& folder, const Path& T);
// A name that the system takes from document content or from a library's
// answer, fit to be used as a file name inside one of the run's folders.
bool IsBareFileName(const std::wstring& name);
// Replaces every occurrence of from (not empty) in text.
void ReplaceAllText(std::wstring& text, const std::wstring& from, const std::wstring& to);
// The origin copy, unless the parameters ask for no side files.
void MakeOriginCopy(const Path& source, const CConversionParams& P);
// The answer of a legacy reader (DOC, XLS, OpenDocument) as a result: 0 stays
// 0, a needed password gives the origin copy and 90, a wrong one 91, anything
// else 80.
ConversionResult ReaderAnswerToResult(uint32_t answer, const Path& source, const CConversionParams& P);
// Fills the font catalogue from the parameters' font folder or the system's.
void InitApplicationFonts(CApplicationFonts& fonts, const CConversionParams& P);

// ---- Family descriptors ----

// What the family steps need to know of one family: its formats, the names
// of its work folders, and the stages that differ between families.
struct StepFamily
{
    int32_t family;      // Format::FamilyDocument, ...
    int32_t package;     // its Office Open XML package (Docx, ...)
    int32_t container;   // its editor container (Docq, ...)
    int32_t binary;      // its editor binary (DocumentBinary, ...)
    int32_t binaryAlias; // another target written as the binary (Json), or 0
    int rendererFile;    // RendererFile::Document, ...
    const wchar_t* packageFolder;
    const wchar_t* containerFolder;
    // The unpacked package X into the binary B.
    ConversionResult (*folderToBin)(const Path& X, const Path& B, const CConversionParams& P);
    // The binary c.source into the package folder X, with the changes when c asks.
    ConversionResult (*binToFolder)(const StepContext& c, const Path& X);
    // The family's legacy binary format (DOC, XLS, PPT) and its OpenDocument
    // format; the legacy reader writes c.source into the package folder X.
    int32_t legacy;
    int32_t openDocument;
    ConversionResult (*legacyToFolder)(const StepContext& c, const Path& X);
    // Other sources read into the package folder X (RTF, text, slide show):
    // kNotHandled for a format that is none of them; null when there are none.
    ConversionResult (*otherToFolder)(const StepContext& c, const Path& X);
    // The package folder X into a target of the family other than the package
    // itself; null when the package is the only one.
    ConversionResult (*folderToOther)(const StepContext& c, const Path& X);
    // A target the binary gives without the package folder (CSV), or 0.
    int32_t binaryDirectTarget;
    StepFunction binToDirect;
    // Sources read straight into the binary (HTML, MHT, EPUB; CSV), 0 after
    // the last, and the reader that writes c.source as the binary B.
    int32_t binarySources[3];
    ConversionResult (*sourceToBin)(const StepContext& c, const Path& B);
};

// The answer of otherToFolder for a format it does not read.
constexpr ConversionResult kNotHandled = 0xFFFFFFFF;

// The binary a step reads: the source itself, or with changes applied (when
// the context asks) a changed copy in T, deleted again at the end of the stage.
class CChangedBinary
{
public:
    // changesDestination: where the changes' side files go (none when empty).
    CChangedBinary(const StepContext& c, int rendererFile, const Path& changesDestination);
    ~CChangedBinary();
    CChangedBinary(const CChangedBinary&) = delete;
    CChangedBinary& operator=(const CChangedBinary&) = delete;

    const Path& Get() const { return m_binary; }
    // 0, or 86 when the changes were applied in part or not at all.
    ConversionResult Result() const { return m_result; }

private:
    Path m_source;
    Path m_binary;
    ConversionResult m_result = kResultOk;
};

// The family of a format (by its family bits); null for none of the three.
const StepFamily* FamilyOfFormat(int32_t format);
// The editor binary inside a container work folder.
Path EditorBinIn(const Path& folder);

// ---- Stages of single families ----
ConversionResult ConvertDocxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertXlsxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertPptxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertDocxFolderToRtf(const StepContext& c, const Path& X);
ConversionResult ConvertOdfToOoxFolder(const StepContext& c, const Path& X);
// RTF and text sources: c.source read into the DOCX folder X.
using ToDocxFolder = ConversionResult (*)(const StepContext& c, const Path& X);
ConversionResult ConvertRtfToDocxFolder(const StepContext& c, const Path& X);
ConversionResult ConvertTxtToDocxFolder(const StepContext& c, const Path& X);
// The steps of such a source: to a DOCX, to the binary, to a container.
ConversionResult ConvertThroughDocxToDocx(ToDocxFolder read, const StepContext& c);
ConversionResult ConvertThroughDocxToBin(ToDocxFolder read, const StepContext& c);
// Text to DOCX: a plain DOCX target is written without the package folder's
// main document, which goes straight into the package.
ConversionResult ConvertTxtToDocx(const StepContext& c);
ConversionResult ConvertThroughDocxToDocq(ToDocxFolder read, const StepContext& c);
ConversionResult RunXlsConverter(const Path& S, const Path& X, const std::wstring& password,
                                 const std::wstring& fontDir);
// A slide show unpacked into X with the main content type of a presentation.
ConversionResult ConvertPpsxToPptxFolder(const Path& S, const Path& X, const CConversionParams& P);
// The OpenDocument writer: the package folder X into an .odt or .ods at c.destination.
ConversionResult ConvertOoxToOdf(const StepContext& c, const Path& X, const wchar_t* folderName,
                                 const wchar_t* kind);

// ---- Encrypted packages ----
// Decrypts into output; 90 (with the origin copy) when no password was given,
// 91 for a wrong one, 80 for a file that is damaged or not supported.
ConversionResult DecryptToFile(const Path& S, const Path& output, const CConversionParams& P);

// ---- PDF output and mail merge ----
// type: 0 document, 1 spreadsheet, 2 presentation.
ConversionResult ConvertBinToPdfWithRenderer(int type, const StepContext& c);
std::wstring BuildMailMergeDataXml(const std::wstring& databasePath, int32_t start, int32_t end,
                                   const std::wstring& field);

// ---- Fixed-layout, HTML, MHT and EPUB sources ----
ConversionResult DrawFixedLayoutOnRenderer(std::unique_ptr<IOfficeDrawingFile>& reader, IRenderer& renderer,
                                           const StepContext& c, CApplicationFonts& fonts);
// HTML, MHT or EPUB (c.formatFrom) into the binary folder X.
ConversionResult ConvertWebToBinFolder(const StepContext& c, const Path& X);

} // namespace NSConverter
