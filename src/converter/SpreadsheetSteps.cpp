// Steps whose source or target is a spreadsheet.
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/RendererSettings.h"
#include "converter/StepStages.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/XlsConverter.h"
#include "converter/fronts/XlsxSerializer.h"

#include "common/File.h"

namespace NSConverter {

namespace {

using namespace WorkName;

// Answers of the XLS reader stage.
constexpr ConversionResult kXlsOlderVersion = 0x80040390;
constexpr ConversionResult kXlsReadFailed = 0x80040304;

Path EditorBinIn(const Path& folder)
{
    return Files::JoinPath(folder, EditorBin);
}

std::unique_ptr<CXlsxSerializer> MakeXlsxSerializer(const CConversionParams& P)
{
    auto serializer = Fronts().CreateXlsxSerializer();
    if (serializer)
        serializer->SetFontDir(P.GetFontDir());
    return serializer;
}

void DropChangedBinary(const Path& changed, const Path& original)
{
    if (changed != original)
        Files::RemoveFile(changed);
}

// The options text with CSV as the target, for the steps whose output is a CSV file.
std::wstring CsvTargetOptions(const CConversionParams& P)
{
    CConversionParams csv = P;
    csv.m_nFormatTo = Format::Csv;
    return csv.GetXmlOptions();
}

} // namespace

// ---- Single stages ----

ConversionResult ConvertXlsxFolderToBin(const Path& X, const Path& B, const CConversionParams& P)
{
    auto serializer = MakeXlsxSerializer(P);
    if (!serializer)
        return kResultConvertFailed;
    return serializer->XlsxToBinary(B, X, P.GetXmlOptions()) ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertCsvToBin(const Path& S, const Path& D, const CConversionParams& P)
{
    return ConvertXlsxFolderToBin(S, D, P);
}

ConversionResult ConvertBinToXlsxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P)
{
    Path binary = B;
    ConversionResult result = kResultOk;
    if (C)
        result = ApplyChangesToBin(B, D, RendererFile::Spreadsheet, T, H, binary, P);

    auto serializer = MakeXlsxSerializer(P);
    if (!serializer) {
        result = kResultConvertFailed;
    } else {
        serializer->PrepareOutput(std::wstring(), X, std::wstring(), std::wstring());
        if (IsStageSuccess(result) &&
            !serializer->BinaryToXlsx(binary, X, std::wstring(), std::wstring(), std::wstring()))
            result = kResultConvertFailed;
    }
    DropChangedBinary(binary, B);
    return result;
}

ConversionResult ConvertBinToCsv(const Path& S, const Path& D, const Path& T, const Path& H, bool C,
                                 const CConversionParams& P)
{
    Path binary = S;
    ConversionResult result = kResultOk;
    if (C)
        result = ApplyChangesToBin(S, D, RendererFile::Spreadsheet, T, H, binary, P);

    auto serializer = MakeXlsxSerializer(P);
    if (!serializer) {
        result = kResultConvertFailed;
    } else {
        const std::wstring options = P.GetXmlOptions();
        const Path output = Files::JoinPath(T, OutputCsv);
        serializer->PrepareOutput(options, T, std::wstring(), std::wstring());
        if (!serializer->BinaryToXlsx(binary, output, options, std::wstring(), std::wstring()))
            result = kResultConvertFailed;
        // A CSV that does not reach the destination is a failure, not a success without output.
        if (IsStageSuccess(result) && !NSCommon::CopyBinaryFile(output, D))
            result = kResultConvertFailed;
    }
    DropChangedBinary(binary, S);
    return result;
}

ConversionResult RunXlsConverter(const Path& S, const Path& X, const std::wstring& password,
                                 const std::wstring& fontDir)
{
    auto converter = Fronts().CreateXlsConverter(S, X, password, fontDir, nullptr);
    if (!converter)
        return kXlsReadFailed;
    if (converter->isError()) {
        if (converter->isOlderVersion())
            return kXlsOlderVersion;
        if (converter->isEncrypted())
            return password.empty() ? kReaderPasswordNeeded : kReaderPasswordWrong;
        return kXlsReadFailed;
    }
    return converter->convert() && converter->write() ? kResultOk : kXlsReadFailed;
}

ConversionResult ConvertXlsFileToXlsxFolder(const Path& S, const Path& X, const Path&,
                                            const CConversionParams& P)
{
    return ReaderAnswerToResult(RunXlsConverter(S, X, P.GetPassword(), P.GetFontDir()), S, P);
}

ConversionResult ConvertXlsxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P)
{
    if (IsInFamily(G, Format::FamilySpreadsheet) && G != Format::Csv) {
        if (G == Format::Xlsx)
            return ConvertFolderToZip(X, D);
        if (G == Format::Ods)
            return convert_oox_to_odf_spreadsheet(X, D, T, P);
        return kResultConvertFailed;
    }
    if (G == Format::Json || G == Format::SpreadsheetBinary)
        return ConvertXlsxFolderToBin(X, D, P);

    const Path binary = EditorBinIn(MakeWorkFolder(T, XlsqUnpacked));
    const ConversionResult result = ConvertXlsxFolderToBin(X, binary, P);
    if (!IsStageSuccess(result))
        return result;
    return ConvertSpreadsheetBinToAny(binary, D, G, T, H, C, P);
}

// ---- Steps of the direction table ----

ConversionResult ConvertXlsxToXlsq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsqUnpacked);
    return PackAfterStage(ConvertXlsxToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertXlsqToXlsx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsqUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToXlsx(EditorBinIn(folder), D, T, C, H, P);
}

ConversionResult ConvertXlsxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    if (UnpackToWorkFolder(S, folder) == kResultOk)
        return ConvertXlsxFolderToBin(folder, D, P);

    // A package that did not unpack whole is never converted in part; only a
    // protected package, which is no zip at all, goes on.
    CFileFormatChecker checker;
    if (checker.CheckFile(S) && checker.m_nFileType == Format::EncryptedPackage)
        return ConvertCryptToBin(S, D, T, P);
    return kResultConvertFailed;
}

ConversionResult ConvertBinToXlsx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    return PackAfterStage(ConvertBinToXlsxFolder(S, D, folder, T, C, H, P), folder, D);
}

ConversionResult ConvertCsvToXlsx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path xlsx = MakeWorkFolder(T, XlsxUnpacked);
    const Path binary = EditorBinIn(MakeWorkFolder(T, XlsqUnpacked));
    auto serializer = MakeXlsxSerializer(P);
    if (!serializer)
        return kResultConvertFailed;
    const std::wstring options = P.GetXmlOptions();
    if (!serializer->XlsxToBinary(binary, S, options) ||
        !serializer->BinaryToXlsx(binary, xlsx, options, std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return ConvertFolderToZip(xlsx, D);
}

// The binary is written from the package and then read back into CSV; the
// second call is told that its target is CSV.
ConversionResult ConvertXlsxToCsv(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path xlsx = MakeWorkFolder(T, XlsxUnpacked);
    const Path binary = EditorBinIn(MakeWorkFolder(T, XlsqUnpacked));
    if (UnpackToWorkFolder(S, xlsx) != kResultOk)
        return kResultConvertFailed;
    auto serializer = MakeXlsxSerializer(P);
    if (!serializer)
        return kResultConvertFailed;
    if (!serializer->XlsxToBinary(binary, xlsx, std::wstring()) ||
        !serializer->BinaryToXlsx(binary, D, CsvTargetOptions(P), std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return kResultOk;
}

ConversionResult ConvertCsvToXlsq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsqUnpacked);
    auto serializer = MakeXlsxSerializer(P);
    if (!serializer || !serializer->XlsxToBinary(EditorBinIn(folder), S, P.GetXmlOptions()))
        return kResultConvertFailed;
    return ConvertFolderToZip(folder, D);
}

ConversionResult ConvertXlsqToCsv(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsqUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    auto serializer = MakeXlsxSerializer(P);
    if (!serializer ||
        !serializer->BinaryToXlsx(EditorBinIn(folder), D, P.GetXmlOptions(), std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return kResultOk;
}

ConversionResult ConvertXlsFileToXlsq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsqUnpacked);
    return PackAfterStage(ConvertXlsFileToBin(S, EditorBinIn(folder), T, P), folder, D);
}

// A protected workbook answers 90 or 91 here as in every other family, so the
// service can ask for the password instead of reporting a broken file.
ConversionResult ConvertXlsFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    const ConversionResult result = ConvertXlsFileToXlsxFolder(S, folder, T, P);
    if (!IsStageSuccess(result))
        return result;
    return ConvertXlsxFolderToBin(folder, D, P);
}

ConversionResult ConvertXlsFileToXlsx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    return PackAfterStage(ConvertXlsFileToXlsxFolder(S, folder, T, P), folder, D);
}

ConversionResult ConvertXlsxToOds(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return convert_oox_to_odf_spreadsheet(folder, D, T, P);
}

ConversionResult ConvertSpreadsheetBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                            const Path& H, bool C, const CConversionParams& P)
{
    if (G == Format::Xlsq)
        return PackEditorContainer(S, D, T);
    if (G == Format::Csv)
        return ConvertBinToCsv(S, D, T, H, C, P);
    if (G == Format::Pdf)
        return ConvertBinToPdfWithRenderer(RendererFile::Spreadsheet, S, D, T, H, P);
    if (!IsInFamily(G, Format::FamilySpreadsheet))
        return kResultConvertFailed;

    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    const ConversionResult result = ConvertBinToXlsxFolder(S, D, folder, T, C, H, P);
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertXlsxFolderToAny(folder, D, G, T, H, C, P));
}

ConversionResult ConvertSpreadsheetToAny(const Path& S, int32_t F, const Path& T, const CConversionParams& P)
{
    const Path D = P.m_sFileTo.value_or(Path());
    const int32_t G = P.m_nFormatTo.value_or(0);
    const Path H = P.m_sThemeDir.value_or(Path());
    const bool C = P.m_bFromChanges.value_or(false);

    if (F == Format::Csv) {
        if (G == Format::SpreadsheetBinary)
            return ConvertCsvToBin(S, D, P);
        const Path binary = EditorBinIn(MakeWorkFolder(T, XlsqUnpacked));
        const ConversionResult result = ConvertCsvToBin(S, binary, P);
        if (!IsStageSuccess(result))
            return result;
        return ConvertSpreadsheetBinToAny(binary, D, G, T, H, C, P);
    }

    const Path folder = MakeWorkFolder(T, XlsxUnpacked);
    ConversionResult result = kResultConvertFailed;
    switch (F) {
    case Format::Xlsx:
        result = UnpackToWorkFolder(S, folder);
        break;
    case Format::Xls:
        result = ConvertXlsFileToXlsxFolder(S, folder, T, P);
        break;
    case Format::Ods:
        result = ConvertOdfToOoxFolder(S, folder, T, P);
        break;
    default:
        return kResultConvertFailed;
    }
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertXlsxFolderToAny(folder, D, G, T, H, C, P));
}

} // namespace NSConverter
