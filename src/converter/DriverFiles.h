#pragma once
// The few file-system operations the driver itself needs, on wide paths
// ("\" or "/" separators). Writes of whole files are atomic: a temporary
// name in the same folder, then a rename.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace NSConverter::Files {

bool IsFolder(const std::wstring& path);
bool IsRegularFile(const std::wstring& path);
bool PathExists(const std::wstring& path);

// Reads up to maxBytes from the start of a regular file. False when it does not open.
bool ReadHead(const std::wstring& path, std::size_t maxBytes, std::string& out);
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);
bool CopyWholeFile(const std::wstring& from, const std::wstring& to);
// Replaces the destination when it is a file.
bool RenamePath(const std::wstring& from, const std::wstring& to);
bool RemoveFile(const std::wstring& path);
// Deletes the folder with everything below it, at any depth; symbolic links
// are removed, never followed. False when something stays.
bool RemoveTree(const std::wstring& path);

enum class FolderState { Created, Existed, Failed };
// Makes one folder (its parent must exist).
FolderState MakeFolder(const std::wstring& path);
// Lets only the owner read, write and enter the folder.
bool RestrictToOwner(const std::wstring& folder);
// Makes a new folder "<prefix><random letters>" inside parent; empty text when it fails.
std::wstring MakeUniqueFolder(const std::wstring& parent, const std::wstring& prefix);
// A name "<prefix><random letters><suffix>" in folder that did not exist when chosen.
std::wstring MakeUniqueName(const std::wstring& folder, const std::wstring& prefix,
                            const std::wstring& suffix);

// The private work folder of one run inside the first of the parents that can
// hold it: "Temp" when nothing of that name exists there (a folder, a file or
// a dangling link), else a fresh "Temp-" sibling. Empty when none can.
std::wstring MakeRunFolder(const std::vector<std::wstring>& parents);
// $TMPDIR when it is an absolute path, else "/tmp".
std::wstring SystemTempFolder();
// True when both paths name one existing file or folder (links and hard links included).
bool IsSameFile(const std::wstring& a, const std::wstring& b);
// True when the folder exists and this process may create files in it.
bool IsWritableFolder(const std::wstring& folder);
// True when every byte of the file forms well-formed UTF-8; false when it does not open.
bool IsUtf8File(const std::wstring& path);
// The modification time of a path in seconds; -1 when it does not exist.
long long ModificationTime(const std::wstring& path);

// The text before the last "\" (or, when there is none, the last "/"); empty without either.
std::wstring GetFolderOfPath(const std::wstring& path);
// The folder part of the path without its final separator; empty when none.
std::wstring GetDirectoryFromPath(const std::wstring& path);
// The file name after the last separator of either kind.
std::wstring GetFileName(const std::wstring& path);
// folder + "/" + name; the name alone when the folder is empty.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
std::wstring CurrentFolder();

} // namespace NSConverter::Files
