#pragma once
// The conversion steps: one function per direction code, and the helpers
// that all step families share. A step works in folders inside the run's
// temporary folder T and returns a result code (ResultCodes.h); it prints
// nothing but the name of a converter that this build lacks.
//
// Letters: S source path, D destination path, T temporary folder,
// P parameters, C apply collaborative changes, H themes folder,
// F source format, G target format, M mail-merge settings.
#include "converter/ConversionParams.h"
#include "converter/ResultCodes.h"

#include <cstdint>
#include <string>

namespace NSConverter {

using Path = std::wstring;

// Names of the work folders and files inside T.
namespace WorkName {
constexpr const wchar_t* DocxUnpacked = L"docx_unpacked";
constexpr const wchar_t* XlsxUnpacked = L"xlsx_unpacked";
constexpr const wchar_t* PptxUnpacked = L"pptx_unpacked";
constexpr const wchar_t* PpsxUnpacked = L"ppsx_unpacked";
constexpr const wchar_t* DocqUnpacked = L"docq_unpacked";
constexpr const wchar_t* XlsqUnpacked = L"xlsq_unpacked";
constexpr const wchar_t* PptqUnpacked = L"pptq_unpacked";
constexpr const wchar_t* QxqUnpacked = L"qxq_unpacked";
constexpr const wchar_t* OdtUnpacked = L"odt_unpacked";
constexpr const wchar_t* OdsUnpacked = L"ods_unpacked";
constexpr const wchar_t* OdfUnpacked = L"odf_unpacked";
constexpr const wchar_t* OoxUnpacked = L"oox_unpacked";
constexpr const wchar_t* EpubUnpacked = L"epub_unpacked";
constexpr const wchar_t* UncryptFile = L"uncrypt_file.oox";
constexpr const wchar_t* OutputCsv = L"output.csv";
constexpr const wchar_t* EditorBin = L"Editor.bin";
} // namespace WorkName

// ---- Helpers shared by the step families ----

// T joined with a work name; the folder is made when missing.
Path MakeWorkFolder(const Path& temp, const wchar_t* name);
// Copies the source beside the destination as "origin" plus the source's
// extension ("origin" alone when the source path has no "."). Callers check
// m_bDontSaveAdditional first.
bool CopySourceAsOrigin(const Path& source, const Path& destination);
// The message for a converter or step that this build does not have; the
// result is the conversion-failed code.
ConversionResult ReportNotAvailable(const char* what);

// ---- Packing, unpacking and containers ----

ConversionResult ConvertFolderToZip(const Path& folder, const Path& destination);
ConversionResult ConvertZipToFolder(const Path& archive, const Path& folder);
// Direction 23: a container's "Editor.bin" and "media" unpacked into the
// destination binary's folder.
ConversionResult ConvertContainerToBinaryFolder(const Path& S, const Path& D, const Path& T);
// Direction 24: the source binary, with the media beside it, packed into a container.
ConversionResult ConvertBinaryFolderToContainer(const Path& S, const Path& D, const Path& T);
// The folder of a path, or the working folder when the path has none.
Path FolderOfPathOrCurrent(const Path& path);
ConversionResult ConvertEditorContainerToAny(const Path& S, int32_t F, const Path& D, int32_t G,
                                             const Path& T, const Path& H, bool C,
                                             const CConversionParams& P);

// ---- Documents ----
ConversionResult ConvertDocxToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertDocqToDocx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P);
ConversionResult ConvertDocxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertBinToDocx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P);
ConversionResult ConvertDocFileToDocx(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
// DOC to the document binary and to its container, through DOCX.
ConversionResult ConvertDocFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertDocFileToDocq(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
ConversionResult ConvertRtfToDocx(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertRtfToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertRtfToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertDocqToRtf(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P);
ConversionResult ConvertDocxToRtf(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertBinToRtf(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                 const CConversionParams& P);
ConversionResult ConvertTxtToDocx(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertTxtToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertTxtToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertOdfToOox(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertOdfToContainer(const Path& S, const Path& D, const Path& T,
                                       const CConversionParams& P);
ConversionResult ConvertOdfToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertDocxToOdt(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertDocumentBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                         const Path& H, bool C, const CConversionParams& P);
ConversionResult ConvertDocumentToAny(const Path& S, int32_t F, const Path& T, const CConversionParams& P);

// ---- Spreadsheets ----
ConversionResult ConvertXlsxToXlsq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertXlsqToXlsx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P);
ConversionResult ConvertXlsxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertBinToXlsx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P);
ConversionResult ConvertCsvToXlsx(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertXlsxToCsv(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertCsvToXlsq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertXlsqToCsv(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertCsvToBin(const Path& S, const Path& D, const CConversionParams& P);
ConversionResult ConvertBinToCsv(const Path& S, const Path& D, const Path& T, const Path& H, bool C,
                                 const CConversionParams& P);
ConversionResult ConvertXlsFileToXlsq(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
ConversionResult ConvertXlsFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertXlsFileToXlsx(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
ConversionResult ConvertXlsxToOds(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertSpreadsheetBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                            const Path& H, bool C, const CConversionParams& P);
ConversionResult ConvertSpreadsheetToAny(const Path& S, int32_t F, const Path& T, const CConversionParams& P);

// ---- Presentations ----
ConversionResult ConvertPptxToPptq(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertPptqToPptx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P);
ConversionResult ConvertPptxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertBinToPptx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P);
ConversionResult ConvertPpsxToPptx(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertPptFileToPptx(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
ConversionResult ConvertPptFileToPptq(const Path& S, const Path& D, const Path& T,
                                      const CConversionParams& P);
ConversionResult ConvertPptFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertPresentationBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                             const Path& H, bool C, const CConversionParams& P);
ConversionResult ConvertPresentationToAny(const Path& S, int32_t F, const Path& T,
                                          const CConversionParams& P);

// ---- Encrypted packages, PDF, mail merge, fixed layout ----
ConversionResult ConvertCryptToAny(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertCryptToContainer(const Path& S, const Path& D, const Path& T,
                                         const CConversionParams& P);
ConversionResult ConvertCryptToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P);
ConversionResult ConvertBinToPdf(const Path& S, const Path& D, const Path& T, const Path& H,
                                 const CConversionParams& P);
ConversionResult ConvertMailMerge(const CConversionParamsMailMerge& M, const Path& S, const Path& D,
                                  const Path& T, const Path& H, const CConversionParams& P);
ConversionResult ConvertFixedLayoutToAny(const Path& S, int32_t F, const Path& D, int32_t G, const Path& T,
                                         const CConversionParams& P);
ConversionResult ConvertEditorBinToPdf(const Path& S, const Path& D, int32_t G, const Path& T, const Path& H,
                                       const CConversionParams& P);

} // namespace NSConverter
