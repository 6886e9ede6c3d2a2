#pragma once
// The plain-text converter: a text file into an unpacked DOCX package of one
// paragraph per line set in "Courier New", and the main document of an
// unpacked DOCX package into a text file, in the encodings of CodePageTable.
#include "common/Status.h"
#include "common/XmlWriter.h"
#include "ooxml/word/DocxPackageWriter.h"
#include "txt/TxtByteFile.h"
#include "txt/TxtXmlEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace TxtXml {

// The paragraphs of text lines as WordprocessingML: spacing after 0, single
// line spacing, "Courier New" for the mark and every text run, tabs as runs
// of their own. The markup around the text is written once through the
// paragraph model; each line then only adds its escaped text.
class CTxtParagraphBuilder
{
public:
    CTxtParagraphBuilder();
    // The w:p of one line (U+0008 left out).
    std::wstring ParagraphXml(std::wstring_view line) const;
    void WriteParagraph(XmlUtils::CXmlSink& out, std::wstring_view line) const;
    // The same w:p from a line as CTextLineReader::ForEachUtf8Line hands it
    // over (well-formed UTF-8, made fit for XML), escaped without decoding.
    void WriteParagraph(XmlUtils::CXmlSink& out, std::string_view line) const;
    // The most markup bytes one unit of text can give: a line break or tab
    // ends one run or paragraph and starts the next, a character is escaped.
    std::size_t MaxBytesPerUnit() const;

private:
    std::string m_paragraphStart; // <w:p> and its properties
    std::string m_paragraphEnd;
    std::string m_textRunStart; // up to the text of a text run
    std::string m_textRunEnd;
    std::string m_tabRun;
};

class CTxtXmlFile : public ITxtXmlEvent
{
public:
    CTxtXmlFile() = default;

    // Writes the package of the text file into docxFolder (made when
    // missing). Fails with the text file's status when it cannot be read or
    // decoded (UnknownEncoding, NotFound, CannotRead, TooLarge), or with
    // CannotWrite naming the part that could not be written.
    NSCommon::Status TxtToDocx(const std::wstring& textPath, const std::wstring& docxFolder,
                               const std::wstring& options);
    // The same package written as the DOCX file docxPath: the small parts
    // go through workFolder (made when missing), the main document straight
    // into the package as the lines are read, deflated at level with the
    // zlib strategy. Fails as TxtToDocx does, or with CannotWrite naming
    // docxPath; nothing is then left at docxPath.
    NSCommon::Status TxtToDocxPackage(const std::wstring& textPath, const std::wstring& docxPath,
                                      const std::wstring& workFolder, const std::wstring& options,
                                      int level = -1, int strategy = 0);
    // Writes the text of the package in docxFolder to textPath in the
    // options' encoding. Fails with UnknownEncoding (naming textPath),
    // NoMainDocument, NotWellFormed (naming the part), or the status of the
    // text file's writing; nothing is then left at textPath.
    NSCommon::Status DocxToTxt(const std::wstring& docxFolder, const std::wstring& textPath,
                               const std::wstring& options);

    // Folders and every part of the package the writer holds; CannotWrite
    // naming the folder when any of them cannot be written.
    static NSCommon::Status WriteDocxPackage(const std::wstring& folder,
                                             OOX::Word::CDocxPackageWriter& writer);

    bool OnProgress(int32_t id, int32_t value) override { return m_progress.OnProgress(id, value); }
    int32_t GetProgress() override { return m_progress.GetProgress(); }
    void AddProgress(int32_t delta) override { m_progress.AddProgress(delta); }

private:
    // Opens the source in the options' encoding, then writes the package's
    // parts into the writer's folder.
    NSCommon::Status StartPackage(const std::wstring& textPath, const std::wstring& options,
                                  CTextLineReader& source, OOX::Word::CDocxPackageWriter& writer);
    // The main document of the source's lines, handed to write a block at a
    // time; a false answer of write fails with cannotWrite.
    NSCommon::Status WriteMainDocument(CTextLineReader& source, const std::wstring& textPath,
                                       const OOX::Word::CDocxPackageWriter& writer,
                                       const std::function<bool(const std::string& bytes)>& write,
                                       const NSCommon::Status& cannotWrite);

    CTxtProgress m_progress;
};

} // namespace TxtXml
