#include "converter/ConversionDirection.h"

#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/Steps.h"

#include "common/NumberText.h"

namespace NSConverter {

namespace {

struct ExtensionDirection
{
    int32_t sourceFormat;
    const wchar_t* extension;
    int32_t direction;
};

constexpr ExtensionDirection kExtensionDirections[] = {
    {Format::Docx, L".docq", 2},
    {Format::Docx, L".bin", 4},
    {Format::Docx, L".rtf", 39},
    {Format::Docx, L".odt", 50},
    {Format::Doc, L".docx", 31},
    {Format::Doc, L".docq", 29},
    {Format::Doc, L".bin", 30},
    {Format::Odt, L".bin", 49},
    {Format::Odt, L".docq", 48},
    {Format::Odt, L".xlsq", 48},
    {Format::Odt, L".pptq", 48},
    {Format::Odt, L".docx", 47},
    {Format::Odt, L".xlsx", 47},
    {Format::Odt, L".pptx", 47},
    {Format::Odp, L".bin", 49},
    {Format::Odp, L".docq", 48},
    {Format::Odp, L".xlsq", 48},
    {Format::Odp, L".pptq", 48},
    {Format::Odp, L".docx", 47},
    {Format::Odp, L".xlsx", 47},
    {Format::Odp, L".pptx", 47},
    {Format::Ods, L".bin", 49},
    {Format::Ods, L".docq", 48},
    {Format::Ods, L".xlsq", 48},
    {Format::Ods, L".pptq", 48},
    {Format::Ods, L".docx", 47},
    {Format::Ods, L".xlsx", 47},
    {Format::Ods, L".pptx", 47},
    {Format::Rtf, L".docx", 35},
    {Format::Rtf, L".docq", 36},
    {Format::Rtf, L".bin", 37},
    {Format::Txt, L".docx", 41},
    {Format::Txt, L".docq", 42},
    {Format::Txt, L".bin", 43},
    {Format::Pptx, L".bin", 12},
    {Format::Pptx, L".pptq", 10},
    {Format::Pptx, L".pptx", 25},
    {Format::Ppsx, L".bin", 12},
    {Format::Ppsx, L".pptq", 10},
    {Format::Ppsx, L".pptx", 25},
    {Format::Ppt, L".pptx", 26},
    {Format::Ppt, L".bin", 28},
    {Format::Ppt, L".pptq", 27},
    {Format::Xlsx, L".xlsq", 6},
    {Format::Xlsx, L".bin", 8},
    {Format::Xlsx, L".csv", 17},
    {Format::Xlsx, L".ods", 53},
    {Format::Xls, L".xlsx", 34},
    {Format::Xls, L".xlsq", 32},
    {Format::Xls, L".bin", 33},
    {Format::Csv, L".xlsx", 16},
    {Format::Csv, L".xlsq", 18},
    {Format::Csv, L".bin", 20},
    {Format::EncryptedPackage, L".docq", 59},
    {Format::EncryptedPackage, L".xlsq", 60},
    {Format::EncryptedPackage, L".pptq", 61},
    {Format::EncryptedPackage, L".bin", 62},
    {Format::Docq, L".docx", 3},
    {Format::Docq, L".bin", 23},
    {Format::Docq, L".rtf", 38},
    {Format::Xlsq, L".xlsx", 7},
    {Format::Xlsq, L".bin", 23},
    {Format::Xlsq, L".csv", 19},
    {Format::Pptq, L".pptx", 11},
    {Format::Pptq, L".bin", 23},
    {Format::DocumentBinary, L".docx", 5},
    {Format::DocumentBinary, L".docq", 24},
    {Format::DocumentBinary, L".rtf", 40},
    {Format::SpreadsheetBinary, L".xlsx", 9},
    {Format::SpreadsheetBinary, L".xlsq", 24},
    {Format::SpreadsheetBinary, L".csv", 21},
    {Format::PresentationBinary, L".pptx", 13},
    {Format::PresentationBinary, L".pptq", 24},
    {Format::DrawingCommandBinary, L".pdf", 22},
};

struct PathShape
{
    bool hasDot = false;
    bool hasExtension = false;
};

// No extension: the last "." is missing or lies before the last separator.
// A bare relative name such as "unpacked" has none either, so that a folder
// in the working folder can be packed.
PathShape ShapeOf(const std::wstring& path)
{
    PathShape shape;
    const std::size_t dot = path.rfind(L'.');
    std::size_t separator = path.rfind(L'/');
    if (separator == std::wstring::npos)
        separator = path.rfind(L'\\');
    shape.hasDot = dot != std::wstring::npos;
    shape.hasExtension = shape.hasDot && (separator == std::wstring::npos || dot > separator);
    return shape;
}

std::wstring AsciiLower(std::wstring text)
{
    for (auto& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

} // namespace

int32_t DirectionFromFormatAndExtension(int32_t sourceFormat, std::wstring_view extension)
{
    for (const auto& row : kExtensionDirections)
        if (row.sourceFormat == sourceFormat && extension == row.extension)
            return row.direction;
    return Direction::None;
}

int32_t GetDirectionFromExtensions(const std::wstring& from, const std::wstring& to)
{
    const PathShape source = ShapeOf(from);
    const PathShape destination = ShapeOf(to);
    if (!source.hasExtension && !destination.hasExtension)
        return Direction::None;
    if (!source.hasExtension && Files::IsFolder(from))
        return Direction::FolderToZip;
    if (source.hasExtension && !destination.hasExtension)
        return Direction::ZipToFolder;
    if (!source.hasDot || !destination.hasDot)
        return Direction::None;

    const std::wstring extension = AsciiLower(to.substr(to.rfind(L'.')));
    CFileFormatChecker checker;
    if (!checker.CheckFile(from))
        return Direction::None;
    return DirectionFromFormatAndExtension(checker.m_nFileType, extension);
}

int32_t TextEncodingFromBom(std::string_view head)
{
    if (head.size() < 2)
        return -1;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(head[i]); };
    if (byte(0) == 0xFF && byte(1) == 0xFE)
        return kCodePageRowUtf16;
    if (byte(0) == 0xFE && byte(1) == 0xFF)
        return kCodePageRowUtf16BE;
    if (head.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
        return kCodePageRowUtf8;
    return -1;
}

int32_t DetectTextEncoding(const CConversionParams& params)
{
    std::string head;
    if (!params.m_sFileFrom || !Files::ReadHead(*params.m_sFileFrom, 3, head))
        return -1;
    return TextEncodingFromBom(head);
}

int32_t CsvDelimiterFromText(std::string_view text)
{
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd != std::string_view::npos)
        text = text.substr(0, lineEnd);
    int tabs = 0, semicolons = 0, colons = 0, commas = 0, blanks = 0;
    for (char c : text) {
        switch (c) {
        case '\t':
            ++tabs;
            break;
        case ';':
            ++semicolons;
            break;
        case ':':
            ++colons;
            break;
        case ',':
            ++commas;
            break;
        case ' ':
            ++blanks;
            break;
        default:
            break;
        }
    }
    // Ties keep the earlier of tab, semicolon, colon, comma, blank.
    const int counts[] = {tabs, semicolons, colons, commas, blanks};
    int best = 0;
    int32_t result = 0;
    for (int i = 0; i < 5; ++i) {
        if (counts[i] > best) {
            best = counts[i];
            result = i + 1;
        }
    }
    return result;
}

int32_t DetectCsvDelimiter(const CConversionParams& params)
{
    std::string head;
    if (!params.m_sFileFrom || !Files::ReadHead(*params.m_sFileFrom, 1000, head))
        return 0;
    return CsvDelimiterFromText(head);
}

std::string MakeCsvSettingsJson(int32_t codePage, int32_t delimiter)
{
    return "{\"codepage\":" + NSCommon::IntToString(codePage) +
           ",\"delimiter\":" + NSCommon::IntToString(delimiter) + "}";
}

int CheckTxtCsvOptions(CConversionParams& params)
{
    const int32_t from = params.m_nFormatFrom.value_or(0);
    // Side files go beside the destination; without one there is no place for them.
    const bool saveSideFiles = !params.DontSaveAdditional() && params.m_sFileTo && params.m_sFileFrom;
    if (from == Format::Txt) {
        if (params.m_nCsvTxtEncoding || DetectTextEncoding(params) != -1)
            return 1;
        if (saveSideFiles)
            CopySourceAsOrigin(*params.m_sFileFrom, *params.m_sFileTo);
        return 0;
    }
    if (from == Format::Csv) {
        if (params.m_nCsvTxtEncoding && params.m_nCsvDelimiter)
            return 1;
        if (saveSideFiles) {
            int32_t codePage = DetectTextEncoding(params);
            if (codePage == -1)
                codePage = kCodePageRowUtf8;
            const int32_t delimiter = DetectCsvDelimiter(params);
            const std::wstring settings =
                Files::JoinPath(Files::GetDirectoryFromPath(*params.m_sFileTo), L"settings.json");
            Files::WriteWholeFile(settings, MakeCsvSettingsJson(codePage, delimiter));
            CopySourceAsOrigin(*params.m_sFileFrom, *params.m_sFileTo);
        }
        return 0;
    }
    return 1;
}

void ResolveOutputFormat(CConversionParams& params)
{
    if (!params.m_nFormatTo)
        return;
    const int32_t from = params.m_nFormatFrom.value_or(0);
    const bool spreadsheet = from == Format::SpreadsheetBinary || from == Format::Xlsq ||
                             IsInFamily(from, Format::FamilySpreadsheet);
    const bool presentation = from == Format::PresentationBinary || from == Format::Pptq ||
                              IsInFamily(from, Format::FamilyPresentation);
    if (*params.m_nFormatTo == Format::FamilyEditorBinary) {
        params.m_nFormatTo = spreadsheet    ? Format::SpreadsheetBinary
                             : presentation ? Format::PresentationBinary
                                            : Format::DocumentBinary;
    } else if (*params.m_nFormatTo == Format::OoxOfSourceFamily) {
        const int32_t target = spreadsheet ? Format::Xlsx : presentation ? Format::Pptx : Format::Docx;
        params.m_nFormatTo = target;
        if (params.m_sFileTo) {
            std::wstring& to = *params.m_sFileTo;
            const std::size_t dot = to.rfind(L'.');
            if (dot != std::wstring::npos)
                to.erase(dot);
            to += FormatIdToExtension(target);
        }
    }
}

int32_t DirectionFromFormats(const CConversionParams& params, int32_t from, int32_t to)
{
    if (params.m_oMailMergeSend)
        return Direction::MailMerge;
    if (IsInFamily(from, Format::FamilyDocument))
        return Direction::DocumentToAny;
    if (IsInFamily(from, Format::FamilySpreadsheet))
        return Direction::SpreadsheetToAny;
    if (IsInFamily(from, Format::FamilyPresentation))
        return Direction::PresentationToAny;
    if (IsInFamily(from, Format::FamilyContainer))
        return Direction::EditorContainerToAny;
    if (from == Format::DocumentBinary)
        return Direction::DocumentBinToAny;
    if (from == Format::SpreadsheetBinary)
        return Direction::SpreadsheetBinToAny;
    if (from == Format::PresentationBinary)
        return Direction::PresentationBinToAny;
    if (IsInFamily(from, Format::FamilyFixedLayout))
        return Direction::FixedLayoutToAny;
    if (from == Format::DrawingCommandBinary)
        return Direction::DrawingBinToAny;
    if (from == Format::EncryptedPackage)
        return Direction::EncryptedToAny;
    if (from == Format::FolderZip && to == 0)
        return Direction::ZipToFolder;
    if (from == 0 && to == Format::FolderZip)
        return Direction::FolderToZip;
    return Direction::FromExtensions;
}

int32_t GetConversionDirection(CConversionParams& params)
{
    if (!params.m_nFormatFrom || !params.m_nFormatTo)
        return (params.m_sFileFrom && params.m_sFileTo) ? Direction::FromExtensions : Direction::None;

    const int32_t to = *params.m_nFormatTo;
    int32_t from = *params.m_nFormatFrom;
    if (params.m_sFileFrom) {
        CFileFormatChecker checker;
        if (checker.CheckFile(*params.m_sFileFrom) && checker.m_nFileType != 0 &&
            checker.m_nFileType != from) {
            // A guess from the extension alone never overrides a format the caller named.
            if (from == 0 || !checker.DetectedByExtensionOnly()) {
                from = checker.m_nFileType;
                params.m_nFormatFrom = from;
            }
        }
    }
    if (CheckTxtCsvOptions(params) != 1)
        return Direction::None;
    ResolveOutputFormat(params);
    return DirectionFromFormats(params, from, to);
}

} // namespace NSConverter
