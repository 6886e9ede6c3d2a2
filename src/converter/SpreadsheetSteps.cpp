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

std::unique_ptr<CXlsxSerializer> MakeXlsxSerializer(const CConversionParams& P)
{
    auto serializer = Fronts().CreateXlsxSerializer();
    if (serializer)
        serializer->SetFontDir(P.GetFontDir());
    return serializer;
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

ConversionResult ConvertCsvToBin(const StepContext& c)
{
    return ConvertXlsxFolderToBin(c.source, c.destination, c.P());
}

namespace {

// The binary (with the changes when the context asks) written by the
// serializer to output, after it prepared the folder for the options.
ConversionResult BinToXlsxOutput(const StepContext& c, const std::wstring& options, const Path& prepared,
                                 const Path& output)
{
    const CChangedBinary binary(c, RendererFile::Spreadsheet, c.destination);
    auto serializer = MakeXlsxSerializer(c.P());
    if (!serializer)
        return kResultConvertFailed;
    serializer->PrepareOutput(options, prepared, std::wstring(), std::wstring());
    if (!serializer->BinaryToXlsx(binary.Get(), output, options, std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return binary.Result();
}

} // namespace

ConversionResult ConvertBinToCsv(const StepContext& c)
{
    const Path output = Files::JoinPath(c.temp, OutputCsv);
    const ConversionResult result = BinToXlsxOutput(c, c.P().GetXmlOptions(), c.temp, output);
    // A CSV that does not reach the destination is a failure, not a success without output.
    if (IsStageSuccess(result) && !NSCommon::CopyBinaryFile(output, c.destination))
        return kResultConvertFailed;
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

namespace {

ConversionResult BinToXlsxFolder(const StepContext& c, const Path& X)
{
    return BinToXlsxOutput(c, std::wstring(), X, X);
}

ConversionResult XlsFileToXlsxFolder(const StepContext& c, const Path& X)
{
    return ReaderAnswerToResult(RunXlsConverter(c.source, X, c.P().GetPassword(), c.P().GetFontDir()),
                                c.source, c.P());
}

ConversionResult XlsxFolderToOds(const StepContext& c, const Path& X)
{
    return c.formatTo == Format::Ods ? ConvertOoxToOdf(c, X, OdsUnpacked, L"spreadsheet")
                                     : kResultConvertFailed;
}

ConversionResult CsvToBin(const StepContext& c, const Path& B)
{
    return ConvertCsvToBin(c.WithDestination(B));
}

} // namespace

const StepFamily kSpreadsheetFamily = {
    Format::FamilySpreadsheet,
    Format::Xlsx,
    Format::Xlsq,
    Format::SpreadsheetBinary,
    Format::Json,
    RendererFile::Spreadsheet,
    XlsxUnpacked,
    XlsqUnpacked,
    ConvertXlsxFolderToBin,
    BinToXlsxFolder,
    Format::Xls,
    Format::Ods,
    XlsFileToXlsxFolder,
    nullptr,
    XlsxFolderToOds,
    Format::Csv,
    ConvertBinToCsv,
    {Format::Csv},
    CsvToBin,
};

// ---- Steps of the direction table ----

ConversionResult ConvertCsvToXlsx(const StepContext& c)
{
    const Path xlsx = MakeWorkFolder(c.temp, XlsxUnpacked);
    const Path binary = EditorBinIn(MakeWorkFolder(c.temp, XlsqUnpacked));
    auto serializer = MakeXlsxSerializer(c.P());
    if (!serializer)
        return kResultConvertFailed;
    const std::wstring options = c.P().GetXmlOptions();
    if (!serializer->XlsxToBinary(binary, c.source, options) ||
        !serializer->BinaryToXlsx(binary, xlsx, options, std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return ConvertFolderToZip(xlsx, c.destination);
}

// The binary is written from the package and then read back into CSV; the
// second call is told that its target is CSV.
ConversionResult ConvertXlsxToCsv(const StepContext& c)
{
    const Path xlsx = MakeWorkFolder(c.temp, XlsxUnpacked);
    const Path binary = EditorBinIn(MakeWorkFolder(c.temp, XlsqUnpacked));
    if (UnpackToWorkFolder(c.source, xlsx) != kResultOk)
        return kResultConvertFailed;
    auto serializer = MakeXlsxSerializer(c.P());
    if (!serializer)
        return kResultConvertFailed;
    if (!serializer->XlsxToBinary(binary, xlsx, std::wstring()) ||
        !serializer->BinaryToXlsx(binary, c.destination, CsvTargetOptions(c.P()), std::wstring(),
                                  std::wstring()))
        return kResultConvertFailed;
    return kResultOk;
}

ConversionResult ConvertCsvToXlsq(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, XlsqUnpacked);
    auto serializer = MakeXlsxSerializer(c.P());
    if (!serializer || !serializer->XlsxToBinary(EditorBinIn(folder), c.source, c.P().GetXmlOptions()))
        return kResultConvertFailed;
    return ConvertFolderToZip(folder, c.destination);
}

ConversionResult ConvertXlsqToCsv(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, XlsqUnpacked);
    if (UnpackToWorkFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    auto serializer = MakeXlsxSerializer(c.P());
    if (!serializer || !serializer->BinaryToXlsx(EditorBinIn(folder), c.destination, c.P().GetXmlOptions(),
                                                 std::wstring(), std::wstring()))
        return kResultConvertFailed;
    return kResultOk;
}

ConversionResult ConvertXlsxToOds(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, XlsxUnpacked);
    if (UnpackToWorkFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertOoxToOdf(c, folder, OdsUnpacked, L"spreadsheet");
}

} // namespace NSConverter
