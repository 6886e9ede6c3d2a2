#include "txt/TxtXmlFile.h"

#include "common/Directory.h"
#include "common/NativePath.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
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

} // namespace

CTxtParagraphBuilder::CTxtParagraphBuilder()
{
    // Built once through the property model; every paragraph and text run
    // carries a copy of the same properties.
    m_runProperties.m_oRFonts = TextFonts();

    ComplexTypes::Word::CSpacing spacing;
    spacing.m_oAfter = L"0";
    spacing.m_oLine = L"240";
    spacing.m_oLineRule = L"auto";
    m_paragraphProperties.m_oSpacing = spacing;
    m_paragraphProperties.m_oRPr = m_runProperties;
}

std::wstring CTxtParagraphBuilder::ParagraphXml(std::wstring_view line) const
{
    OOX::Logic::CParagraph paragraph;
    paragraph.m_oParagraphProperty = m_paragraphProperties;

    std::wstring text;
    auto flushText = [&]() {
        if (!text.empty())
            paragraph.AppendTextRun(text, &m_runProperties);
        text.clear();
    };
    for (const wchar_t c : line) {
        if (c == L'\b')
            continue;
        if (c == L'\t') {
            flushText();
            paragraph.AppendTabRun();
        } else {
            text += c;
        }
    }
    flushText();
    return paragraph.toXML();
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

NSCommon::Status CTxtXmlFile::TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                                        const std::wstring& options)
{
    const int encoding = ReadTxtOptionsEncoding(options);
    OnProgress(0, kProgressStart);
    // The source is read first: a file that cannot be read or an encoding
    // that names no table row leaves nothing behind.
    std::vector<std::wstring> lines;
    if (NSCommon::Status read = ReadTextFileLines(textPath, encoding, lines); !read.ok())
        return read;
    OnProgress(0, kProgressRead);

    OOX::Word::CDocxPackageWriter writer(docxFolder);
    if (NSCommon::Status written = WriteDocxPackage(docxFolder, writer); !written.ok())
        return written;

    const CTxtParagraphBuilder builder;
    const int32_t step =
        lines.empty() ? 0
                      : kProgressParagraphs /
                            static_cast<int32_t>(std::min<std::size_t>(lines.size(), kProgressParagraphs));
    const bool written = writer.m_document.WriteStreamed([&](const auto& append) {
        for (std::wstring& line : lines) {
            if (!append(builder.ParagraphXml(line)))
                return false;
            // Each line's memory goes as soon as its paragraph is written.
            std::wstring().swap(line);
            AddProgress(step);
        }
        return true;
    });
    if (!written)
        return NSCommon::Status(NSCommon::StatusCode::CannotWrite, kMainDocumentPart);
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
    std::vector<std::wstring> lines;
    if (!reader.ConvertDocument(lines, this))
        return NSCommon::Status(NSCommon::StatusCode::NotWellFormed, kMainDocumentPart);
    if (NSCommon::Status written = WriteTextFileLines(textPath, lines, encoding); !written.ok())
        return written;
    OnProgress(0, kProgressEnd);
    return NSCommon::Status();
}

} // namespace TxtXml
