#pragma once
// Format identifiers: one number per file format, grouped into families by a
// single bit. Parameters files name formats by these numbers, so they bind.
#include <cstdint>
#include <string>

namespace NSConverter {

namespace Format {
constexpr int32_t Unknown = 0;

constexpr int32_t FamilyDocument = 0x40;
constexpr int32_t Docx = 0x41;
constexpr int32_t Doc = 0x42;
constexpr int32_t Odt = 0x43;
constexpr int32_t Rtf = 0x44;
constexpr int32_t Txt = 0x45;
constexpr int32_t Html = 0x46;
constexpr int32_t Mht = 0x47;
constexpr int32_t Epub = 0x48;
constexpr int32_t Fb2 = 0x49;
constexpr int32_t Mobi = 0x4A;

constexpr int32_t FamilyPresentation = 0x80;
constexpr int32_t Pptx = 0x81;
constexpr int32_t Ppt = 0x82;
constexpr int32_t Odp = 0x83;
constexpr int32_t Ppsx = 0x84;

constexpr int32_t FamilySpreadsheet = 0x100;
constexpr int32_t Xlsx = 0x101;
constexpr int32_t Xls = 0x102;
constexpr int32_t Ods = 0x103;
constexpr int32_t Csv = 0x104;

constexpr int32_t FamilyFixedLayout = 0x200;
constexpr int32_t Pdf = 0x201;
constexpr int32_t Swf = 0x202;
constexpr int32_t Djvu = 0x203;
constexpr int32_t Xps = 0x204;
constexpr int32_t Svg = 0x205;
constexpr int32_t HtmlRenderer = 0x206;

constexpr int32_t FamilyImage = 0x400;
constexpr int32_t Jpg = 0x401;

constexpr int32_t FamilyOther = 0x800;
constexpr int32_t EncryptedPackage = 0x802;
constexpr int32_t Zip = 0x803;
constexpr int32_t OtherDocq = 0x804;
constexpr int32_t OtherPptq = 0x805;
constexpr int32_t OtherPptq2 = 0x806;
constexpr int32_t OoxOfSourceFamily = 0x807; // family target, resolved before dispatch
constexpr int32_t Json = 0x808;
constexpr int32_t FolderZip = 0x809; // packing or unpacking of a folder

constexpr int32_t FamilyContainer = 0x1000;
constexpr int32_t Docq = 0x1001;
constexpr int32_t Xlsq = 0x1002;
constexpr int32_t Pptq = 0x1003;

constexpr int32_t FamilyEditorBinary = 0x2000; // also the family target "editor binary"
constexpr int32_t DocumentBinary = 0x2001;
constexpr int32_t SpreadsheetBinary = 0x2002;
constexpr int32_t PresentationBinary = 0x2003;
constexpr int32_t DrawingCommandBinary = 0x2004;
} // namespace Format

// The family is the one family bit that the identifier has set (0 when none).
int32_t FormatFamily(int32_t format);
inline bool IsInFamily(int32_t format, int32_t family)
{
    return (format & family) != 0;
}

// The extension of a format, with its dot; empty text when it has none.
std::wstring FormatIdToExtension(int32_t format);

} // namespace NSConverter
