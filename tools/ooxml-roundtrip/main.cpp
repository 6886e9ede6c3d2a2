// ooxml-roundtrip [--append-paragraph TEXT] SOURCE DESTINATION
//
// Unpacks the package into a private temporary folder, loads it through the
// package loader and writes it back through the part container into a second
// temporary folder, which is packed into the destination. The kind of
// package is told by its content: a package whose main part is a workbook
// goes through the spreadsheet model (OOX::Spreadsheet::CXlsx: workbook,
// worksheets with their cells, shared strings ...), any other through the
// word-processing model (OOX::CDocx: the main document, settings, numbering,
// styles, notes, headers and footers, comments, font table ...); its main
// document's body goes through the model a block at a time, each block read
// and written before the next, so memory does not grow with the body. The
// result is packed into the destination (written under a temporary name and
// renamed, so a failed run leaves no destination). With --append-paragraph
// the main document's body gets one more paragraph holding TEXT before it is
// written: a change made in the model that the written part must show
// (word-processing packages only).
// Exit status 0 on success, 1 with one line on standard error otherwise.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/HeapPages.h"
#include "common/ProcessEnd.h"
#include "common/WideString.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/sheet/Xlsx.h"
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
        NSCommon::SetScratchFolder(m_path);
    }
    ~TemporaryFolder()
    {
        NSCommon::SetScratchFolder(std::wstring());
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

// True when the package's content types name a workbook as a part: the
// package is a spreadsheet, whatever its file is called.
bool IsSpreadsheet(const std::wstring& folder)
{
    OOX::CContentTypes types;
    if (!types.Read(OOX::CFilePath(folder)))
        return false;
    for (const auto& entry : types.m_mapOverrides) {
        const std::wstring& type = entry.second.m_sType;
        if (type.find(L"spreadsheetml.sheet.main+xml") != std::wstring::npos ||
            type.find(L"spreadsheetml.template.main+xml") != std::wstring::npos ||
            type.find(L"ms-excel.sheet.macroEnabled.main+xml") != std::wstring::npos ||
            type.find(L"ms-excel.template.macroEnabled.main+xml") != std::wstring::npos)
            return true;
    }
    return false;
}

int RoundTripSpreadsheet(const std::wstring& unpacked, const std::wstring& written)
{
    auto xlsx = std::make_unique<OOX::Spreadsheet::CXlsx>();
    if (!xlsx->Read(OOX::CFilePath(unpacked)))
        return Fail(xlsx->ReadStatus().Message());
    if (!xlsx->Write(OOX::CFilePath(written)))
        return Fail("the package cannot be written");
    NSCommon::ReleaseLargeObject(std::move(xlsx));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    NSCommon::PrepareHeapForConversion();
    // The models are left to the end of the process rather than taken apart;
    // the temporary folders are still removed.
    NSCommon::EndProcessAfterWork();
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

    if (IsSpreadsheet(unpacked.Path())) {
        if (append)
            return Fail("--append-paragraph takes a word-processing package");
        if (const int status = RoundTripSpreadsheet(unpacked.Path(), written.Path()))
            return status;
        if (archive.PackFolderOrFile(written.Path(), destination) != 0)
            return Fail("cannot write the destination package");
        return 0;
    }
    // The body goes from the source to the written part a block at a time,
    // unless a paragraph is to be added to it.
    auto docx = std::make_unique<OOX::CDocx>();
    if (!docx->Read(OOX::CFilePath(unpacked.Path()), OOX::CLoadLimits(),
                    append ? OOX::EMainBody::Read : OOX::EMainBody::Later))
        return Fail(docx->ReadStatus().Message());
    if (append) {
        auto paragraph = std::make_unique<OOX::Logic::CParagraph>();
        paragraph->AppendTextRun(NSCommon::Utf8ToWide(argv[2]));
        docx->m_pDocument->m_arrItems.push_back(std::move(paragraph));
    }
    if (!docx->Write(OOX::CFilePath(written.Path())))
        return Fail("the package cannot be written");
    NSCommon::ReleaseLargeObject(std::move(docx));
    if (archive.PackFolderOrFile(written.Path(), destination) != 0)
        return Fail("cannot write the destination package");
    return 0;
}
