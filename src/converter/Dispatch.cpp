#include "converter/Dispatch.h"

#include "converter/Report.h"
#include "converter/StepStages.h"

#include <string>

namespace NSConverter {

namespace {

// A family step bound to its family.
template <ConversionResult (*Step)(const StepFamily&, const StepContext&), const StepFamily& Family>
ConversionResult OfFamily(const StepContext& c)
{
    return Step(Family, c);
}

// A step through a DOCX folder bound to the stage that reads the source.
template <ConversionResult (*Step)(ToDocxFolder, const StepContext&), ToDocxFolder Read>
ConversionResult Through(const StepContext& c)
{
    return Step(Read, c);
}

const DispatchRow kDispatch[] = {
    {2, "ConvertDocxToDocq", OfFamily<ConvertPackageToContainer, kDocumentFamily>},
    {3, "ConvertDocqToDocx", OfFamily<ConvertContainerToPackage, kDocumentFamily>},
    {4, "ConvertDocxToBin", OfFamily<ConvertPackageToBin, kDocumentFamily>},
    {5, "ConvertBinToDocx", OfFamily<ConvertBinToPackage, kDocumentFamily>},
    {6, "ConvertXlsxToXlsq", OfFamily<ConvertPackageToContainer, kSpreadsheetFamily>},
    {7, "ConvertXlsqToXlsx", OfFamily<ConvertContainerToPackage, kSpreadsheetFamily>},
    {8, "ConvertXlsxToBin", OfFamily<ConvertPackageToBin, kSpreadsheetFamily>},
    {9, "ConvertBinToXlsx", OfFamily<ConvertBinToPackage, kSpreadsheetFamily>},
    {10, "ConvertPptxToPptq", OfFamily<ConvertPackageToContainer, kPresentationFamily>},
    {11, "ConvertPptqToPptx", OfFamily<ConvertContainerToPackage, kPresentationFamily>},
    {12, "ConvertPptxToBin", OfFamily<ConvertPackageToBin, kPresentationFamily>},
    {13, "ConvertBinToPptx", OfFamily<ConvertBinToPackage, kPresentationFamily>},
    {14, "ConvertFolderToZip", ConvertFolderToZip},
    {15, "ConvertZipToFolder", ConvertZipToFolder},
    {16, "ConvertCsvToXlsx", ConvertCsvToXlsx},
    {17, "ConvertXlsxToCsv", ConvertXlsxToCsv},
    {18, "ConvertCsvToXlsq", ConvertCsvToXlsq},
    {19, "ConvertXlsqToCsv", ConvertXlsqToCsv},
    {20, "ConvertCsvToBin", ConvertCsvToBin},
    {21, "ConvertBinToCsv", ConvertBinToCsv},
    {22, "ConvertBinToPdf", ConvertBinToPdf},
    {23, "ConvertZipToFolder", ConvertContainerToBinaryFolder},
    {24, "ConvertFolderToZip", ConvertBinaryFolderToContainer},
    {25, "ConvertPpsxToPptx", ConvertPpsxToPptx},
    {26, "ConvertPptFileToPptx", OfFamily<ConvertLegacyToPackage, kPresentationFamily>},
    {27, "ConvertPptFileToPptq", OfFamily<ConvertLegacyToContainer, kPresentationFamily>},
    {28, "ConvertPptFileToBin", OfFamily<ConvertLegacyToBin, kPresentationFamily>},
    {29, "ConvertDocFileToDocq", OfFamily<ConvertLegacyToContainer, kDocumentFamily>},
    {30, "ConvertDocFileToBin", OfFamily<ConvertLegacyToBin, kDocumentFamily>},
    {31, "ConvertDocFileToDocx", OfFamily<ConvertLegacyToPackage, kDocumentFamily>},
    {32, "ConvertXlsFileToXlsq", OfFamily<ConvertLegacyToContainer, kSpreadsheetFamily>},
    {33, "ConvertXlsFileToBin", OfFamily<ConvertLegacyToBin, kSpreadsheetFamily>},
    {34, "ConvertXlsFileToXlsx", OfFamily<ConvertLegacyToPackage, kSpreadsheetFamily>},
    {35, "ConvertRtfToDocx", Through<ConvertThroughDocxToDocx, ConvertRtfToDocxFolder>},
    {36, "ConvertRtfToDocq", Through<ConvertThroughDocxToDocq, ConvertRtfToDocxFolder>},
    {37, "ConvertRtfToBin", Through<ConvertThroughDocxToBin, ConvertRtfToDocxFolder>},
    {38, "ConvertDocqToRtf", ConvertDocqToRtf},
    {39, "ConvertDocxToRtf", ConvertDocxToRtf},
    {40, "ConvertBinToRtf", ConvertBinToRtf},
    {41, "ConvertTxtToDocx", ConvertTxtToDocx},
    {42, "ConvertTxtToDocq", Through<ConvertThroughDocxToDocq, ConvertTxtToDocxFolder>},
    {43, "ConvertTxtToBin", Through<ConvertThroughDocxToBin, ConvertTxtToDocxFolder>},
    {47, "ConvertOdfToOox", ConvertOdfToOox},
    {48, "ConvertOdfToContainer", ConvertOdfToContainer},
    {49, "ConvertOdfToBin", ConvertOdfToBin},
    {50, "ConvertDocxToOdt", ConvertDocxToOdt},
    {53, "ConvertXlsxToOds", ConvertXlsxToOds},
    {58, "ConvertCryptToAny", ConvertCryptToAny},
    {59, "ConvertCryptToContainer", ConvertCryptToContainer},
    {60, "ConvertCryptToContainer", ConvertCryptToContainer},
    {61, "ConvertCryptToContainer", ConvertCryptToContainer},
    {62, "ConvertCryptToBin", ConvertCryptToBin},
    {63, "ConvertMailMerge",
     [](const StepContext& c) {
         // The direction exists only when the parameters hold mail-merge settings.
         if (!c.P().m_oMailMergeSend)
             return kResultConvertFailed;
         return ConvertMailMerge(*c.P().m_oMailMergeSend, c);
     }},
    {64, "ConvertEditorContainerToAny", ConvertEditorContainerToAny},
    {65, "ConvertDocumentBinToAny", OfFamily<ConvertFamilyBinToAny, kDocumentFamily>},
    {66, "ConvertSpreadsheetBinToAny", OfFamily<ConvertFamilyBinToAny, kSpreadsheetFamily>},
    {67, "ConvertPresentationBinToAny", OfFamily<ConvertFamilyBinToAny, kPresentationFamily>},
    {68, "ConvertDocumentToAny", OfFamily<ConvertFamilyToAny, kDocumentFamily>},
    {69, "ConvertSpreadsheetToAny", OfFamily<ConvertFamilyToAny, kSpreadsheetFamily>},
    {70, "ConvertPresentationToAny", OfFamily<ConvertFamilyToAny, kPresentationFamily>},
    {71, "ConvertFixedLayoutToAny", ConvertFixedLayoutToAny},
    {72, "ConvertEditorBinToPdf", ConvertEditorBinToPdf},
};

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
