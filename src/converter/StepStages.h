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
// The origin copy, unless the parameters ask for no side files.
void MakeOriginCopy(const Path& source, const CConversionParams& P);
// The answer of a legacy reader (DOC, XLS, OpenDocument) as a result: 0 stays
// 0, a needed password gives the origin copy and 90, a wrong one 91, anything
// else 80.
ConversionResult ReaderAnswerToResult(uint32_t answer, const Path& source, const CConversionParams& P);
// Fills the font catalogue from the parameters' font folder or the system's.
void InitApplicationFonts(CApplicationFonts& fonts, const CConversionParams& P);

// ---- Documents ----
ConversionResult ConvertDocxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertBinToDocxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P);
ConversionResult ConvertDocxFolderToRtf(const Path& X, const Path& rtf, const Path& T,
                                        const CConversionParams& P);
ConversionResult ConvertDocxFolderToTxt(const Path& X, const Path& txt, const Path& T,
                                        const CConversionParams& P);
ConversionResult convert_oox_to_odf_text(const Path& X, const Path& D, const Path& T,
                                         const CConversionParams& P);
ConversionResult ConvertDocFileToDocxFolder(const Path& S, const Path& X, const Path& T,
                                            const CConversionParams& P);
ConversionResult ConvertRtfToDocxFolder(const Path& S, const Path& X, const Path& T);
ConversionResult ConvertTxtToDocxFolder(const Path& S, const Path& X, const Path& T,
                                        const CConversionParams& P);
ConversionResult ConvertOdfToOoxFolder(const Path& S, const Path& X, const Path& T,
                                       const CConversionParams& P);
ConversionResult ConvertDocxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P);

// ---- Spreadsheets ----
ConversionResult ConvertXlsxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertBinToXlsxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P);
ConversionResult convert_oox_to_odf_spreadsheet(const Path& X, const Path& D, const Path& T,
                                                const CConversionParams& P);
ConversionResult ConvertXlsFileToXlsxFolder(const Path& S, const Path& X, const Path& T,
                                            const CConversionParams& P);
ConversionResult RunXlsConverter(const Path& S, const Path& X, const std::wstring& password,
                                 const std::wstring& fontDir);
ConversionResult ConvertXlsxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P);

// ---- Presentations ----
ConversionResult ConvertPptxFolderToBin(const Path& X, const Path& B, const CConversionParams& P);
ConversionResult ConvertBinToPptxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P);
ConversionResult ConvertPptFileToPptxFolder(const Path& S, const Path& X, const Path& T,
                                            const CConversionParams& P);
ConversionResult ConvertPpsxToPptxFolder(const Path& S, const Path& X, const CConversionParams& P);
ConversionResult ConvertPptxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P);

// ---- Encrypted packages ----
// Decrypts into output; 90 (with the origin copy) when no password was given,
// 91 for a wrong one, 80 for a file that is damaged or not supported.
ConversionResult DecryptToFile(const Path& S, const Path& output, const Path& T, const CConversionParams& P);

// ---- PDF output and mail merge ----
// type: 0 document, 1 spreadsheet, 2 presentation.
ConversionResult ConvertBinToPdfWithRenderer(int type, const Path& B, const Path& D, const Path& T,
                                             const Path& H, const CConversionParams& P);
std::wstring BuildMailMergeDataXml(const std::wstring& databasePath, int32_t start, int32_t end,
                                   const std::wstring& field);

// ---- Fixed-layout, HTML, MHT and EPUB sources ----
ConversionResult DrawFixedLayoutOnRenderer(std::unique_ptr<IOfficeDrawingFile>& reader, IRenderer& renderer,
                                           const Path& S, int32_t F, const Path& D, const Path& T,
                                           const CConversionParams& P, CApplicationFonts& fonts);
ConversionResult ConvertHtmlToBinFolder(const Path& S, const Path& X, const Path& T,
                                        const CConversionParams& P);
ConversionResult ConvertMhtToBinFolder(const Path& S, const Path& X, const Path& T,
                                       const CConversionParams& P);
ConversionResult ConvertEpubToBinFolder(const Path& S, const Path& X, const Path& T,
                                        const CConversionParams& P);

} // namespace NSConverter
