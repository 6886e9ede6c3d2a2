// Fuzz entry of the UTF-8 and UTF-16 conversions: any bytes decode without a
// read past the input, the result is well-formed UTF-16, and encoding it gives
// UTF-8 that decodes back to the same text.
#include "common/WideString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

bool IsWellFormedUtf16(const std::wstring& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto u = static_cast<uint32_t>(text[i]);
        if (u > 0xFFFF)
            return false;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= text.size() || static_cast<uint32_t>(text[i + 1]) < 0xDC00 ||
                static_cast<uint32_t>(text[i + 1]) > 0xDFFF)
                return false;
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    const std::wstring text = NSCommon::DecodeUtf8ToWide(bytes.get(), size);
    if (!IsWellFormedUtf16(text))
        std::abort();
    const std::string utf8 = NSCommon::WideToUtf8(text);
    if (NSCommon::Utf8ToWide(utf8) != text)
        std::abort();

    // The reference conversion either agrees on well-formed input or stops.
    std::vector<wchar_t> target(size + 1);
    const unsigned char* source = bytes.get();
    wchar_t* out = target.data();
    const auto result = NSCommon::ConvertUtf8ToUtf16(
        &source, bytes.get() + size, &out, target.data() + target.size(), NSCommon::strictConversion);
    if (result == NSCommon::conversionOK && (size == 0 || std::memchr(data, 0, size) == nullptr) &&
        std::wstring(target.data(), static_cast<std::size_t>(out - target.data())) != text)
        std::abort();

    const std::wstring escaped = NSCommon::EscapeXmlText(text, true);
    if (!IsWellFormedUtf16(escaped))
        std::abort();
    return 0;
}
