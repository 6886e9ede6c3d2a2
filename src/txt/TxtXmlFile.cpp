#include "txt/TxtXmlFile.h"

#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunProperty.h"
#include "txt/CodePageTable.h"
#include "txt/DocxToText.h"
#include "txt/TxtByteFile.h"

#include <vector>

namespace TxtXml {
namespace {

constexpr int32_t kProgressRead = 100000;
constexpr int32_t kProgressBuilt = 900000;
constexpr int32_t kProgressParagraphs = 800000;

const wchar_t kTextFont[] = L"Courier New";

ComplexTypes::Word::CFonts TextFonts()
{
    ComplexTypes::Word::CFonts fonts;
    fonts.m_sAscii = std::wstring(kTextFont);
    fonts.m_sHAnsi = std::wstring(kTextFont);
    fonts.m_sCs = std::wstring(kTextFont);
    return fonts;
}

constexpr char kMainDocumentPart[] = "word/document.xml";

// Paragraph markup collected before it goes to the part file; the
// deflater takes it in smaller steps anyway.
constexpr std::size_t kWriteBlockBytes = 1 << 18;

template <class Element> std::string Written(const Element& element)
{
    XmlUtils::CXmlSink out;
    element.WriteXml(out);
    return out.Release();
}

// before: the text up to the last occurrence of the mark; after: the rest.
void SplitAtLast(const std::string& text, std::string_view mark, std::string& before, std::string& after)
{
    const std::size_t at = text.rfind(mark);
    before = text.substr(0, at);
    after = at == std::string::npos ? std::string() : text.substr(at);
}

// Well-formed UTF-8 text escaped as out.WriteEscaped escapes it decoded,
// without a detour through wide text: the bytes that need escaping go
// through that escaper one unit each, the rest is copied in runs. Ill-formed
// text writes nothing and gives false.
bool WriteEscapedUtf8(XmlUtils::CXmlSink& out, std::string_view text)
{
    const std::size_t start = out.size();
    const std::size_t n = text.size();
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x20 && lead < 0x80 && lead != '&' && lead != '<' && lead != '>' && lead != '"') {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out.Truncate(start);
            return false;
        }
        if (length > 1 && !IsUtf8NonCharacter(text, i)) {
            i += length;
            continue;
        }
        // Markup characters, controls, U+FFFE and U+FFFF: the escaper decides.
        const wchar_t unit =
            length == 1 ? static_cast<wchar_t>(lead) : static_cast<wchar_t>(0xFFFE + (text[i + 2] & 1));
        out.AppendUtf8(text.substr(runStart, i - runStart));
        out.WriteEscaped(std::wstring_view(&unit, 1));
        i += length;
        runStart = i;
    }
    out.AppendUtf8(text.substr(runStart));
    return true;
}

} // namespace

CTxtParagraphBuilder::CTxtParagraphBuilder()
{
    // Built once through the property model; every paragraph and text run
    // carries a copy of the same properties.
    OOX::Logic::CRunProperty runProperties;
    runProperties.m_oRFonts = TextFonts();

    ComplexTypes::Word::CSpacing spacing;
    spacing.m_oAfter = L"0";
    spacing.m_oLine = L"240";
    spacing.m_oLineRule = L"auto";
    OOX::Logic::CParagraphProperty paragraphProperties;
    paragraphProperties.m_oSpacing = spacing;
    paragraphProperties.m_oRPr = runProperties;
    OOX::Logic::CParagraph paragraph;
    paragraph.m_oParagraphProperty = paragraphProperties;
    SplitAtLast(Written(paragraph), "</w:p>", m_paragraphStart, m_paragraphEnd);

    OOX::Logic::CRun textRun;
    textRun.m_oRunProperty = runProperties;
    textRun.AppendText(std::wstring(), true);
    SplitAtLast(Written(textRun), "</w:t>", m_textRunStart, m_textRunEnd);

    OOX::Logic::CRun tabRun;
    tabRun.AppendTab();
    m_tabRun = Written(tabRun);
}

void CTxtParagraphBuilder::WriteParagraph(XmlUtils::CXmlSink& out, std::wstring_view line) const
{
    out.AppendUtf8(m_paragraphStart);
    std::wstring joined; // a text with U+0008 in it, without them
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(L'\t', start);
        std::wstring_view text = line.substr(start, tab == std::wstring_view::npos ? tab : tab - start);
        if (text.find(L'\b') != std::wstring_view::npos) {
            joined.clear();
            for (const wchar_t c : text)
                if (c != L'\b')
                    joined += c;
            text = joined;
        }
        if (!text.empty()) {
            out.AppendUtf8(m_textRunStart);
            out.WriteEscaped(text);
            out.AppendUtf8(m_textRunEnd);
        }
        if (tab == std::wstring_view::npos)
            break;
        out.AppendUtf8(m_tabRun);
        start = tab + 1;
    }
    out.AppendUtf8(m_paragraphEnd);
}

void CTxtParagraphBuilder::WriteParagraph(XmlUtils::CXmlSink& out, std::string_view line) const
{
    out.AppendUtf8(m_paragraphStart);
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view text = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (!text.empty()) {
            out.AppendUtf8(m_textRunStart);
            if (!WriteEscapedUtf8(out, text))
                out.WriteEscaped(NSCommon::Utf8ToWide(text)); // not the reader's line: decoded
            out.AppendUtf8(m_textRunEnd);
        }
        if (tab == std::string_view::npos)
            break;
        out.AppendUtf8(m_tabRun);
        start = tab + 1;
    }
    out.AppendUtf8(m_paragraphEnd);
}

std::size_t CTxtParagraphBuilder::MaxBytesPerUnit() const
{
    constexpr std::size_t kLongestEscape = 8; // "&#xFFFD;" and shorter
    return m_paragraphStart.size() + m_paragraphEnd.size() + m_textRunStart.size() + m_textRunEnd.size() +
           m_tabRun.size() + kLongestEscape;
}

std::wstring CTxtParagraphBuilder::ParagraphXml(std::wstring_view line) const
{
    XmlUtils::CXmlSink out;
    WriteParagraph(out, line);
    return out.ToWide();
}

NSCommon::Status CTxtXmlFile::WriteDocxPackage(const std::wstring& folder,
                                               OOX::Word::CDocxPackageWriter& writer)
{
    if (!NSCommon::CreateDirectories(folder))
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::ToNativePath(folder),
                                "the folder cannot be made");
    if (!writer.WritePackage())
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, NSCommon::ToNativePath(folder),
                                "the package parts could not be written");
    return NSCommon::Status();
}

NSCommon::Status CTxtXmlFile::WriteMainDocument(CTextLineReader& source, const std::wstring& textPath,
                                                const OOX::Word::CDocxPackageWriter& writer,
                                                const std::function<bool(const std::string& bytes)>& write,
                                                const NSCommon::Status& cannotWrite)
{
    // The paragraphs go out a block at a time as the lines are decoded and
    // are never held whole.
    XmlUtils::CXmlSink out;
    out += writer.m_document.Head();
    auto flush = [&]() {
        const bool ok = write(out.Bytes());
        out.Truncate(0);
        return ok;
    };
    const CTxtParagraphBuilder builder;
    const NSCommon::Status lines = source.ForEachUtf8Line([&](std::string_view line) {
        builder.WriteParagraph(out, line);
        if (out.size() >= kWriteBlockBytes) {
            if (!flush())
                return cannotWrite;
            OnProgress(0, kProgressRead + static_cast<int32_t>(source.Fraction() * kProgressParagraphs));
        }
        return NSCommon::Status();
    });
    if (!lines.ok())
        return NSCommon::Status(lines).In(NSCommon::ToNativePath(textPath));
    out += writer.m_document.Tail();
    return flush() ? NSCommon::Status() : cannotWrite;
}

NSCommon::Status CTxtXmlFile::StartPackage(const std::wstring& textPath, const std::wstring& options,
                                           CTextLineReader& source, OOX::Word::CDocxPackageWriter& writer)
{
    const int encoding = ReadTxtOptionsEncoding(options);
    OnProgress(0, kProgressStart);
    // The source is opened first: a file that cannot be read or an encoding
    // that names no table row leaves nothing behind.
    if (NSCommon::Status read = source.Open(textPath, encoding); !read.ok())
        return read;
    OnProgress(0, kProgressRead);
    return WriteDocxPackage(writer.GetFolder(), writer);
}

NSCommon::Status CTxtXmlFile::TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                                        const std::wstring& options)
{
    CTextLineReader source;
    OOX::Word::CDocxPackageWriter writer(docxFolder);
    if (NSCommon::Status started = StartPackage(textPath, options, source, writer); !started.ok())
        return started;

    const NSCommon::Status cannotWrite(NSCommon::StatusCode::CannotWrite, kMainDocumentPart);
    NSCommon::CAtomicFile part;
    if (!part.Create(docxFolder + L"/word/document.xml"))
        return cannotWrite;
    const NSCommon::Status document = WriteMainDocument(
        source, textPath, writer,
        [&part](const std::string& bytes) { return part.Write(bytes.data(), bytes.size()); }, cannotWrite);
    if (!document.ok())
        return document;
    if (!part.Commit())
        return cannotWrite;
    OnProgress(0, kProgressBuilt);
    OnProgress(0, kProgressEnd);
    return NSCommon::Status();
}

NSCommon::Status CTxtXmlFile::TxtToDocxPackage(const std::wstring& textPath, const std::wstring& docxPath,
                                               const std::wstring& workFolder, const std::wstring& options,
                                               int level, int strategy)
{
    // The small parts are written as for an unpacked package; the main
    // document there is replaced by the streamed entry.
    CTextLineReader source;
    OOX::Word::CDocxPackageWriter writer(workFolder);
    if (NSCommon::Status started = StartPackage(textPath, options, source, writer); !started.ok())
        return started;

    const NSCommon::Status cannotWrite(NSCommon::StatusCode::CannotWrite, NSCommon::ToNativePath(docxPath),
                                       "the package could not be written");
    constexpr uint64_t kUtf8BytesPerUnit = 3;
    const uint64_t sizeBound =
        static_cast<uint64_t>(source.GetByteCount()) * CTxtParagraphBuilder().MaxBytesPerUnit() +
        (writer.m_document.Head().size() + writer.m_document.Tail().size()) * kUtf8BytesPerUnit;
    NSCommon::Status document;
    CArchiveHelper archive;
    const int packed = archive.PackFolderWithEntry(
        workFolder, docxPath, kMainDocumentPart, sizeBound,
        [&](CZipPackageWriter& entry) {
            document = WriteMainDocument(
                source, textPath, writer,
                [&entry](const std::string& bytes) { return entry.Write(bytes.data(), bytes.size()); },
                cannotWrite);
            return document.ok();
        },
        level, strategy);
    if (!document.ok())
        return document;
    if (packed != 0)
        return cannotWrite;
    OnProgress(0, kProgressBuilt);
    OnProgress(0, kProgressEnd);
    return NSCommon::Status();
}

NSCommon::Status CTxtXmlFile::DocxToTxt(const std::wstring& docxFolder, const std::wstring& textPath,
                                        const std::wstring& options)
{
    OnProgress(0, kProgressStart);
    const int encoding = ReadTxtOptionsEncoding(options);
    if (!ResolveEncodingCode(encoding))
        return NSCommon::Status(NSCommon::StatusCode::UnknownEncoding, NSCommon::ToNativePath(textPath),
                                "code " + std::to_string(encoding));
    CDocxTextReader reader;
    if (NSCommon::Status read = reader.ReadDocx(docxFolder); !read.ok())
        return read;
    OnProgress(0, kProgressRead);
    // The lines are encoded as they are made: the file's bytes are held, not
    // the wide lines, and written in one pass at the end.
    CTextLineWriter writer;
    if (NSCommon::Status opened = writer.Open(textPath, encoding); !opened.ok())
        return opened;
    NSCommon::Status written;
    const bool converted = reader.ConvertDocument(
        [&](std::wstring_view line) {
            written = writer.Add(line);
            return written.ok();
        },
        this);
    if (!written.ok())
        return written;
    if (!reader.BodyFailure().ok())
        return reader.BodyFailure();
    if (!converted)
        return NSCommon::Status(NSCommon::StatusCode::NotWellFormed, kMainDocumentPart);
    if (NSCommon::Status committed = writer.Commit(); !committed.ok())
        return committed;
    OnProgress(0, kProgressEnd);
    return NSCommon::Status();
}

} // namespace TxtXml
