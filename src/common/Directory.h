#pragma once
// Folders, temporary names and folders. Paths are wide text with either
// separator; paths built here use "/". Listings are sorted by name (byte
// order of the UTF-8 names) so that outputs are reproducible. Symbolic links
// are never followed into folders: a link to a folder is neither listed nor
// descended into, and deleting a tree removes links, not their targets.
#include "common/FilePath.h"

#include <cstddef>
#include <string>
#include <vector>

namespace NSCommon {

// True when path already is a folder; otherwise creates it (not its parents).
bool CreateFolder(const std::wstring& path);
bool EnsureDirectory(const std::wstring& path);
// Creates the folder and every missing parent.
bool CreateDirectories(const std::wstring& path);
// Creates the folder named by the path (rooted paths from "/"); true when it
// was made or already is a folder.
bool CreatePathDirectory(const OOX::CFilePath& path);

// Deletes everything below folder, and folder itself when removeFolder is
// set. A missing folder is fine. Links met inside are removed, never
// followed; when folder itself is a link, only the link goes (with
// removeFolder). Trees of any depth go: the walk uses no paths and one
// descriptor. False when something could not be deleted.
bool DeleteDirectory(const std::wstring& folder, bool removeFolder = true);

// Full paths of the direct sub-folders.
std::vector<std::wstring> GetSubFolders(const std::wstring& folder);
// Appends the full paths of the folder's files, each folder's own files and
// sub-folders in name order, descending into sub-folders when recursive.
void CollectFiles(const std::wstring& folder, std::vector<std::wstring>& files, bool recursive);
std::vector<std::wstring> GetFilesInFolder(const std::wstring& folder, bool recursive);

// True when path is a folder or a regular file.
bool PathExists(const std::wstring& path);
// True when something (of any kind) is at the exact path.
bool FileExistsAtPath(const std::wstring& path);
bool FileExistsAtPath(const OOX::CFilePath& path);

// $TMPDIR when it names a folder, else /tmp; no trailing separator.
std::wstring GetTempFolder();
// A fresh random UUID as 36 lower-case characters (8-4-4-4-12).
std::wstring NewGuidText();
// Creates parent + "/" + prefix + random lower-case letters (a name that did
// not exist: creation is the uniqueness check) and returns its path; empty
// text when none could be made.
std::wstring CreateUniqueFolder(const std::wstring& parent, const std::wstring& prefix,
                                std::size_t letters = 8);

} // namespace NSCommon

namespace FileSystemUtils {

// Creates the folder; false when it already exists or cannot be made.
bool CreateFolder(const std::wstring& path);
// parent + "/" + name by the rule of NSCommon::CreateFolder.
bool CreateSubFolder(const std::wstring& parent, const std::wstring& name);
bool DeleteFolder(const std::wstring& folder, bool removeFolder = true);
// Number of files (not folders); 0 for a folder that cannot be listed.
std::size_t CountFiles(const std::wstring& folder, bool recursive);
// A new empty folder named by a fresh UUID inside parent; empty text after
// ten failed attempts.
std::wstring CreateUniqueTempFolder(const std::wstring& parent);
// A new empty file folder + "/" + prefix + six random characters, created by
// the call; empty text on failure. An empty folder means the temporary folder.
std::wstring CreateTempFileName(const std::wstring& folder, const std::wstring& prefix);

} // namespace FileSystemUtils
