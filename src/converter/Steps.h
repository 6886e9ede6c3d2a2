#pragma once
// The conversion steps: one function per direction code, and the helpers
// that all step families share. A step reads what it works on from one
// context (source, destination, temporary folder, themes folder, parameters,
// whether to apply changes, formats), works in folders inside the run's
// temporary folder and returns a result code (ResultCodes.h). It prints
// nothing but the name of a converter that this build lacks; the cause of a
// failure is noted for the driver's line (Report.h).
#include "converter/ConversionParams.h"
#include "converter/ResultCodes.h"

#include <cstdint>
#include <string>
#include <utility>

namespace NSConverter {

using Path = std::wstring;

struct StepContext
{
    Path source;
    Path destination;
    Path temp;                                 // the run's work folder
    const CConversionParams* params = nullptr; // never null at dispatch
    bool fromChanges = false;                  // apply the collaborative changes beside the source
    Path themeDir;
    int32_t formatFrom = 0;
    int32_t formatTo = 0;

    const CConversionParams& P() const { return *params; }
    // The same run with another source or destination (a stage's work file).
    StepContext WithSource(Path path) const
    {
        StepContext next = *this;
        next.source = std::move(path);
        return next;
    }
    StepContext WithDestination(Path path) const
    {
        StepContext next = *this;
        next.destination = std::move(path);
        return next;
    }
};

using StepFunction = ConversionResult (*)(const StepContext&);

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
// The folder of a path, or the working folder when the path has none.
Path FolderOfPathOrCurrent(const Path& path);

// ---- Packing, unpacking and containers ----

ConversionResult ConvertFolderToZip(const Path& folder, const Path& destination);
ConversionResult ConvertZipToFolder(const Path& archive, const Path& folder);
ConversionResult ConvertFolderToZip(const StepContext& c);
ConversionResult ConvertZipToFolder(const StepContext& c);
// Direction 23: a container's "Editor.bin" and "media" unpacked into the
// destination binary's folder.
ConversionResult ConvertContainerToBinaryFolder(const StepContext& c);
// Direction 24: the source binary, with the media beside it, packed into a container.
ConversionResult ConvertBinaryFolderToContainer(const StepContext& c);
ConversionResult ConvertEditorContainerToAny(const StepContext& c);

// ---- The steps every family has (document, spreadsheet, presentation) ----
// Package to container, container to package, package to binary, binary to
// package, the legacy binary format to package, binary and container, the
// family's binary to any target and any source of the family to any target.

struct StepFamily;
extern const StepFamily kDocumentFamily;
extern const StepFamily kSpreadsheetFamily;
extern const StepFamily kPresentationFamily;

ConversionResult ConvertPackageToContainer(const StepFamily& family, const StepContext& c);
ConversionResult ConvertContainerToPackage(const StepFamily& family, const StepContext& c);
ConversionResult ConvertPackageToBin(const StepFamily& family, const StepContext& c);
ConversionResult ConvertBinToPackage(const StepFamily& family, const StepContext& c);
ConversionResult ConvertLegacyToPackage(const StepFamily& family, const StepContext& c);
ConversionResult ConvertLegacyToBin(const StepFamily& family, const StepContext& c);
ConversionResult ConvertLegacyToContainer(const StepFamily& family, const StepContext& c);
ConversionResult ConvertFamilyBinToAny(const StepFamily& family, const StepContext& c);
ConversionResult ConvertFamilyToAny(const StepFamily& family, const StepContext& c);

// ---- Documents (RTF and text sources: StepStages.h) ----
ConversionResult ConvertDocqToRtf(const StepContext& c);
ConversionResult ConvertDocxToRtf(const StepContext& c);
ConversionResult ConvertBinToRtf(const StepContext& c);
ConversionResult ConvertOdfToOox(const StepContext& c);
ConversionResult ConvertOdfToContainer(const StepContext& c);
ConversionResult ConvertOdfToBin(const StepContext& c);
ConversionResult ConvertDocxToOdt(const StepContext& c);

// ---- Spreadsheets ----
ConversionResult ConvertCsvToXlsx(const StepContext& c);
ConversionResult ConvertXlsxToCsv(const StepContext& c);
ConversionResult ConvertCsvToXlsq(const StepContext& c);
ConversionResult ConvertXlsqToCsv(const StepContext& c);
ConversionResult ConvertCsvToBin(const StepContext& c);
ConversionResult ConvertBinToCsv(const StepContext& c);
ConversionResult ConvertXlsxToOds(const StepContext& c);

// ---- Presentations ----
ConversionResult ConvertPpsxToPptx(const StepContext& c);

// ---- Encrypted packages, PDF, mail merge, fixed layout ----
ConversionResult ConvertCryptToAny(const StepContext& c);
ConversionResult ConvertCryptToContainer(const StepContext& c);
ConversionResult ConvertCryptToBin(const StepContext& c);
ConversionResult ConvertBinToPdf(const StepContext& c);
ConversionResult ConvertMailMerge(const CConversionParamsMailMerge& M, const StepContext& c);
ConversionResult ConvertFixedLayoutToAny(const StepContext& c);
ConversionResult ConvertEditorBinToPdf(const StepContext& c);

} // namespace NSConverter
