#include "common/UnicodeConverter.h"

#include "common/WideString.h"

#include <langinfo.h>
#include <locale.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <memory>

namespace NSUnicodeConverter {
namespace {

struct KnownCodePage
{
    int codePage;
    const char* icuName; // nullptr: converted here without ICU
    const char* names;   // usual names, blank-separated
};

// The Windows variants of ICU's tables (checked with ucnv_openAllNames): the
// strict standard converters would turn the vendor extensions into U+FFFD.
constexpr KnownCodePage kKnownCodePages[] = {
    {28596, "ibm-1089_P100-1995", "ISO-8859-6 arabic ISO_8859-6:1987"},
    {720, "ibm-720_P100-1997", "DOS-720"},
    {1256, "ibm-9448_X100-2005", "windows-1256"},
    {28594, "ibm-914_P100-1995", "ISO-8859-4 latin4"},
    {28603, "ibm-921_P100-1995", "ISO-8859-13 latin7"},
    {775, "ibm-775_P100-1996", "IBM775"},
    {1257, "ibm-9449_P100-2002", "windows-1257"},
    {28604, "iso-8859_14-1998", "ISO-8859-14 latin8"},
    {28595, "ibm-915_P100-1995", "ISO-8859-5 cyrillic"},
    {20866, "ibm-878_P100-1996", "KOI8-R koi8"},
    {21866, "ibm-1168_P100-2002", "KOI8-U"},
    {10007, "macos-7_3-10.2", "x-mac-cyrillic mac-cyrillic"},
    {855, "ibm-855_P100-1995", "IBM855"},
    {866, "ibm-866_P100-1995", "cp866 IBM866"},
    {1251, "ibm-5347_P100-1998", "windows-1251"},
    {852, "ibm-852_P100-1995", "IBM852"},
    {1250, "ibm-5346_P100-1998", "windows-1250"},
    {950, "windows-950-2000", "Big5 x-x-big5"},
    {936, "windows-936-2000", "GB2312 GBK"},
    {28592, "ibm-912_P100-1995", "ISO-8859-2 latin2"},
    {28597, "ibm-9005_X110-2007", "ISO-8859-7 greek"},
    {737, "ibm-737_P100-1997", "IBM737"},
    {869, "ibm-869_P100-1995", "IBM869"},
    {1253, "ibm-5349_P100-1998", "windows-1253"},
    {28598, "ibm-5012_P100-1999", "ISO-8859-8 hebrew"},
    {862, "ibm-862_P100-1995", "DOS-862 IBM862"},
    {1255, "ibm-9447_P100-2002", "windows-1255"},
    {932, "ibm-943_P15A-2003", "Shift_JIS SJIS MS_Kanji windows-31j csShiftJIS"},
    {949, "windows-949-2000", "KS_C_5601-1987 ks_c_5601 UHC"},
    {51949, "ibm-970_P110_P110-2006_U2", "EUC-KR"},
    {861, "ibm-861_P100-1995", "IBM861"},
    {865, "ibm-865_P100-1995", "IBM865"},
    {874, "windows-874-2000", "windows-874 TIS-620"},
    {28593, "ibm-913_P100-2000", "ISO-8859-3 latin3"},
    {28599, "ibm-920_P100-1995", "ISO-8859-9 latin5"},
    {857, "ibm-857_P100-1995", "IBM857"},
    {1254, "ibm-5350_P100-1998", "windows-1254"},
    {28591, "ISO-8859-1", "ISO-8859-1 latin1"},
    {28605, "ibm-923_P100-1998", "ISO-8859-15 latin9"},
    {850, "ibm-850_P100-1995", "IBM850"},
    {858, "ibm-858_P100-1997", "IBM858"},
    {860, "ibm-860_P100-1995", "IBM860"},
    {863, "ibm-863_P100-1995", "IBM863"},
    {437, "ibm-437_P100-1995", "IBM437"},
    {1252, "ibm-5348_P100-1997", "windows-1252"},
    {1258, "ibm-5354_P100-1998", "windows-1258"},
    {kCodePageUtf8, nullptr, "UTF-8"},
    {kCodePageUtf7, "UTF-7", "UTF-7"},
    {kCodePageUtf16Le, nullptr, "UTF-16 UTF-16LE unicode"},
    {kCodePageUtf16Be, nullptr, "UTF-16BE unicodeFFFE"},
    {kCodePageUtf32Le, nullptr, "UTF-32 UTF-32LE"},
    {kCodePageUtf32Be, nullptr, "UTF-32BE"},
};

const KnownCodePage* FindKnown(int codePage)
{
    for (const auto& known : kKnownCodePages)
        if (known.codePage == codePage)
            return &known;
    return nullptr;
}

// Lower-case letters and digits only: charset names differ in case, "-", "_",
// ":" and blanks from one producer to the next.
std::string FoldName(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            folded.push_back(static_cast<char>(std::tolower(u)));
    }
    return folded;
}

// "cp1251" -> 1251 when the prefix matches and only digits follow.
int NumberAfterPrefix(const std::string& folded, std::string_view prefix)
{
    if (folded.size() <= prefix.size() || folded.size() > prefix.size() + 5 ||
        folded.compare(0, prefix.size(), prefix) != 0)
        return 0;
    int value = 0;
    for (std::size_t i = prefix.size(); i < folded.size(); ++i) {
        if (folded[i] < '0' || folded[i] > '9')
            return 0;
        value = value * 10 + (folded[i] - '0');
    }
    return value;
}

struct ConverterCloser
{
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using UniqueConverter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's own substitution writes U+001A for a single bad byte of some
// converters; a control character would then reach the documents.
void ReplaceWithFffd(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                     UConverterCallbackReason reason, UErrorCode* error)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    *error = U_ZERO_ERROR;
    static const UChar kReplacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

// "?" as the Windows converter writes for a character without a mapping;
// ICU's default substitute is 0x1A for many tables.
void ReplaceWithQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                             UConverterCallbackReason reason, UErrorCode* error)
{
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    *error = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, error);
}

UniqueConverter OpenConverter(const char* icuName)
{
    UErrorCode error = U_ZERO_ERROR;
    UniqueConverter converter(ucnv_open(icuName, &error));
    if (U_FAILURE(error))
        return nullptr;
    return converter;
}

bool IcuToUnicode(UConverter* converter, std::string_view bytes, std::wstring& out)
{
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, ReplaceWithFffd, nullptr, nullptr, nullptr, &error);
    if (U_FAILURE(error))
        return false;
    out.reserve(bytes.size());
    const char* source = bytes.data();
    const char* const sourceEnd = source + bytes.size();
    UChar buffer[16384];
    for (;;) {
        UChar* target = buffer;
        error = U_ZERO_ERROR;
        ucnv_toUnicode(converter, &target, buffer + std::size(buffer), &source, sourceEnd, nullptr, true,
                       &error);
        out.append(buffer, target);
        if (error == U_BUFFER_OVERFLOW_ERROR)
            continue;
        return U_SUCCESS(error);
    }
}

// A wide unit as a 16-bit value; anything wider is no UTF-16 unit.
uint32_t UnitAt(std::wstring_view text, std::size_t index)
{
    const uint32_t u = static_cast<uint32_t>(text[index]);
    return u > 0xFFFF ? 0xFFFD : u;
}

// The unit at index, or U+FFFD for a surrogate without its partner (so that
// every encoder treats it alike).
UChar UnitOrReplacement(std::wstring_view text, std::size_t index)
{
    const uint32_t u = UnitAt(text, index);
    if (u >= 0xD800 && u <= 0xDBFF)
        return index + 1 < text.size() && (UnitAt(text, index + 1) & 0xFC00) == 0xDC00 ? static_cast<UChar>(u)
                                                                                       : UChar(0xFFFD);
    if (u >= 0xDC00 && u <= 0xDFFF)
        return index > 0 && (UnitAt(text, index - 1) & 0xFC00) == 0xD800 ? static_cast<UChar>(u)
                                                                         : UChar(0xFFFD);
    return static_cast<UChar>(u);
}

bool IcuFromUnicode(UConverter* converter, std::wstring_view text, std::string& out)
{
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter, ReplaceWithQuestionMark, nullptr, nullptr, nullptr, &error);
    if (U_FAILURE(error))
        return false;
    out.reserve(text.size());
    // Units are handed over in chunks; the converter keeps a surrogate pair
    // or a UTF-7 run that a chunk boundary cuts.
    UChar units[8192];
    char bytes[32768];
    std::size_t position = 0;
    do {
        const std::size_t count = std::min(std::size(units), text.size() - position);
        for (std::size_t i = 0; i < count; ++i)
            units[i] = UnitOrReplacement(text, position + i);
        position += count;
        const bool last = position == text.size();
        const UChar* source = units;
        for (;;) {
            char* target = bytes;
            error = U_ZERO_ERROR;
            ucnv_fromUnicode(converter, &target, bytes + sizeof(bytes), &source, units + count, nullptr, last,
                             &error);
            out.append(bytes, target);
            if (error == U_BUFFER_OVERFLOW_ERROR)
                continue;
            if (U_FAILURE(error))
                return false;
            break;
        }
    } while (position < text.size());
    return true;
}

constexpr uint32_t kReplacementChar = 0xFFFD;

bool IsHighSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

void AppendCodePoint(std::wstring& out, uint32_t cp)
{
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(cp));
    }
}

uint32_t ReadUnit(const unsigned char* p, int width, bool bigEndian)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<uint32_t>(p[bigEndian ? width - 1 - i : i]) << (8 * i);
    return value;
}

// UTF-16 and UTF-32 without a mark. A surrogate without its partner, a
// value above U+10FFFF or a unit cut by the end becomes U+FFFD.
std::wstring DecodeWideUnits(std::string_view bytes, int width, bool bigEndian)
{
    std::wstring out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t units = bytes.size() / width;
    out.reserve(units + 1);
    for (std::size_t i = 0; i < units; ++i) {
        const uint32_t u = ReadUnit(p + i * width, width, bigEndian);
        if (width == 4) {
            AppendCodePoint(out, (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) ? kReplacementChar : u);
        } else if (IsHighSurrogate(u) && i + 1 < units &&
                   IsLowSurrogate(ReadUnit(p + (i + 1) * width, width, bigEndian))) {
            out.push_back(static_cast<wchar_t>(u));
            out.push_back(static_cast<wchar_t>(ReadUnit(p + (i + 1) * width, width, bigEndian)));
            ++i;
        } else {
            out.push_back(
                static_cast<wchar_t>(IsHighSurrogate(u) || IsLowSurrogate(u) ? kReplacementChar : u));
        }
    }
    if (bytes.size() % width != 0)
        out.push_back(static_cast<wchar_t>(kReplacementChar));
    return out;
}

// The project's UTF-8 decoder ends at a zero byte; a zero byte here is a
// character like any other, so the chunks between them are decoded apart.
std::wstring DecodeUtf8Keeping0(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t zero = bytes.find('\0', start);
        const std::string_view chunk =
            bytes.substr(start, zero == std::string_view::npos ? zero : zero - start);
        out += NSCommon::Utf8ToWide(chunk);
        if (zero == std::string_view::npos)
            return out;
        out.push_back(L'\0');
        start = zero + 1;
    }
}

std::string EncodeWideUnits(std::wstring_view text, int width, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * width);
    auto put = [&](uint32_t value) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const uint32_t u = UnitAt(text, i);
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(UnitAt(text, i + 1))) {
            const uint32_t low = UnitAt(text, i + 1);
            if (width == 4) {
                put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            } else {
                put(u);
                put(low);
            }
            ++i;
        } else {
            put(IsHighSurrogate(u) || IsLowSurrogate(u) ? kReplacementChar : u);
        }
    }
    return out;
}

int CodePageOfFoldedName(const std::string& folded)
{
    if (folded.empty())
        return 0;
    for (const auto& known : kKnownCodePages) {
        std::string_view names(known.names);
        while (!names.empty()) {
            const std::size_t blank = names.find(' ');
            if (FoldName(names.substr(0, blank)) == folded)
                return known.codePage;
            names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
        }
    }
    for (const char* prefix : {"windows", "cp", "ms"})
        if (const int number = NumberAfterPrefix(folded, prefix); number && FindKnown(number))
            return number;
    for (const char* prefix : {"ibm", "dos"})
        if (const int number = NumberAfterPrefix(folded, prefix);
            number && number < 1000 && FindKnown(number))
            return number;
    return 0;
}

} // namespace

int CodePageOfName(std::string_view name)
{
    return CodePageOfFoldedName(FoldName(name));
}

std::string_view IcuNameOfCodePage(int codePage)
{
    const KnownCodePage* known = FindKnown(codePage);
    return known && known->icuName ? std::string_view(known->icuName) : std::string_view();
}

int CodePageOfCharsetName(std::string_view charset)
{
    if (const int codePage = CodePageOfName(charset))
        return codePage;
    // Other spellings: compare what ICU makes of the name with the converters
    // of the known pages.
    const std::string name(charset);
    if (name.empty())
        return 0;
    UErrorCode error = U_ZERO_ERROR;
    const char* canonical = ucnv_getAlias(name.c_str(), 0, &error);
    if (U_FAILURE(error) || !canonical)
        return 0;
    for (const auto& known : kKnownCodePages) {
        if (!known.icuName)
            continue;
        UErrorCode knownError = U_ZERO_ERROR;
        const char* knownCanonical = ucnv_getAlias(known.icuName, 0, &knownError);
        if (U_SUCCESS(knownError) && knownCanonical && std::string_view(knownCanonical) == canonical)
            return known.codePage;
    }
    return 0;
}

int GetLocaleCodePage()
{
    // newlocale rather than setlocale: the same answer without changing the
    // locale of the whole process under other threads.
    static const int codePage = [] {
        locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (!locale)
            return kCodePageUtf8;
        const char* charset = nl_langinfo_l(CODESET, locale);
        const int found = charset ? CodePageOfCharsetName(charset) : 0;
        freelocale(locale);
        return found ? found : kCodePageUtf8;
    }();
    return codePage;
}

std::wstring CUnicodeConverter::toUnicode(const char* bytes, std::size_t count, const char* codePageName)
{
    return toUnicode(std::string_view(bytes ? bytes : "", bytes ? count : 0),
                     std::string_view(codePageName ? codePageName : ""));
}

std::wstring CUnicodeConverter::toUnicode(std::string_view bytes, std::string_view codePageName)
{
    if (const int codePage = CodePageOfName(codePageName))
        return toUnicode(bytes, codePage);
    std::wstring out;
    m_status = ConverterStatus::UnknownCodePage;
    if (codePageName.empty())
        return out;
    UniqueConverter converter = OpenConverter(std::string(codePageName).c_str());
    if (!converter)
        return out;
    m_status = IcuToUnicode(converter.get(), bytes, out) ? ConverterStatus::Ok : ConverterStatus::Failed;
    if (m_status != ConverterStatus::Ok)
        out.clear();
    return out;
}

std::wstring CUnicodeConverter::toUnicode(std::string_view bytes, int codePage)
{
    m_status = ConverterStatus::Ok;
    switch (codePage) {
    case kCodePageUtf8:
        return DecodeUtf8Keeping0(bytes);
    case kCodePageUtf16Le:
        return DecodeWideUnits(bytes, 2, false);
    case kCodePageUtf16Be:
        return DecodeWideUnits(bytes, 2, true);
    case kCodePageUtf32Le:
        return DecodeWideUnits(bytes, 4, false);
    case kCodePageUtf32Be:
        return DecodeWideUnits(bytes, 4, true);
    default:
        break;
    }
    std::wstring out;
    const std::string_view icuName = IcuNameOfCodePage(codePage);
    if (icuName.empty()) {
        m_status = ConverterStatus::UnknownCodePage;
        return out;
    }
    UniqueConverter converter = OpenConverter(icuName.data());
    if (!converter || !IcuToUnicode(converter.get(), bytes, out)) {
        m_status = ConverterStatus::Failed;
        out.clear();
    }
    return out;
}

std::string CUnicodeConverter::fromUnicode(const wchar_t* text, std::size_t count, const char* codePageName)
{
    return fromUnicode(std::wstring_view(text ? text : L"", text ? count : 0),
                       std::string_view(codePageName ? codePageName : ""));
}

std::string CUnicodeConverter::fromUnicode(std::wstring_view text, std::string_view codePageName)
{
    if (const int codePage = CodePageOfName(codePageName))
        return fromUnicode(text, codePage);
    std::string out;
    m_status = ConverterStatus::UnknownCodePage;
    if (codePageName.empty())
        return out;
    UniqueConverter converter = OpenConverter(std::string(codePageName).c_str());
    if (!converter)
        return out;
    m_status = IcuFromUnicode(converter.get(), text, out) ? ConverterStatus::Ok : ConverterStatus::Failed;
    if (m_status != ConverterStatus::Ok)
        out.clear();
    return out;
}

std::string CUnicodeConverter::fromUnicode(std::wstring_view text, int codePage)
{
    m_status = ConverterStatus::Ok;
    switch (codePage) {
    case kCodePageUtf8:
        return NSCommon::WideToUtf8(text);
    case kCodePageUtf16Le:
        return EncodeWideUnits(text, 2, false);
    case kCodePageUtf16Be:
        return EncodeWideUnits(text, 2, true);
    case kCodePageUtf32Le:
        return EncodeWideUnits(text, 4, false);
    case kCodePageUtf32Be:
        return EncodeWideUnits(text, 4, true);
    default:
        break;
    }
    std::string out;
    const std::string_view icuName = IcuNameOfCodePage(codePage);
    if (icuName.empty()) {
        m_status = ConverterStatus::UnknownCodePage;
        return out;
    }
    UniqueConverter converter = OpenConverter(icuName.data());
    if (!converter || !IcuFromUnicode(converter.get(), text, out)) {
        m_status = ConverterStatus::Failed;
        out.clear();
    }
    return out;
}

} // namespace NSUnicodeConverter
