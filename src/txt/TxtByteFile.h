#pragma once
// Text files of the plain-text converter, read into lines and written from
// lines in every encoding of CodePageTable.
//
// Reading: a byte-order mark selects its encoding whatever the code asks
// (UTF-32 marks are tested before UTF-16 ones, since FF FE 00 00 starts
// both); without one the encoding code does. The lines are those of the
// whole file decoded and then split at U+000D, U+000A and U+000D U+000A, so
// that 16- and 32-bit text and multi-byte code pages are never cut inside a
// character (CTextLineReader gets them a block at a time). A final
// line break opens no further line; an empty file is one empty line. Each
// line comes out fit for XML text: U+0000, U+0008 and the other characters
// XML 1.0 does not allow are removed (the tab stays), and ill-formed input
// has already become U+FFFD.
//
// Writing: the mark of the Unicode rows (none for the locale's character
// set or for the 8-bit rows), then every line followed by CR LF in the
// encoding of the row. U+0000 is left out. The file appears whole or not at
// all: it is written under a temporary name beside the destination and
// renamed at the end.
#include "common/File.h"
#include "common/Status.h"
#include "common/UnicodeConverter.h"
#include "common/WideString.h"
#include "txt/CodePageTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TxtXml {

// Failures are statuses: UnknownEncoding (the encoding code selects no
// row), NotFound (no path), CannotRead (missing, not a regular file, or
// unreadable), TooLarge (above the 2 GiB limit of whole-file reading),
// Unsupported (the code-page converter could not run) and CannotWrite (the
// file could not be created, written or renamed). The file's statuses name
// its path; those of bytes in memory name nothing.
using NSCommon::Status;
using NSCommon::StatusCode;

enum class TextMark { None, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// The byte-order mark at the start of bytes; its length goes to *length.
TextMark DetectTextMark(std::string_view bytes, std::size_t* length = nullptr);
// The table row that a mark stands for; -1 for none.
int RowOfTextMark(TextMark mark);
// The mark bytes written for a row (empty for rows without one).
std::string_view TextMarkBytesOfRow(int row);

// Decodes bytes without a mark as the given row; ill-formed input becomes
// U+FFFD. A 16- or 32-bit unit cut by the end of the file is dropped.
Status DecodeTextBytes(std::string_view bytes, int row, std::wstring& text);
// The whole content of a text file: its mark, else the encoding code.
Status DecodeTextFile(std::string_view bytes, int encodingCode, std::wstring& text);
// Lines of decoded text, by the break rules above (nothing removed).
std::vector<std::wstring> SplitTextLines(std::wstring_view text);
// Removes what XML 1.0 text cannot hold, U+0008 too; a surrogate without
// its partner becomes U+FFFD; the tab stays.
void MakeLineXmlSafe(std::wstring& line);
// The length of the well-formed UTF-8 sequence at bytes[at] (1 for a byte
// below 0x80); 0 when the bytes there are ill-formed.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);
// True when the sequence at bytes[at] is U+FFFE or U+FFFF, which XML text
// cannot hold.
inline bool IsUtf8NonCharacter(std::string_view bytes, std::size_t at)
{
    return bytes.substr(at, 2) == "\xEF\xBF" && at + 2 < bytes.size() &&
           static_cast<unsigned char>(bytes[at + 2]) >= 0xBE;
}
// MakeLineXmlSafe for a line of UTF-8 bytes: safe is the line without the
// control characters (the tab stays), U+FFFE and U+FFFF, either the line
// itself or held in scratch. False when the bytes are not well-formed UTF-8
// (ill-formed bytes are the decoder's to replace).
bool MakeUtf8LineXmlSafe(std::string_view line, std::string& scratch, std::string_view& safe);
// The bytes of a whole text file: mark (when the encoding wants one) and
// every line followed by CR LF.
Status EncodeTextLines(const std::vector<std::wstring>& lines, const TxtEncoding& encoding,
                       std::string& bytes);

// Lines encoded as they come, each followed by CR LF, and handed to a sink a
// chunk at a time; the bytes equal those of EncodeTextLines on all the
// lines at once. Chunks end after a line break, where every encoder of the
// table is in its initial state.
class CLineEncoder
{
public:
    // Receives each chunk of bytes; false fails the encoding (CannotWrite).
    using Sink = std::function<bool(std::string_view bytes)>;

    // Hands the mark (when the encoding wants one) to sink.
    Status Start(const TxtEncoding& encoding, Sink sink);
    Status Add(std::wstring_view line);
    // Hands what is left to the sink.
    Status Finish();

private:
    Status Flush();

    Sink m_sink;
    const CodePageRow* m_row = nullptr;
    NSUnicodeConverter::CUnicodeConverter m_converter;
    std::wstring m_chunk;
};

// A text file made a line at a time, with the bytes WriteTextFileLines
// writes for the same lines. Each line is encoded as it comes, so what is
// held in memory is the file's bytes, not the wide lines; they are written
// in one pass by Commit. Nothing appears at the path before Commit, and a
// writer given up before it leaves nothing.
class CTextLineWriter
{
public:
    // Creates the fresh file; fails with NotFound (no path),
    // UnknownEncoding or CannotWrite.
    Status Open(const std::wstring& path, int encodingCode);
    Status Add(std::wstring_view line);
    Status Commit();
    std::size_t GetLineCount() const { return m_lineCount; }

private:
    std::string m_where;
    NSCommon::CAtomicFile m_file;
    CLineEncoder m_encoder;
    std::string m_bytes;
    std::size_t m_lineCount = 0;
};

// A text file read a block at a time, so that neither its bytes nor its
// decoded text are ever held whole: Open settles the encoding from the
// first bytes, ForEachLine reads and decodes blocks that end after a line
// feed and hands over their lines. The lines are those of SplitTextLines on
// the whole decoded text, each made fit by MakeLineXmlSafe. Encodings that
// carry a state from one line to the next (UTF-7) and text without line
// feeds are decoded as one block. A line is held whole however long it is.
class CTextLineReader
{
public:
    // Bytes read at once, and decoded at once up to the next line feed.
    static constexpr std::size_t kDefaultBlockBytes = std::size_t(1) << 18;

    explicit CTextLineReader(std::size_t blockBytes = kDefaultBlockBytes)
        : m_blockBytes(blockBytes > 0 ? blockBytes : 1)
    {
    }

    Status Open(const std::wstring& path, int encodingCode);
    // Bytes in memory instead of a file (nothing is named in failures).
    Status OpenBytes(std::string_view bytes, int encodingCode);
    // Calls onLine(line) for each line in file order; the first failure,
    // of reading, of decoding or of onLine, ends the reading and is
    // returned. The line may be taken (moved from).
    template <class OnLine> Status ForEachLine(OnLine&& onLine);
    // The same lines as UTF-8: onLine(std::string_view) gets each line
    // well-formed and made fit as ForEachLine makes it. Text read as UTF-8
    // is split as it stands and only a line with ill-formed bytes is
    // decoded; other encodings go through ForEachLine.
    template <class OnLine> Status ForEachUtf8Line(OnLine&& onLine);

    std::size_t GetLineCount() const { return m_lineCount; }
    // The size of the source when it was opened.
    std::size_t GetByteCount() const { return m_size; }
    // The part of the source handed over so far, from 0 to 1.
    double Fraction() const
    {
        const uint64_t done = m_read - Held().size();
        return m_size == 0 || done >= m_size ? 1.0 : static_cast<double>(done) / static_cast<double>(m_size);
    }

private:
    // One line of text read as UTF-8, made fit, to onLine.
    template <class OnLine> Status Utf8LineTo(std::string_view line, OnLine& onLine);

    // The next block of decoded text; false when none is left.
    bool NextBlock(std::wstring& text, Status& status);
    Status Start(int encodingCode);
    // Appends the next block of the source to the held bytes; false at the
    // end of the source or when reading failed (m_readStatus).
    bool ReadMore();
    // The bytes read and not yet handed over.
    std::string_view Held() const { return std::string_view(m_held).substr(m_heldStart); }
    void Consume(std::size_t count) { m_heldStart += count; }

    std::size_t m_blockBytes;
    NSCommon::CBinaryFile m_file;
    std::string m_memory; // the source of OpenBytes
    std::size_t m_size = 0;
    uint64_t m_read = 0; // bytes of the source read so far
    Status m_readStatus;
    std::string m_held;
    std::size_t m_heldStart = 0;
    int m_row = -1;
    std::size_t m_lineCount = 0;
    std::string m_scratch;   // a line made fit when it had to change
    std::wstring m_decoded;  // a line with ill-formed bytes, decoded
    std::string m_reencoded; // that line made fit, as UTF-8
};

// A text file of the converter: its path, and the number of lines that the
// last reading or writing handled.
class CTxtByteFile
{
public:
    explicit CTxtByteFile(std::wstring path) : m_path(std::move(path)) {}

    const std::wstring& GetPath() const { return m_path; }
    std::size_t GetLineCount() const { return m_lineCount; }

    // Replaces lines with the lines of the file; on failure lines is empty.
    Status ReadLines(int encodingCode, std::vector<std::wstring>& lines);
    // Creates or replaces the file; on failure the destination is untouched.
    Status WriteLines(const std::vector<std::wstring>& lines, int encodingCode);

private:
    // The path as failures name it.
    std::string Where() const;

    std::wstring m_path;
    std::size_t m_lineCount = 0;
};

template <class OnLine> Status CTextLineReader::ForEachLine(OnLine&& onLine)
{
    m_lineCount = 0;
    std::wstring text;
    std::wstring line;
    Status status;
    bool lastWasBreak = false;
    while (NextBlock(text, status)) {
        // Every block but the last ends with a line feed, so no line and no
        // CR LF pair is cut by a block's end.
        std::size_t start = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            const wchar_t unit = text[i];
            if (unit != L'\r' && unit != L'\n') {
                ++i;
                continue;
            }
            line.assign(text, start, i - start);
            MakeLineXmlSafe(line);
            ++m_lineCount;
            if (Status result = onLine(line); !result.ok())
                return result;
            i += (unit == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ? 2 : 1;
            start = i;
        }
        lastWasBreak = start == text.size();
        if (!lastWasBreak) {
            line.assign(text, start, std::wstring::npos);
            break; // only the last block has text after its last break
        }
    }
    if (!status.ok())
        return status;
    // The text after the last break is a line unless it is empty and a break
    // came before it: a final break ends its line and opens none.
    if (!lastWasBreak || m_lineCount == 0) {
        if (lastWasBreak)
            line.clear();
        MakeLineXmlSafe(line);
        ++m_lineCount;
        return onLine(line);
    }
    return Status();
}

template <class OnLine> Status CTextLineReader::Utf8LineTo(std::string_view line, OnLine& onLine)
{
    ++m_lineCount;
    std::string_view safe;
    if (MakeUtf8LineXmlSafe(line, m_scratch, safe))
        return onLine(safe);
    // Decoded on its own, the line gives what the whole text decoded gives
    // for it: no ill-formed sequence reaches past a line break.
    if (Status decoded = DecodeTextBytes(line, m_row, m_decoded); !decoded.ok())
        return decoded;
    MakeLineXmlSafe(m_decoded);
    m_reencoded.clear();
    NSCommon::AppendWideAsUtf8(m_decoded.data(), m_decoded.size(), m_reencoded);
    return onLine(std::string_view(m_reencoded));
}

template <class OnLine> Status CTextLineReader::ForEachUtf8Line(OnLine&& onLine)
{
    if (m_row != kRowUtf8) {
        std::string bytes;
        return ForEachLine([&](const std::wstring& line) {
            bytes.clear();
            NSCommon::AppendWideAsUtf8(line.data(), line.size(), bytes);
            return onLine(std::string_view(bytes));
        });
    }
    m_lineCount = 0;
    // Held bytes before scanned hold no break.
    std::size_t scanned = 0;
    for (;;) {
        const std::string_view held = Held();
        std::size_t i = scanned;
        while (i < held.size() && held[i] != '\r' && held[i] != '\n')
            ++i;
        // A line cut by the end of the held bytes, or a CR that may start a
        // CR LF pair, waits for the next block.
        if (i + (i < held.size() && held[i] == '\r' ? 1 : 0) >= held.size()) {
            scanned = i;
            if (ReadMore())
                continue;
            if (!m_readStatus.ok())
                return m_readStatus;
            if (i == held.size())
                break;
        }
        if (Status result = Utf8LineTo(held.substr(0, i), onLine); !result.ok())
            return result;
        Consume(held[i] == '\r' && i + 1 < held.size() && held[i + 1] == '\n' ? i + 2 : i + 1);
        scanned = 0;
    }
    // As in ForEachLine: a final break ends its line and opens none.
    const std::string_view rest = Held();
    if (!rest.empty() || m_lineCount == 0) {
        Consume(rest.size());
        return Utf8LineTo(rest, onLine);
    }
    return Status();
}

// The reading and writing that the DOCX directions call.
Status ReadTextFileLines(const std::wstring& path, int encodingCode, std::vector<std::wstring>& lines);
Status WriteTextFileLines(const std::wstring& path, const std::vector<std::wstring>& lines, int encodingCode);

} // namespace TxtXml
