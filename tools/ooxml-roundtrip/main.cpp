// ooxml-roundtrip [--append-paragraph TEXT] SOURCE.docx DESTINATION.docx
//
// Unpacks the package into a private temporary folder, loads it through the
// package loader (OOX::CDocx: the main document, settings, numbering, styles,
// notes, headers and footers, comments, font table ... as their models) and
// writes it back through the part container into a second temporary folder,
// which is packed into the destination (written under a temporary name and
// renamed, so a failed run leaves no destination). With --append-paragraph
// the main document's body gets one more paragraph holding TEXT before it is
// written: a change made in the model that the written part must show.
// Exit status 0 on success, 1 with one line on standard error otherwise.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/WideString.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Paragraph.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

// Deletes the folder it made when the run ends, whatever the outcome.
class TemporaryFolder
{
public:
    TemporaryFolder() : m_path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"ooxml-roundtrip-"))
    {
    }
    ~TemporaryFolder()
    {
        if (!m_path.empty())
            NSCommon::DeleteDirectory(m_path, true);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

int Fail(const std::string& message)
{
    std::cerr << "ooxml-roundtrip: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool append = argc == 5 && std::string(argv[1]) == "--append-paragraph";
    if (argc != 3 && !append)
        return Fail("usage: ooxml-roundtrip [--append-paragraph TEXT] SOURCE.docx DESTINATION.docx");
    const std::wstring source = NSCommon::Utf8ToWide(argv[argc - 2]);
    const std::wstring destination = NSCommon::Utf8ToWide(argv[argc - 1]);

    TemporaryFolder unpacked;
    TemporaryFolder written;
    if (unpacked.Path().empty() || written.Path().empty())
        return Fail("cannot create a temporary folder");
    CArchiveHelper archive;
    if (archive.UnpackToFolder(source, unpacked.Path()) != 0)
        return Fail("cannot unpack the source package");

    OOX::CDocx docx;
    if (!docx.Read(OOX::CFilePath(unpacked.Path())))
        return Fail(docx.ReadStatus().Message());
    if (append) {
        auto paragraph = std::make_unique<OOX::Logic::CParagraph>();
        paragraph->AppendTextRun(NSCommon::Utf8ToWide(argv[2]));
        docx.m_pDocument->m_arrItems.push_back(std::move(paragraph));
    }
    if (!docx.Write(OOX::CFilePath(written.Path())))
        return Fail("the package cannot be written");
    if (archive.PackFolderOrFile(written.Path(), destination) != 0)
        return Fail("cannot write the destination package");
    return 0;
}
