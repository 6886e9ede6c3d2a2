#pragma once
// Wide text is std::wstring holding UTF-16 code units (a character outside the
// BMP is a surrogate pair), whatever the width of wchar_t. Everything that
// crosses to bytes goes through the conversions below; never through
// mbstowcs/wcstombs or locale facets, which assume 32-bit code points.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace NSCommon {

// Growable buffer of UTF-16 units for writers that append many short texts.
// The first block is 1,000 characters and the capacity doubles.
class CWideStringBuilder
{
public:
    CWideStringBuilder() = default;
    CWideStringBuilder(const CWideStringBuilder&) = delete;
    CWideStringBuilder& operator=(const CWideStringBuilder&) = delete;
    CWideStringBuilder(CWideStringBuilder&&) noexcept = default;
    CWideStringBuilder& operator=(CWideStringBuilder&&) noexcept = default;

    // Makes room for n more characters.
    void AddSize(std::size_t n);
    // Appends the decimal form of value (grows by itself).
    void AddInt(int32_t value);
    void WriteString(const std::wstring& text) { WriteString(text.data(), text.size()); }
    void WriteString(const wchar_t* units, std::size_t count);
    void WriteChar(wchar_t unit) { WriteString(&unit, 1); }
    // Appends text up to its terminating zero, or up to count units when count
    // is not -1, escaped as EscapeXmlText does without a context.
    void WriteEncodeXmlString(const wchar_t* text, std::ptrdiff_t count = -1);
    void WriteEncodeXmlString(const std::wstring& text);

    std::wstring GetData() const { return std::wstring(m_buffer.get(), m_length); }
    std::wstring_view View() const { return std::wstring_view(m_buffer.get(), m_length); }
    std::size_t GetCurSize() const { return m_length; }
    std::size_t GetCapacity() const { return m_capacity; }
    // Forgets the content, keeps the storage.
    void Clear() { m_length = 0; }

private:
    std::unique_ptr<wchar_t[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_length = 0;
};

// UTF-16 -> UTF-8. A high surrogate followed by a low one is one character;
// a surrogate without its partner becomes U+FFFD, so the output is always
// well-formed UTF-8. Replaces the content of out; returns its length (the
// byte-order mark EF BB BF counted when addBom is set).
std::size_t EncodeWideToUtf8(const wchar_t* units, std::size_t count, std::string& out, bool addBom = false);
// The same appended to out.
void AppendWideAsUtf8(const wchar_t* units, std::size_t count, std::string& out);
// The same into a caller's buffer of the given capacity. 6 * count + 4 bytes
// are always enough. A zero byte follows the output but is not counted in
// length. False (nothing usable written) when the buffer is too small.
bool EncodeWideToUtf8(const wchar_t* units, std::size_t count, unsigned char* buffer, std::size_t capacity,
                      std::size_t* length, bool addBom = false);

std::string WideToUtf8String(const wchar_t* units, std::size_t count, bool addBom = false);
std::string WideToUtf8String(std::wstring_view text, bool addBom = false);
inline std::string WideToUtf8(std::wstring_view text)
{
    return WideToUtf8String(text, false);
}

// UTF-8 -> UTF-16. Well-formed sequences decode to their characters (four-byte
// ones to surrogate pairs); each ill-formed part becomes U+FFFD and a sequence
// cut by the end of the input becomes one U+FFFD. Surrogates written as two
// three-byte sequences (as some Java-based producers do) are joined back into
// their character. Never reads past count bytes. A U+0000 ends the text.
std::wstring DecodeUtf8ToWide(const unsigned char* bytes, std::size_t count);
inline std::wstring GetWideFromUtf8(const unsigned char* bytes, std::size_t count)
{
    return DecodeUtf8ToWide(bytes, count);
}
std::wstring Utf8ToWide(std::string_view bytes);
// Bytes as wide text: decoded as UTF-8 (as DecodeUtf8ToWide does) when utf8
// is set, else every byte widened to the character of the same number. A null
// pointer or a count below 1 gives empty text.
std::wstring GetUnicodeFromBytes(const unsigned char* bytes, long count, bool utf8);

// 8-bit text handed to the program by the system (command-line arguments).
// On Linux the system code page is UTF-8; invalid bytes become U+FFFD.
std::wstring GetWideFromSystemCodePage(std::string_view bytes);

// Reference-style conversions with result codes, for callers that need to
// know where and why a conversion stopped.
enum ConversionResult : int {
    conversionOK = 0,    // done
    sourceExhausted = 1, // the source ends inside a character
    targetExhausted = 2, // the target is full
    sourceIllegal = 3,   // the source holds an illegal sequence
};
enum ConversionFlags : int { strictConversion = 0, lenientConversion = 1 };

// On codes 1 to 3 *sourceStart is left at the character that was not
// converted and *targetStart after the last unit written.
ConversionResult ConvertUtf16ToUtf8(const wchar_t** sourceStart, const wchar_t* sourceEnd,
                                    unsigned char** targetStart, unsigned char* targetEnd,
                                    ConversionFlags flags);
ConversionResult ConvertUtf8ToUtf16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                                    wchar_t** targetStart, wchar_t* targetEnd, ConversionFlags flags);
// True when the length bytes at source (length 1 to 4) are one well-formed
// UTF-8 sequence. Reads exactly length bytes.
bool IsLegalUtf8(const unsigned char* source, int length);

// Where escaped text goes. A reader normalises TAB, LF and CR in attribute
// values to blanks and CR in content to LF, so those are written as character
// references where they would otherwise change.
enum class XmlEscapeContext {
    Text,      // element content: CR becomes &#13;
    Attribute, // attribute values: TAB, LF and CR become &#9; &#10; &#13;
};

// Text fit for XML content or an attribute value: units XML does not allow
// are dropped (drop set) or become blanks (drop clear); a surrogate pair is
// kept whole, a surrogate without its partner counts as one unit not allowed;
// then & < > become entity references, " too in an attribute value, and TAB,
// LF and CR as the context needs. This is the one escaper of XML text; every
// writer goes through it. Without a context the attribute form is written,
// which is right in content as well.
std::wstring EscapeXmlText(std::wstring_view text, bool drop = false);
std::wstring EscapeXmlText(std::wstring_view text, XmlEscapeContext context, bool drop = false);

} // namespace NSCommon

namespace XmlUtils {
// Decimal reading as the C runtime does it (leading blanks, sign, digits up to
// the first other character); empty text or no digits give 0; saturates at
// the 32-bit limits.
int32_t GetInteger(std::wstring_view text);
} // namespace XmlUtils
