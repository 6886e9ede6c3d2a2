#include "converter/Steps.h"

// Steps whose converters are not part of this build yet. Each one names
// itself on standard error and fails, so no direction ends with status 0
// and nothing written.

namespace NSConverter {

ConversionResult ConvertDocxToDocq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocxToDocq");
}

ConversionResult ConvertDocqToDocx(const Path&, const Path&, const Path&, bool, const Path&,
                                   const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocqToDocx");
}

ConversionResult ConvertDocxToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocxToBin");
}

ConversionResult ConvertBinToDocx(const Path&, const Path&, const Path&, bool, const Path&,
                                  const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToDocx");
}

ConversionResult ConvertDocFileToDocx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocFileToDocx");
}

ConversionResult ConvertDocFileToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocFileToBin");
}

ConversionResult ConvertDocFileToDocq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocFileToDocq");
}

ConversionResult ConvertRtfToDocx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertRtfToDocx");
}

ConversionResult ConvertRtfToDocq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertRtfToDocq");
}

ConversionResult ConvertRtfToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertRtfToBin");
}

ConversionResult ConvertDocqToRtf(const Path&, const Path&, const Path&, bool, const Path&,
                                  const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocqToRtf");
}

ConversionResult ConvertDocxToRtf(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocxToRtf");
}

ConversionResult ConvertBinToRtf(const Path&, const Path&, const Path&, bool, const Path&,
                                 const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToRtf");
}

ConversionResult ConvertTxtToDocx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertTxtToDocx");
}

ConversionResult ConvertTxtToDocq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertTxtToDocq");
}

ConversionResult ConvertTxtToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertTxtToBin");
}

ConversionResult ConvertOdfToOox(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertOdfToOox");
}

ConversionResult ConvertOdfToContainer(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertOdfToContainer");
}

ConversionResult ConvertOdfToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertOdfToBin");
}

ConversionResult ConvertDocxToOdt(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocxToOdt");
}

ConversionResult ConvertDocumentBinToAny(const Path&, const Path&, int32_t, const Path&, const Path&, bool,
                                         const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocumentBinToAny");
}

ConversionResult ConvertDocumentToAny(const Path&, int32_t, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertDocumentToAny");
}

ConversionResult ConvertXlsxToXlsq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsxToXlsq");
}

ConversionResult ConvertXlsqToXlsx(const Path&, const Path&, const Path&, bool, const Path&,
                                   const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsqToXlsx");
}

ConversionResult ConvertXlsxToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsxToBin");
}

ConversionResult ConvertBinToXlsx(const Path&, const Path&, const Path&, bool, const Path&,
                                  const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToXlsx");
}

ConversionResult ConvertCsvToXlsx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCsvToXlsx");
}

ConversionResult ConvertXlsxToCsv(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsxToCsv");
}

ConversionResult ConvertCsvToXlsq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCsvToXlsq");
}

ConversionResult ConvertXlsqToCsv(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsqToCsv");
}

ConversionResult ConvertCsvToBin(const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCsvToBin");
}

ConversionResult ConvertBinToCsv(const Path&, const Path&, const Path&, const Path&, bool,
                                 const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToCsv");
}

ConversionResult ConvertXlsFileToXlsq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsFileToXlsq");
}

ConversionResult ConvertXlsFileToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsFileToBin");
}

ConversionResult ConvertXlsFileToXlsx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsFileToXlsx");
}

ConversionResult ConvertXlsxToOds(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertXlsxToOds");
}

ConversionResult ConvertSpreadsheetBinToAny(const Path&, const Path&, int32_t, const Path&, const Path&, bool,
                                            const CConversionParams&)
{
    return ReportNotAvailable("ConvertSpreadsheetBinToAny");
}

ConversionResult ConvertSpreadsheetToAny(const Path&, int32_t, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertSpreadsheetToAny");
}

ConversionResult ConvertPptxToPptq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptxToPptq");
}

ConversionResult ConvertPptqToPptx(const Path&, const Path&, const Path&, bool, const Path&,
                                   const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptqToPptx");
}

ConversionResult ConvertPptxToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptxToBin");
}

ConversionResult ConvertBinToPptx(const Path&, const Path&, const Path&, bool, const Path&,
                                  const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToPptx");
}

ConversionResult ConvertPpsxToPptx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPpsxToPptx");
}

ConversionResult ConvertPptFileToPptx(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptFileToPptx");
}

ConversionResult ConvertPptFileToPptq(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptFileToPptq");
}

ConversionResult ConvertPptFileToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPptFileToBin");
}

ConversionResult ConvertPresentationBinToAny(const Path&, const Path&, int32_t, const Path&, const Path&,
                                             bool, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPresentationBinToAny");
}

ConversionResult ConvertPresentationToAny(const Path&, int32_t, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertPresentationToAny");
}

ConversionResult ConvertCryptToAny(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCryptToAny");
}

ConversionResult ConvertCryptToContainer(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCryptToContainer");
}

ConversionResult ConvertCryptToBin(const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertCryptToBin");
}

ConversionResult ConvertBinToPdf(const Path&, const Path&, const Path&, const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertBinToPdf");
}

ConversionResult ConvertMailMerge(const CConversionParamsMailMerge&, const Path&, const Path&, const Path&,
                                  const Path&, const CConversionParams&)
{
    return ReportNotAvailable("ConvertMailMerge");
}

ConversionResult ConvertFixedLayoutToAny(const Path&, int32_t, const Path&, int32_t, const Path&,
                                         const CConversionParams&)
{
    return ReportNotAvailable("ConvertFixedLayoutToAny");
}

ConversionResult ConvertEditorBinToPdf(const Path&, const Path&, int32_t, const Path&, const Path&,
                                       const CConversionParams&)
{
    return ReportNotAvailable("ConvertEditorBinToPdf");
}

} // namespace NSConverter
