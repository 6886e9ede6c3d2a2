#pragma once
// The direction of a conversion: one code naming the source kind and the
// target kind, chosen from the parameters or from the destination extension.
#include "converter/ConversionParams.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace NSConverter {

namespace Direction {
constexpr int32_t None = 0;
constexpr int32_t FromExtensions = 1;
constexpr int32_t FolderToZip = 14;
constexpr int32_t ZipToFolder = 15;
constexpr int32_t ContainerToBinary = 23;
constexpr int32_t BinaryToContainer = 24;
constexpr int32_t MailMerge = 63;
constexpr int32_t EditorContainerToAny = 64;
constexpr int32_t DocumentBinToAny = 65;
constexpr int32_t SpreadsheetBinToAny = 66;
constexpr int32_t PresentationBinToAny = 67;
constexpr int32_t DocumentToAny = 68;
constexpr int32_t SpreadsheetToAny = 69;
constexpr int32_t PresentationToAny = 70;
constexpr int32_t FixedLayoutToAny = 71;
constexpr int32_t DrawingBinToAny = 72;
constexpr int32_t EncryptedToAny = 58;
} // namespace Direction

// Code-page rows that the driver names itself.
constexpr int32_t kCodePageRowUtf8 = 46;
constexpr int32_t kCodePageRowUtf16 = 48;
constexpr int32_t kCodePageRowUtf16BE = 49;

// The code from a source path and a destination path (0 when none fits).
int32_t GetDirectionFromExtensions(const std::wstring& from, const std::wstring& to);
// The table of source format and destination extension (lower case, with
// its dot); 0 when the pair has no row.
int32_t DirectionFromFormatAndExtension(int32_t sourceFormat, std::wstring_view extension);

// The code from the parameters; may replace the source format by the detected
// one, resolve a family target, and write the side files of a text or CSV
// source that lacks its options.
int32_t GetConversionDirection(CConversionParams& params);
// The direction rules once the formats are settled (no file is touched).
int32_t DirectionFromFormats(const CConversionParams& params, int32_t from, int32_t to);

// 1 when the conversion may go on, 0 when a text or CSV source lacks its options.
int CheckTxtCsvOptions(CConversionParams& params);
// Replaces a family target in m_nFormatTo (and the destination extension for
// the Office Open XML target).
void ResolveOutputFormat(CConversionParams& params);

// A code-page row from a byte-order mark, or -1.
int32_t DetectTextEncoding(const CConversionParams& params);
int32_t TextEncodingFromBom(std::string_view head);
// A delimiter code 1 to 5 from the first line, or 0.
int32_t DetectCsvDelimiter(const CConversionParams& params);
int32_t CsvDelimiterFromText(std::string_view text);

// The "settings.json" text for the service: {"codepage":N,"delimiter":N}.
std::string MakeCsvSettingsJson(int32_t codePage, int32_t delimiter);

} // namespace NSConverter
