// Fuzz entry of the plain-text reading: the first byte picks a row of the
// code-page table, the rest is a text file. Decoding and splitting never read
// past the input, every line is fit for XML text, and writing the lines in
// the same row and reading them back changes nothing; the streaming reader's
// UTF-8 lines, read in small blocks, equal the decoded lines.
#include "txt/TxtByteFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsXmlSafe(const std::wstring& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto u = static_cast<uint32_t>(line[i]);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= line.size() || (static_cast<uint32_t>(line[i + 1]) & 0xFC00) != 0xDC00)
                return false;
            ++i;
        } else if ((u < 0x20 && u != 0x09) || (u >= 0xDC00 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF ||
                   u > 0xFFFF) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int row = data[0] % TxtXml::kCodePageTableSize;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::wstring text;
    if (TxtXml::DecodeTextFile(bytes, row, text).code() != TxtXml::StatusCode::Ok)
        abort();
    std::vector<std::wstring> lines = TxtXml::SplitTextLines(text);
    if (lines.empty())
        abort();
    for (std::wstring& line : lines) {
        TxtXml::MakeLineXmlSafe(line);
        if (!IsXmlSafe(line))
            abort();
    }
    // The UTF-8 lines of the streaming reader are the same lines, read in
    // blocks of 1 to 5 bytes so that block ends fall everywhere.
    TxtXml::CTextLineReader reader(1 + data[0] / TxtXml::kCodePageTableSize);
    if (!reader.OpenBytes(bytes, row).ok())
        abort();
    std::size_t index = 0;
    const TxtXml::Status streamed = reader.ForEachUtf8Line([&](std::string_view line) {
        if (index >= lines.size() || line != NSCommon::WideToUtf8(lines[index++]))
            abort();
        return TxtXml::Status();
    });
    if (!streamed.ok() || index != lines.size())
        abort();
    // Only the Unicode rows hold every character; a mark in the input may
    // have chosen another Unicode row, which the writer does not follow.
    if (row != TxtXml::kRowUtf8 || TxtXml::DetectTextMark(bytes) != TxtXml::TextMark::None)
        return 0;
    std::string encoded;
    if (TxtXml::EncodeTextLines(lines, {row, true}, encoded).code() != TxtXml::StatusCode::Ok)
        abort();
    std::wstring again;
    if (TxtXml::DecodeTextFile(encoded, row, again).code() != TxtXml::StatusCode::Ok)
        abort();
    std::vector<std::wstring> back = TxtXml::SplitTextLines(again);
    for (std::wstring& line : back)
        TxtXml::MakeLineXmlSafe(line);
    if (back != lines)
        abort();
    return 0;
}
