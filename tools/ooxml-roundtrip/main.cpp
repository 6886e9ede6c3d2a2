// ooxml-roundtrip [--parts] SOURCE.docx DESTINATION.docx
//
// Unpacks the package into a private temporary folder, reads its main
// document part into the text-flow model, writes the part back from the model
// and packs the folder into the destination (written under a temporary name
// and renamed, so a failed run leaves no destination). Every other part is
// copied unchanged; with --parts the whole package is first loaded through
// the part container (settings, numbering, styles, notes, headers and
// footers, comments, font table ... as their models) and written back
// through it. Exit status 0 on success, 1 with one line on standard error
// otherwise.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/WideString.h"
#include "common/XmlNode.h"
#include "ooxml/package/Docx.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/TextPartFactory.h"
#include "ooxml/word/WordPartFactory.h"

#include <iostream>
#include <string>

namespace {

constexpr wchar_t kOfficeDocumentType[] =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr wchar_t kStrictOfficeDocumentType[] =
    L"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";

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

// The main part's name from the package relationships: a target inside the
// package ("/word/document.xml" and "word/document.xml" alike), never one
// with a ".." segment. Empty text when there is none.
std::wstring MainPartName(const std::wstring& folder)
{
    XmlUtils::CXmlNode rels;
    if (!rels.FromXmlFile(folder + L"/_rels/.rels"))
        return std::wstring();
    XmlUtils::CXmlNodeList relationships;
    rels.GetNodes(L"*", relationships);
    for (const XmlUtils::CXmlNode& relationship : relationships) {
        const std::wstring type = relationship.GetAttribute(L"Type");
        if (type != kOfficeDocumentType && type != kStrictOfficeDocumentType)
            continue;
        if (relationship.GetAttribute(L"TargetMode") == L"External")
            return std::wstring();
        std::wstring target = relationship.GetAttribute(L"Target");
        while (!target.empty() && (target[0] == L'/' || target[0] == L'\\'))
            target.erase(0, 1);
        std::wstring segment;
        for (wchar_t c : target + L"/") {
            if (c == L'/' || c == L'\\') {
                if (segment == L"..")
                    return std::wstring();
                segment.clear();
            } else {
                segment += c;
            }
        }
        return target;
    }
    return std::wstring();
}

int Fail(const std::string& message)
{
    std::cerr << "ooxml-roundtrip: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool parts = argc == 4 && std::string(argv[1]) == "--parts";
    if (argc != 3 && !parts)
        return Fail("usage: ooxml-roundtrip [--parts] SOURCE.docx DESTINATION.docx");
    const std::wstring source = NSCommon::Utf8ToWide(argv[argc - 2]);
    const std::wstring destination = NSCommon::Utf8ToWide(argv[argc - 1]);

    TemporaryFolder unpacked;
    TemporaryFolder folder;
    if (unpacked.Path().empty() || folder.Path().empty())
        return Fail("cannot create a temporary folder");
    CArchiveHelper archive;
    if (archive.UnpackToFolder(source, parts ? unpacked.Path() : folder.Path()) != 0)
        return Fail("cannot unpack the source package");
    if (parts) {
        OOX::RegisterWordParts();
        OOX::Word::RegisterTextPartFactory();
        OOX::CDocx docx;
        if (!docx.Read(OOX::CFilePath(unpacked.Path())))
            return Fail("the package cannot be loaded");
        if (!docx.Write(OOX::CFilePath(folder.Path())))
            return Fail("the package cannot be written");
    }
    const std::wstring part = MainPartName(folder.Path());
    if (part.empty())
        return Fail("the package names no main document part inside it");
    const std::wstring partPath = folder.Path() + L"/" + part;

    OOX::Logic::CDocumentContent document;
    if (!document.ReadFile(partPath))
        return Fail("the main document part cannot be read: " + NSCommon::WideToUtf8(part));
    if (!document.WriteFile(partPath))
        return Fail("cannot write the main document part");
    if (archive.PackFolderOrFile(folder.Path(), destination) != 0)
        return Fail("cannot write the destination package");
    return 0;
}
