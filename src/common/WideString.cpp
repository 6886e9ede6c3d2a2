#include "common/WideString.h"

#include "common/NumberText.h"
#include "common/XmlWriter.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace NSCommon {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kHighFirst = 0xD800;
constexpr uint32_t kHighLast = 0xDBFF;
constexpr uint32_t kLowFirst = 0xDC00;
constexpr uint32_t kLowLast = 0xDFFF;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// wchar_t is signed and 32 bits wide on Linux: read units as unsigned so a
// stray negative value is not mistaken for ASCII.
inline uint32_t UnitAt(const wchar_t* units, std::size_t i)
{
    return static_cast<uint32_t>(units[i]);
}
inline bool IsHigh(uint32_t u)
{
    return u >= kHighFirst && u <= kHighLast;
}
inline bool IsLow(uint32_t u)
{
    return u >= kLowFirst && u <= kLowLast;
}
inline bool IsSurrogate(uint32_t u)
{
    return u >= kHighFirst && u <= kLowLast;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void AppendUtf16(std::wstring& out, uint32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<wchar_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<wchar_t>(kHighFirst | ((cp >> 10) & 0x3FF)));
        out.push_back(static_cast<wchar_t>(kLowFirst | (cp & 0x3FF)));
    }
}

inline bool IsContinuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Range allowed for the byte after a lead byte (Unicode table 3-7).
bool SecondByteRange(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    return (lead >= 0xC2 && lead <= 0xF4);
}

// Decodes one sequence at bytes[pos]. Returns the number of bytes taken
// (the maximal ill-formed prefix for bad input) and sets cp, or kReplacement.
std::size_t DecodeOne(const unsigned char* bytes, std::size_t count, std::size_t pos, uint32_t& cp)
{
    const unsigned char lead = bytes[pos];
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    unsigned char low = 0, high = 0;
    if (!SecondByteRange(lead, low, high)) {
        cp = kReplacement;
        return 1;
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    std::size_t taken = 1;
    for (; taken < length; ++taken) {
        if (pos + taken >= count) {
            cp = kReplacement; // cut by the end of the input
            return taken;
        }
        const unsigned char b = bytes[pos + taken];
        const bool ok = taken == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!ok) {
            cp = kReplacement;
            return taken;
        }
        value = (value << 6) | (b & 0x3F);
    }
    cp = value;
    return length;
}

// A surrogate written as its own three-byte sequence ED A0..BF xx. Returns its
// value or 0.
uint32_t EncodedSurrogateAt(const unsigned char* bytes, std::size_t count, std::size_t pos)
{
    if (pos + 3 > count || bytes[pos] != 0xED || bytes[pos + 1] < 0xA0 || bytes[pos + 1] > 0xBF ||
        !IsContinuation(bytes[pos + 2]))
        return 0;
    return 0xD000u | ((bytes[pos + 1] & 0x3Fu) << 6) | (bytes[pos + 2] & 0x3Fu);
}

} // namespace

// ---------------------------------------------------------------------------
// CWideStringBuilder

void CWideStringBuilder::AddSize(std::size_t n)
{
    if (!m_buffer) {
        m_capacity = std::max<std::size_t>(n, 1000);
        m_buffer.reset(new wchar_t[m_capacity]);
        m_length = 0;
        return;
    }
    if (m_capacity - m_length >= n)
        return;
    if (n > SIZE_MAX / sizeof(wchar_t) / 2 - m_length)
        throw std::bad_alloc();
    const std::size_t needed = m_length + n;
    std::size_t capacity = m_capacity;
    while (capacity < needed)
        capacity *= 2;
    std::unique_ptr<wchar_t[]> grown(new wchar_t[capacity]);
    std::memcpy(grown.get(), m_buffer.get(), m_length * sizeof(wchar_t));
    m_buffer = std::move(grown);
    m_capacity = capacity;
}

void CWideStringBuilder::AddInt(int32_t value)
{
    wchar_t digits[12];
    std::size_t n = 0;
    const bool negative = value < 0;
    uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[n++] = L'-';
    std::reverse(digits, digits + n);
    WriteString(digits, n);
}

void CWideStringBuilder::WriteString(const wchar_t* units, std::size_t count)
{
    if (count == 0)
        return;
    AddSize(count);
    std::memcpy(m_buffer.get() + m_length, units, count * sizeof(wchar_t));
    m_length += count;
}

void CWideStringBuilder::WriteEncodeXmlString(const wchar_t* text, std::ptrdiff_t count)
{
    if (!text)
        return;
    std::size_t length = 0;
    while ((count < 0 || length < static_cast<std::size_t>(count)) && text[length] != 0)
        ++length;
    XmlUtils::ForEachEscapedChunk(
        std::wstring_view(text, length),
        [this](const wchar_t* chunk, std::size_t size) { WriteString(chunk, size); });
}

void CWideStringBuilder::WriteEncodeXmlString(const std::wstring& text)
{
    WriteEncodeXmlString(text.c_str(), static_cast<std::ptrdiff_t>(text.size()));
}

// ---------------------------------------------------------------------------
// UTF-16 <-> UTF-8

std::size_t EncodeWideToUtf8(const wchar_t* units, std::size_t count, std::string& out, bool addBom)
{
    out.clear();
    out.reserve(count * 3 + 3);
    if (addBom)
        out.append("\xEF\xBB\xBF");
    AppendWideAsUtf8(units, count, out);
    return out.size();
}

void AppendWideAsUtf8(const wchar_t* units, std::size_t count, std::string& out)
{
    std::size_t i = 0;
    while (i < count) {
        // Markup and most values are ASCII: copy such runs byte by byte.
        std::size_t ascii = i;
        while (ascii < count && static_cast<uint32_t>(units[ascii]) < 0x80)
            ++ascii;
        if (ascii > i) {
            // Appended unit by unit into reserved room: most runs are a few
            // characters of markup, for which filling the room with zeros
            // first costs more than the copy.
            if (out.capacity() - out.size() < ascii - i)
                out.reserve(out.size() + (ascii - i));
            for (std::size_t k = i; k < ascii; ++k)
                out.push_back(static_cast<char>(units[k]));
            i = ascii;
            continue;
        }
        uint32_t u = UnitAt(units, i);
        if (IsHigh(u) && i + 1 < count && IsLow(UnitAt(units, i + 1))) {
            u = 0x10000 + (((u & 0x3FF) << 10) | (UnitAt(units, i + 1) & 0x3FF));
            ++i;
        } else if (IsSurrogate(u) || u > kMaxCodePoint) {
            u = kReplacement;
        }
        AppendUtf8(out, u);
        ++i;
    }
}

bool EncodeWideToUtf8(const wchar_t* units, std::size_t count, unsigned char* buffer, std::size_t capacity,
                      std::size_t* length, bool addBom)
{
    std::string bytes;
    EncodeWideToUtf8(units, count, bytes, addBom);
    if (length)
        *length = 0;
    if (!buffer || capacity < bytes.size() + 1) {
        if (buffer && capacity > 0)
            buffer[0] = 0;
        return false;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    if (length)
        *length = bytes.size();
    return true;
}

std::string WideToUtf8String(const wchar_t* units, std::size_t count, bool addBom)
{
    std::string out;
    EncodeWideToUtf8(units, count, out, addBom);
    return out;
}

std::string WideToUtf8String(std::wstring_view text, bool addBom)
{
    return WideToUtf8String(text.data(), text.size(), addBom);
}

std::wstring DecodeUtf8ToWide(const unsigned char* bytes, std::size_t count)
{
    std::wstring out;
    if (!bytes)
        return out;
    out.reserve(count);
    std::size_t pos = 0;
    while (pos < count) {
        if (const uint32_t high = EncodedSurrogateAt(bytes, count, pos); IsHigh(high)) {
            const uint32_t low = EncodedSurrogateAt(bytes, count, pos + 3);
            if (IsLow(low)) {
                out.push_back(static_cast<wchar_t>(high));
                out.push_back(static_cast<wchar_t>(low));
                pos += 6;
                continue;
            }
        }
        uint32_t cp = 0;
        pos += DecodeOne(bytes, count, pos, cp);
        if (cp == 0)
            break;
        AppendUtf16(out, cp);
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view bytes)
{
    return DecodeUtf8ToWide(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::wstring GetWideFromSystemCodePage(std::string_view bytes)
{
    return Utf8ToWide(bytes);
}

ConversionResult ConvertUtf16ToUtf8(const wchar_t** sourceStart, const wchar_t* sourceEnd,
                                    unsigned char** targetStart, unsigned char* targetEnd,
                                    ConversionFlags flags)
{
    ConversionResult result = conversionOK;
    const wchar_t* source = *sourceStart;
    unsigned char* target = *targetStart;
    while (source < sourceEnd) {
        const wchar_t* oldSource = source;
        uint32_t ch = static_cast<uint32_t>(*source++);
        if (IsHigh(ch)) {
            if (source < sourceEnd) {
                const uint32_t ch2 = static_cast<uint32_t>(*source);
                if (IsLow(ch2)) {
                    ch = ((ch - kHighFirst) << 10) + (ch2 - kLowFirst) + 0x10000;
                    ++source;
                } else if (flags == strictConversion) {
                    source = oldSource;
                    result = sourceIllegal;
                    break;
                }
            } else {
                source = oldSource;
                result = sourceExhausted;
                break;
            }
        } else if (flags == strictConversion && IsLow(ch)) {
            source = oldSource;
            result = sourceIllegal;
            break;
        }
        std::size_t bytesToWrite = ch < 0x80             ? 1
                                   : ch < 0x800          ? 2
                                   : ch < 0x10000        ? 3
                                   : ch <= kMaxCodePoint ? 4
                                                         : 3;
        if (ch > kMaxCodePoint)
            ch = kReplacement;
        if (static_cast<std::size_t>(targetEnd - target) < bytesToWrite) {
            source = oldSource;
            result = targetExhausted;
            break;
        }
        std::string bytes;
        AppendUtf8(bytes, ch);
        std::memcpy(target, bytes.data(), bytesToWrite);
        target += bytesToWrite;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

bool IsLegalUtf8(const unsigned char* source, int length)
{
    if (length < 1 || length > 4)
        return false;
    const unsigned char lead = source[0];
    // Checked from the last byte back, as the reference routine does.
    for (int i = length - 1; i >= 2; --i)
        if (!IsContinuation(source[i]))
            return false;
    if (length >= 2) {
        const unsigned char a = source[1];
        // Every byte after the lead lies in 0x80-0xBF; the old reference code
        // forgot the lower bound after 0xED and 0xF4 and took ED 61 80 as legal.
        if (a < 0x80 || a > 0xBF)
            return false;
        switch (lead) {
        case 0xE0:
            if (a < 0xA0)
                return false;
            break;
        case 0xED:
            if (a > 0x9F)
                return false;
            break;
        case 0xF0:
            if (a < 0x90)
                return false;
            break;
        case 0xF4:
            if (a > 0x8F)
                return false;
            break;
        default:
            break;
        }
    }
    if (lead >= 0x80 && lead < 0xC2)
        return false;
    return lead <= 0xF4;
}

ConversionResult ConvertUtf8ToUtf16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                                    wchar_t** targetStart, wchar_t* targetEnd, ConversionFlags flags)
{
    static const uint32_t offsets[6] = {0x00000000UL, 0x00003080UL, 0x000E2080UL,
                                        0x03C82080UL, 0xFA082080UL, 0x82082080UL};
    ConversionResult result = conversionOK;
    const unsigned char* source = *sourceStart;
    wchar_t* target = *targetStart;
    while (source < sourceEnd) {
        const unsigned char lead = *source;
        const int extra = lead < 0xC0   ? 0
                          : lead < 0xE0 ? 1
                          : lead < 0xF0 ? 2
                          : lead < 0xF8 ? 3
                          : lead < 0xFC ? 4
                                        : 5;
        if (extra >= sourceEnd - source) {
            result = sourceExhausted;
            break;
        }
        if (!IsLegalUtf8(source, extra + 1)) {
            result = sourceIllegal;
            break;
        }
        uint32_t ch = 0;
        for (int i = 0; i <= extra; ++i) {
            ch += source[i];
            if (i < extra)
                ch <<= 6;
        }
        ch -= offsets[extra];
        if (target >= targetEnd) {
            result = targetExhausted;
            break;
        }
        if (ch <= 0xFFFF) {
            if (IsSurrogate(ch)) {
                if (flags == strictConversion) {
                    result = sourceIllegal;
                    break;
                }
                *target++ = static_cast<wchar_t>(kReplacement);
            } else {
                *target++ = static_cast<wchar_t>(ch);
            }
        } else if (ch > kMaxCodePoint) {
            if (flags == strictConversion) {
                result = sourceIllegal;
                break;
            }
            *target++ = static_cast<wchar_t>(kReplacement);
        } else {
            if (targetEnd - target < 2) {
                result = targetExhausted;
                break;
            }
            ch -= 0x10000;
            *target++ = static_cast<wchar_t>((ch >> 10) + kHighFirst);
            *target++ = static_cast<wchar_t>((ch & 0x3FF) + kLowFirst);
        }
        source += extra + 1;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

// ---------------------------------------------------------------------------
// XML text

std::wstring GetUnicodeFromBytes(const unsigned char* bytes, long count, bool utf8)
{
    if (!bytes || count < 1)
        return std::wstring();
    const std::size_t size = static_cast<std::size_t>(count);
    if (utf8)
        return DecodeUtf8ToWide(bytes, size);
    return std::wstring(bytes, bytes + size);
}

std::wstring EscapeXmlText(std::wstring_view text, bool drop)
{
    return EscapeXmlText(text, XmlEscapeContext::Attribute, drop);
}

std::wstring EscapeXmlText(std::wstring_view text, XmlEscapeContext context, bool drop)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 8);
    XmlUtils::ForEachEscapedChunk(
        text, [&out](const wchar_t* chunk, std::size_t length) { out.append(chunk, length); }, context, drop);
    return out;
}

} // namespace NSCommon

namespace XmlUtils {
int32_t GetInteger(std::wstring_view text)
{
    return NSCommon::ParseInt32(text);
}
} // namespace XmlUtils
