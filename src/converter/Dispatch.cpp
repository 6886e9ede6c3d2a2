#include "converter/Dispatch.h"

#include "converter/Report.h"
#include "converter/Steps.h"

#include <string>

namespace NSConverter {

namespace {

using C = StepContext;

// S, D, T, P
#define DORVEX_STEP_SDTP(fn) [](const C& c) { return fn(c.source, c.destination, c.temp, *c.params); }
// S, D, T, C, H, P
#define DORVEX_STEP_SDTCHP(fn)                                                                               \
    [](const C& c) { return fn(c.source, c.destination, c.temp, c.fromChanges, c.themeDir, *c.params); }
// S, F, T, P
#define DORVEX_STEP_SFTP(fn) [](const C& c) { return fn(c.source, c.formatFrom, c.temp, *c.params); }
// S, D, G, T, H, C, P
#define DORVEX_STEP_BIN_ANY(fn)                                                                              \
    [](const C& c) {                                                                                         \
        return fn(c.source, c.destination, c.formatTo, c.temp, c.themeDir, c.fromChanges, *c.params);        \
    }

const DispatchRow kDispatch[] = {
    {2, "ConvertDocxToDocq", DORVEX_STEP_SDTP(ConvertDocxToDocq)},
    {3, "ConvertDocqToDocx", DORVEX_STEP_SDTCHP(ConvertDocqToDocx)},
    {4, "ConvertDocxToBin", DORVEX_STEP_SDTP(ConvertDocxToBin)},
    {5, "ConvertBinToDocx", DORVEX_STEP_SDTCHP(ConvertBinToDocx)},
    {6, "ConvertXlsxToXlsq", DORVEX_STEP_SDTP(ConvertXlsxToXlsq)},
    {7, "ConvertXlsqToXlsx", DORVEX_STEP_SDTCHP(ConvertXlsqToXlsx)},
    {8, "ConvertXlsxToBin", DORVEX_STEP_SDTP(ConvertXlsxToBin)},
    {9, "ConvertBinToXlsx", DORVEX_STEP_SDTCHP(ConvertBinToXlsx)},
    {10, "ConvertPptxToPptq", DORVEX_STEP_SDTP(ConvertPptxToPptq)},
    {11, "ConvertPptqToPptx", DORVEX_STEP_SDTCHP(ConvertPptqToPptx)},
    {12, "ConvertPptxToBin", DORVEX_STEP_SDTP(ConvertPptxToBin)},
    {13, "ConvertBinToPptx", DORVEX_STEP_SDTCHP(ConvertBinToPptx)},
    {14, "ConvertFolderToZip", [](const C& c) { return ConvertFolderToZip(c.source, c.destination); }},
    {15, "ConvertZipToFolder", [](const C& c) { return ConvertZipToFolder(c.source, c.destination); }},
    {16, "ConvertCsvToXlsx", DORVEX_STEP_SDTP(ConvertCsvToXlsx)},
    {17, "ConvertXlsxToCsv", DORVEX_STEP_SDTP(ConvertXlsxToCsv)},
    {18, "ConvertCsvToXlsq", DORVEX_STEP_SDTP(ConvertCsvToXlsq)},
    {19, "ConvertXlsqToCsv", DORVEX_STEP_SDTP(ConvertXlsqToCsv)},
    {20, "ConvertCsvToBin", [](const C& c) { return ConvertCsvToBin(c.source, c.destination, *c.params); }},
    {21, "ConvertBinToCsv",
     [](const C& c) {
         return ConvertBinToCsv(c.source, c.destination, c.temp, c.themeDir, c.fromChanges, *c.params);
     }},
    {22, "ConvertBinToPdf",
     [](const C& c) { return ConvertBinToPdf(c.source, c.destination, c.temp, c.themeDir, *c.params); }},
    {23, "ConvertZipToFolder",
     [](const C& c) { return ConvertContainerToBinaryFolder(c.source, c.destination, c.temp); }},
    {24, "ConvertFolderToZip",
     [](const C& c) { return ConvertBinaryFolderToContainer(c.source, c.destination, c.temp); }},
    {25, "ConvertPpsxToPptx", DORVEX_STEP_SDTP(ConvertPpsxToPptx)},
    {26, "ConvertPptFileToPptx", DORVEX_STEP_SDTP(ConvertPptFileToPptx)},
    {27, "ConvertPptFileToPptq", DORVEX_STEP_SDTP(ConvertPptFileToPptq)},
    {28, "ConvertPptFileToBin", DORVEX_STEP_SDTP(ConvertPptFileToBin)},
    {29, "ConvertDocFileToDocq", DORVEX_STEP_SDTP(ConvertDocFileToDocq)},
    {30, "ConvertDocFileToBin", DORVEX_STEP_SDTP(ConvertDocFileToBin)},
    {31, "ConvertDocFileToDocx", DORVEX_STEP_SDTP(ConvertDocFileToDocx)},
    {32, "ConvertXlsFileToXlsq", DORVEX_STEP_SDTP(ConvertXlsFileToXlsq)},
    {33, "ConvertXlsFileToBin", DORVEX_STEP_SDTP(ConvertXlsFileToBin)},
    {34, "ConvertXlsFileToXlsx", DORVEX_STEP_SDTP(ConvertXlsFileToXlsx)},
    {35, "ConvertRtfToDocx", DORVEX_STEP_SDTP(ConvertRtfToDocx)},
    {36, "ConvertRtfToDocq", DORVEX_STEP_SDTP(ConvertRtfToDocq)},
    {37, "ConvertRtfToBin", DORVEX_STEP_SDTP(ConvertRtfToBin)},
    {38, "ConvertDocqToRtf", DORVEX_STEP_SDTCHP(ConvertDocqToRtf)},
    {39, "ConvertDocxToRtf", DORVEX_STEP_SDTP(ConvertDocxToRtf)},
    {40, "ConvertBinToRtf", DORVEX_STEP_SDTCHP(ConvertBinToRtf)},
    {41, "ConvertTxtToDocx", DORVEX_STEP_SDTP(ConvertTxtToDocx)},
    {42, "ConvertTxtToDocq", DORVEX_STEP_SDTP(ConvertTxtToDocq)},
    {43, "ConvertTxtToBin", DORVEX_STEP_SDTP(ConvertTxtToBin)},
    {47, "ConvertOdfToOox", DORVEX_STEP_SDTP(ConvertOdfToOox)},
    {48, "ConvertOdfToContainer", DORVEX_STEP_SDTP(ConvertOdfToContainer)},
    {49, "ConvertOdfToBin", DORVEX_STEP_SDTP(ConvertOdfToBin)},
    {50, "ConvertDocxToOdt", DORVEX_STEP_SDTP(ConvertDocxToOdt)},
    {53, "ConvertXlsxToOds", DORVEX_STEP_SDTP(ConvertXlsxToOds)},
    {58, "ConvertCryptToAny", DORVEX_STEP_SDTP(ConvertCryptToAny)},
    {59, "ConvertCryptToContainer", DORVEX_STEP_SDTP(ConvertCryptToContainer)},
    {60, "ConvertCryptToContainer", DORVEX_STEP_SDTP(ConvertCryptToContainer)},
    {61, "ConvertCryptToContainer", DORVEX_STEP_SDTP(ConvertCryptToContainer)},
    {62, "ConvertCryptToBin", DORVEX_STEP_SDTP(ConvertCryptToBin)},
    {63, "ConvertMailMerge",
     [](const C& c) {
         // The direction exists only when the parameters hold mail-merge settings.
         if (!c.params->m_oMailMergeSend)
             return kResultConvertFailed;
         return ConvertMailMerge(*c.params->m_oMailMergeSend, c.source, c.destination, c.temp, c.themeDir,
                                 *c.params);
     }},
    {64, "ConvertEditorContainerToAny",
     [](const C& c) {
         return ConvertEditorContainerToAny(c.source, c.formatFrom, c.destination, c.formatTo, c.temp,
                                            c.themeDir, c.fromChanges, *c.params);
     }},
    {65, "ConvertDocumentBinToAny", DORVEX_STEP_BIN_ANY(ConvertDocumentBinToAny)},
    {66, "ConvertSpreadsheetBinToAny", DORVEX_STEP_BIN_ANY(ConvertSpreadsheetBinToAny)},
    {67, "ConvertPresentationBinToAny", DORVEX_STEP_BIN_ANY(ConvertPresentationBinToAny)},
    {68, "ConvertDocumentToAny", DORVEX_STEP_SFTP(ConvertDocumentToAny)},
    {69, "ConvertSpreadsheetToAny", DORVEX_STEP_SFTP(ConvertSpreadsheetToAny)},
    {70, "ConvertPresentationToAny", DORVEX_STEP_SFTP(ConvertPresentationToAny)},
    {71, "ConvertFixedLayoutToAny",
     [](const C& c) {
         return ConvertFixedLayoutToAny(c.source, c.formatFrom, c.destination, c.formatTo, c.temp, *c.params);
     }},
    {72, "ConvertEditorBinToPdf",
     [](const C& c) {
         return ConvertEditorBinToPdf(c.source, c.destination, c.formatTo, c.temp, c.themeDir, *c.params);
     }},
};

#undef DORVEX_STEP_SDTP
#undef DORVEX_STEP_SDTCHP
#undef DORVEX_STEP_SFTP
#undef DORVEX_STEP_BIN_ANY

} // namespace

const DispatchRow* FindDispatchRow(int32_t direction)
{
    for (const auto& row : kDispatch)
        if (row.direction == direction)
            return &row;
    return nullptr;
}

ConversionResult RunConversionStep(int32_t direction, const StepContext& context)
{
    const DispatchRow* row = FindDispatchRow(direction);
    if (!row) {
        ReportLine("No conversion step for direction " + std::to_string(direction) + " in this build");
        return kResultConvertFailed;
    }
    return row->step(context);
}

} // namespace NSConverter
