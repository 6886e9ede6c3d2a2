#pragma once
// Helpers of the package tests: scratch folders, small files, running the
// Python checkers, and a dump of a loaded package in the checkers' format.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/package/PartName.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Notes.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace PackageTest {

// The smallest parts the word-processing model reads: the loader hands these
// kinds to it, and a file it cannot read fails the load.
constexpr char kMainDocument[] =
    "<w:document "
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body/></w:document>";
constexpr char kHeader[] =
    "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
constexpr char kFooter[] =
    "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";

// A fresh folder under the temporary folder, deleted with everything in it.
class ScratchFolder
{
public:
    ScratchFolder() : m_path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"dorvex-package-")) {}
    ~ScratchFolder() { NSCommon::DeleteDirectory(m_path, true); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::wstring& Path() const { return m_path; }
    std::wstring operator/(const std::wstring& name) const { return m_path + L"/" + name; }

private:
    std::wstring m_path;
};

// Writes text (UTF-8) at folder/name, making the folders on the way.
inline bool PutFile(const std::wstring& folder, const std::wstring& name, const std::string& text)
{
    const std::wstring path = folder + L"/" + name;
    NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path));
    return NSCommon::WriteAllBytes(path, text.data(), text.size());
}

inline std::string GetFile(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    NSCommon::ReadAllBytes(path, bytes);
    return std::string(bytes.begin(), bytes.end());
}

struct PipeCloser
{
    void operator()(FILE* pipe) const { pclose(pipe); }
};

// Runs a shell command; its standard output, and its exit status in *status.
inline std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    if (!pipe) {
        if (status)
            *status = -1;
        return output;
    }
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        output.append(buffer, got);
    const int code = pclose(pipe.release());
    if (status)
        *status = code;
    return output;
}

inline std::string Native(const std::wstring& path)
{
    return NSCommon::WideToUtf8(path);
}

inline std::string ScriptPath(const char* name)
{
    return std::string(DORVEX_SOURCE_DIR) + "/tests/ooxml/package/" + name;
}

inline std::string Utf8(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

inline void DumpContainer(const OOX::IFileContainer& container, const std::wstring& packageFolder,
                          const std::wstring& source, std::set<const void*>& seen,
                          std::set<std::string>& lines)
{
    for (const auto& entry : container.GetContainer()) {
        const OOX::File* part = entry.second.GetPointer();
        NSCommon::smart_ptr<OOX::File> linked;
        if (const auto* link = dynamic_cast<const OOX::CPartLink*>(part)) {
            linked = link->Target();
            part = linked.GetPointer();
        }
        if (part == nullptr)
            continue;
        const std::string head = "rel\t" + Utf8(source) + "\t" + Utf8(entry.first) + "\t" +
                                 Utf8(part->type().RelationType()) + "\t";
        if (const auto* external = dynamic_cast<const OOX::External*>(part)) {
            lines.insert(head + "external\t" + Utf8(external->Uri().GetPath()));
            continue;
        }
        if (part->type().RelationType().empty())
            continue;
        const std::wstring& name = part->GetPartName();
        lines.insert(head + Utf8(name));
        std::size_t size = 0;
        if (const auto* opaque = dynamic_cast<const OOX::COpaqueFile*>(part))
            size = opaque->Bytes().size();
        else if (const auto* media = dynamic_cast<const OOX::Media*>(part))
            size = GetFile(OOX::FilePathText(media->filename())).size();
        else
            size = GetFile(OOX::PartFilePath(packageFolder, name)).size();
        lines.insert("part\t" + Utf8(name) + "\t" + std::to_string(size));
        const auto* inner = dynamic_cast<const OOX::IFileContainer*>(part);
        if (inner != nullptr && seen.insert(part).second)
            DumpContainer(*inner, packageFolder, name, seen, lines);
    }
}

// The loaded package in the format of dump_package.py.
inline std::string DumpPackage(const OOX::CDocx& docx, const std::wstring& packageFolder)
{
    std::set<const void*> seen;
    std::set<std::string> lines;
    DumpContainer(docx, packageFolder, L"", seen, lines);
    if (docx.m_pCore != nullptr && docx.m_pCore->m_sTitle)
        lines.insert("title\t" + Utf8(*docx.m_pCore->m_sTitle));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

inline bool Unpack(const std::wstring& archive, const std::wstring& folder)
{
    NSCommon::CreateDirectories(folder);
    CArchiveHelper helper;
    return helper.UnpackToFolder(archive, folder) == 0;
}

inline bool Pack(const std::wstring& folder, const std::wstring& archive)
{
    CArchiveHelper helper;
    return helper.PackFolderOrFile(folder, archive) == 0;
}

} // namespace PackageTest
