#include "txt/TxtByteFile.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"
#include "common/UnicodeConverter.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TxtXml {
namespace {

// Wide text handed to the encoder at once while writing; the chunks end
// after a line break, where every encoder of the table is in its initial
// state, so the bytes equal those of a single call.
constexpr std::size_t kEncodeChunkUnits = 1 << 16;

// Bytes read past a source's size, to find out whether it grew.
constexpr uint64_t kGrowthProbeBytes = 4096;

int UnitWidthOfRow(int row)
{
    switch (row) {
    case kRowUtf16Le:
    case kRowUtf16Be:
        return 2;
    case kRowUtf32Le:
    case kRowUtf32Be:
        return 4;
    default:
        return 1;
    }
}

bool IsXmlChar(uint32_t u)
{
    return u == 0x09 || u == 0x0A || u == 0x0D || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
}

Status ReadFailure(NSCommon::FileError error, std::string where)
{
    switch (error) {
    case NSCommon::FileError::NotFound:
        return Status(StatusCode::NotFound, std::move(where));
    case NSCommon::FileError::TooLarge:
        return Status(StatusCode::TooLarge, std::move(where), "larger than 2 GiB");
    default:
        return Status(StatusCode::CannotRead, std::move(where), NSCommon::FileErrorText(error));
    }
}

} // namespace

TextMark DetectTextMark(std::string_view bytes, std::size_t* length)
{
    struct MarkRow
    {
        std::string_view bytes;
        TextMark mark;
    };
    static constexpr MarkRow kMarks[] = {
        {std::string_view("\xFF\xFE\x00\x00", 4), TextMark::Utf32Le},
        {std::string_view("\x00\x00\xFE\xFF", 4), TextMark::Utf32Be},
        {"\xEF\xBB\xBF", TextMark::Utf8},
        {"\xFF\xFE", TextMark::Utf16Le},
        {"\xFE\xFF", TextMark::Utf16Be},
    };
    for (const auto& row : kMarks) {
        if (bytes.substr(0, row.bytes.size()) == row.bytes) {
            if (length)
                *length = row.bytes.size();
            return row.mark;
        }
    }
    if (length)
        *length = 0;
    return TextMark::None;
}

int RowOfTextMark(TextMark mark)
{
    switch (mark) {
    case TextMark::Utf8:
        return kRowUtf8;
    case TextMark::Utf16Le:
        return kRowUtf16Le;
    case TextMark::Utf16Be:
        return kRowUtf16Be;
    case TextMark::Utf32Le:
        return kRowUtf32Le;
    case TextMark::Utf32Be:
        return kRowUtf32Be;
    case TextMark::None:
        break;
    }
    return -1;
}

std::string_view TextMarkBytesOfRow(int row)
{
    switch (row) {
    case kRowUtf8:
        return "\xEF\xBB\xBF";
    case kRowUtf16Le:
        return "\xFF\xFE";
    case kRowUtf16Be:
        return "\xFE\xFF";
    case kRowUtf32Le:
        return std::string_view("\xFF\xFE\x00\x00", 4);
    case kRowUtf32Be:
        return std::string_view("\x00\x00\xFE\xFF", 4);
    default:
        return {};
    }
}

Status DecodeTextBytes(std::string_view bytes, int row, std::wstring& text)
{
    text.clear();
    if (row < 0 || row >= kCodePageTableSize)
        return Status(StatusCode::UnknownEncoding);
    const int width = UnitWidthOfRow(row);
    bytes.remove_suffix(bytes.size() % width);
    NSUnicodeConverter::CUnicodeConverter converter;
    text = converter.toUnicode(bytes, CodePageTable[row].name);
    return converter.IsOk() ? Status()
                            : Status(StatusCode::Unsupported, {}, "the code-page converter could not run");
}

Status DecodeTextFile(std::string_view bytes, int encodingCode, std::wstring& text)
{
    text.clear();
    std::size_t markLength = 0;
    const int markRow = RowOfTextMark(DetectTextMark(bytes, &markLength));
    // A code that selects nothing fails even when a mark would decide: the
    // caller asked for something this converter does not have.
    const auto encoding = ResolveEncodingCode(encodingCode);
    if (!encoding)
        return Status(StatusCode::UnknownEncoding);
    return DecodeTextBytes(bytes.substr(markLength), markRow >= 0 ? markRow : encoding->row, text);
}

std::vector<std::wstring> SplitTextLines(std::wstring_view text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const wchar_t unit = text[i];
        if (unit != L'\r' && unit != L'\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (unit == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ? 2 : 1;
        start = i;
    }
    // The text after the last break is a line unless it is empty and a break
    // came before it: a final break ends its line and opens none.
    if (start < text.size() || lines.empty())
        lines.emplace_back(text.substr(start));
    return lines;
}

void MakeLineXmlSafe(std::wstring& line)
{
    std::size_t out = 0;
    const std::size_t size = line.size();
    for (std::size_t i = 0; i < size; ++i) {
        const uint32_t u = static_cast<uint32_t>(line[i]);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < size && line[i + 1] >= 0xDC00 && line[i + 1] <= 0xDFFF) {
            line[out++] = line[i];
            line[out++] = line[++i];
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            line[out++] = L'\xFFFD';
        } else if (IsXmlChar(u) && u != 0x0A && u != 0x0D) {
            line[out++] = line[i];
        }
        // Control characters, U+FFFE, U+FFFF and wider units are dropped.
    }
    line.resize(out);
}

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length > bytes.size() - at ||
        !NSCommon::IsLegalUtf8(reinterpret_cast<const unsigned char*>(bytes.data() + at),
                               static_cast<int>(length)))
        return 0;
    return length;
}

bool MakeUtf8LineXmlSafe(std::string_view line, std::string& scratch, std::string_view& safe)
{
    const std::size_t n = line.size();
    std::size_t kept = 0; // bytes before this are in scratch when changed is set
    bool changed = false;
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0x20 && lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(line, i);
        if (length == 0)
            return false;
        const bool drop = length == 1 ? lead != '\t' : IsUtf8NonCharacter(line, i);
        if (drop) {
            if (!changed)
                scratch.clear();
            scratch.append(line.data() + kept, i - kept);
            changed = true;
            kept = i + length;
        }
        i += length;
    }
    if (!changed) {
        safe = line;
        return true;
    }
    scratch.append(line.data() + kept, n - kept);
    safe = scratch;
    return true;
}

Status EncodeTextLines(const std::vector<std::wstring>& lines, const TxtEncoding& encoding,
                       std::string& bytes)
{
    bytes.clear();
    CLineEncoder encoder;
    Status result = encoder.Start(encoding, [&](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    });
    for (std::size_t i = 0; i < lines.size() && result.ok(); ++i)
        result = encoder.Add(lines[i]);
    if (result.ok())
        result = encoder.Finish();
    if (!result.ok())
        bytes.clear();
    return result;
}

Status CLineEncoder::Start(const TxtEncoding& encoding, Sink sink)
{
    m_sink = std::move(sink);
    m_row = nullptr;
    m_chunk.clear();
    if (encoding.row < 0 || encoding.row >= kCodePageTableSize)
        return Status(StatusCode::UnknownEncoding);
    const CodePageRow& row = CodePageTable[encoding.row];
    m_row = &row;
    if (encoding.byteOrderMark) {
        const std::string_view mark = TextMarkBytesOfRow(row.index);
        if (!mark.empty() && !m_sink(mark))
            return Status(StatusCode::CannotWrite);
    }
    return Status();
}

Status CLineEncoder::Add(std::wstring_view line)
{
    if (m_row == nullptr)
        return Status(StatusCode::UnknownEncoding);
    // U+0000 is left out.
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t zero = std::min(line.find(L'\0', start), line.size());
        m_chunk.append(line.data() + start, zero - start);
        start = zero + 1;
    }
    m_chunk.append(L"\r\n");
    return m_chunk.size() >= kEncodeChunkUnits ? Flush() : Status();
}

Status CLineEncoder::Finish()
{
    if (m_row == nullptr)
        return Status(StatusCode::UnknownEncoding);
    return Flush();
}

Status CLineEncoder::Flush()
{
    if (m_chunk.empty())
        return Status();
    const std::string bytes = m_converter.fromUnicode(m_chunk, m_row->name);
    if (!m_converter.IsOk())
        return Status(StatusCode::Unsupported, {}, "the code-page converter could not run");
    m_chunk.clear();
    return m_sink(bytes) ? Status() : Status(StatusCode::CannotWrite);
}

Status CTextLineWriter::Open(const std::wstring& path, int encodingCode)
{
    m_lineCount = 0;
    m_where = NSCommon::ToNativePath(path);
    if (path.empty())
        return Status(StatusCode::NotFound, {}, "no file was given");
    const auto encoding = ResolveEncodingCode(encodingCode);
    if (!encoding)
        return Status(StatusCode::UnknownEncoding, m_where, "code " + std::to_string(encodingCode));
    if (!m_file.Create(path))
        return Status(StatusCode::CannotWrite, m_where);
    m_bytes.clear();
    Status started = m_encoder.Start(*encoding, [this](std::string_view chunk) {
        m_bytes.append(chunk);
        return true;
    });
    return started.ok() ? started : started.In(m_where);
}

Status CTextLineWriter::Add(std::wstring_view line)
{
    Status added = m_encoder.Add(line);
    if (!added.ok())
        return added.In(m_where);
    ++m_lineCount;
    return added;
}

Status CTextLineWriter::Commit()
{
    if (Status finished = m_encoder.Finish(); !finished.ok())
        return finished.In(m_where);
    if (!m_file.Write(m_bytes.data(), m_bytes.size()) || !m_file.Commit())
        return Status(StatusCode::CannotWrite, m_where);
    return Status();
}

Status CTextLineReader::Open(const std::wstring& path, int encodingCode)
{
    m_memory.clear();
    m_row = -1;
    const std::string where = NSCommon::ToNativePath(path);
    if (path.empty())
        return Status(StatusCode::NotFound, {}, "no file was given");
    if (!ResolveEncodingCode(encodingCode))
        return Status(StatusCode::UnknownEncoding, where, "code " + std::to_string(encodingCode));
    if (!m_file.OpenFile(path))
        return ReadFailure(m_file.GetLastError(), where);
    if (static_cast<uint64_t>(m_file.GetFileSize()) > NSCommon::kMaxWholeFileSize)
        return ReadFailure(NSCommon::FileError::TooLarge, where);
    m_size = static_cast<std::size_t>(m_file.GetFileSize());
    const Status started = Start(encodingCode);
    return started.ok() ? started : Status(started).In(where);
}

Status CTextLineReader::OpenBytes(std::string_view bytes, int encodingCode)
{
    m_file.CloseFile();
    m_memory.assign(bytes);
    m_size = m_memory.size();
    return Start(encodingCode);
}

Status CTextLineReader::Start(int encodingCode)
{
    m_row = -1;
    m_lineCount = 0;
    m_read = 0;
    m_readStatus = Status();
    m_held.clear();
    m_heldStart = 0;
    const auto encoding = ResolveEncodingCode(encodingCode);
    if (!encoding)
        return Status(StatusCode::UnknownEncoding);
    // A byte-order mark decides whatever the code asks; the longest is
    // four bytes.
    while (m_held.size() < 4 && ReadMore()) {
    }
    if (!m_readStatus.ok())
        return m_readStatus;
    std::size_t markLength = 0;
    const int markRow = RowOfTextMark(DetectTextMark(Held(), &markLength));
    Consume(markLength);
    m_row = markRow >= 0 ? markRow : encoding->row;
    return Status();
}

bool CTextLineReader::ReadMore()
{
    if (!m_readStatus.ok())
        return false;
    // What was handed over is dropped first, so that only a line cut by
    // the block's end is carried.
    m_held.erase(0, m_heldStart);
    m_heldStart = 0;
    // No more than the source's size asks for, so that a small file takes
    // a small buffer; past that size, a small read tells whether it grew.
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<uint64_t>(m_blockBytes, m_read < m_size ? m_size - m_read : kGrowthProbeBytes));
    const std::size_t kept = m_held.size();
    m_held.resize(kept + wanted);
    std::size_t got = 0;
    if (m_file.IsOpen()) {
        if (!m_file.ReadFile(m_held.data() + kept, wanted, &got))
            m_readStatus = ReadFailure(m_file.GetLastError(), {});
    } else if (m_read < m_memory.size()) {
        got = m_memory.copy(m_held.data() + kept, wanted, static_cast<std::size_t>(m_read));
    }
    m_held.resize(kept + got);
    m_read += got;
    // The file may have grown since it was opened.
    if (m_read > NSCommon::kMaxWholeFileSize)
        m_readStatus = ReadFailure(NSCommon::FileError::TooLarge, {});
    return got > 0 && m_readStatus.ok();
}

bool CTextLineReader::NextBlock(std::wstring& text, Status& status)
{
    text.clear();
    if (m_row < 0)
        return false;
    const std::size_t width = static_cast<std::size_t>(UnitWidthOfRow(m_row));
    const bool bigEndian = m_row == kRowUtf16Be || m_row == kRowUtf32Be;
    const std::size_t feedByte = bigEndian ? width - 1 : 0;
    // The block ends after the first line-feed unit at or after the block
    // size; a unit is width bytes counted from the start of the text, where
    // the held bytes start too.
    std::size_t end = std::string_view::npos;
    std::size_t at = m_blockBytes / width * width;
    while (end == std::string_view::npos) {
        const std::string_view held = Held();
        for (; m_row != kRowUtf7 && at + width <= held.size(); at += width) {
            bool lineFeed = true;
            for (std::size_t b = 0; b < width && lineFeed; ++b)
                lineFeed = held[at + b] == (b == feedByte ? '\n' : '\0');
            if (lineFeed) {
                end = at + width;
                break;
            }
        }
        if (end == std::string_view::npos && !ReadMore())
            break;
    }
    status = m_readStatus;
    const std::string_view held = Held();
    if (!status.ok() || held.empty())
        return false;
    end = std::min(end, held.size());
    status = DecodeTextBytes(held.substr(0, end), m_row, text);
    Consume(end);
    return status.ok();
}

std::string CTxtByteFile::Where() const
{
    return NSCommon::ToNativePath(m_path);
}

Status CTxtByteFile::ReadLines(int encodingCode, std::vector<std::wstring>& lines)
{
    lines.clear();
    m_lineCount = 0;
    if (m_path.empty())
        return Status(StatusCode::NotFound, {}, "no file was given");
    CTextLineReader reader;
    if (Status opened = reader.Open(m_path, encodingCode); !opened.ok())
        return opened;
    const Status read = reader.ForEachLine([&lines](std::wstring& line) {
        lines.push_back(std::move(line));
        return Status();
    });
    if (!read.ok()) {
        lines.clear();
        return Status(read).In(Where());
    }
    m_lineCount = lines.size();
    return Status();
}

Status CTxtByteFile::WriteLines(const std::vector<std::wstring>& lines, int encodingCode)
{
    m_lineCount = 0;
    CTextLineWriter writer;
    if (Status opened = writer.Open(m_path, encodingCode); !opened.ok())
        return opened;
    for (const std::wstring& line : lines)
        if (Status added = writer.Add(line); !added.ok())
            return added;
    if (Status committed = writer.Commit(); !committed.ok())
        return committed;
    m_lineCount = lines.size();
    return Status();
}

Status ReadTextFileLines(const std::wstring& path, int encodingCode, std::vector<std::wstring>& lines)
{
    CTxtByteFile file(path);
    return file.ReadLines(encodingCode, lines);
}

Status WriteTextFileLines(const std::wstring& path, const std::vector<std::wstring>& lines, int encodingCode)
{
    CTxtByteFile file(path);
    return file.WriteLines(lines, encodingCode);
}

} // namespace TxtXml
