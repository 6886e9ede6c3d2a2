#pragma once
// Part names inside an unpacked package: "/"-separated, relative to the
// package folder, never leaving it. Relationship targets are resolved here
// before anything is opened, so a hostile target cannot reach a file of the
// host.
#include "common/FilePath.h"

#include <string>

namespace OOX {

// Resolves a relationship target against the folder (a part name, "" for the
// package root) of the part that holds the relationship. A target beginning
// with "/" or "\" starts at the package root. Percent escapes are decoded;
// "." segments vanish and ".." climbs one folder. False when the result would
// leave the package root, is empty, or has a segment that is not a plain
// file name (a drive or scheme "c:", a zero character).
bool ResolvePartName(const std::wstring& sourceFolder, const std::wstring& target, std::wstring& partName);

// "word/media/a.png" -> "word/media"; "" for a name at the root.
std::wstring PartNameFolder(const std::wstring& partName);
// "word/media/a.png" -> "a.png".
std::wstring PartNameFile(const std::wstring& partName);
// The relationship part of a part: "word/_rels/document.xml.rels" for
// "word/document.xml", "_rels/.rels" for the package root ("").
std::wstring RelsPartName(const std::wstring& partName);
// Joins a folder and a name with "/" ("" folder: the name alone).
std::wstring JoinPartName(const std::wstring& folder, const std::wstring& name);
// Part names are equal without regard to ASCII case; this is the key that
// compares them so.
std::wstring PartNameKey(const std::wstring& partName);
// The target to write in a relationship of a part in fromFolder that points
// to partName: "media/a.png" from "word", "../customXml/item1.xml" from
// "word".
std::wstring RelativeTarget(const std::wstring& fromFolder, const std::wstring& partName);

// The wide path the file functions take: "/" separators, a leading "/" when
// the path is rooted.
std::wstring FilePathText(const CFilePath& path);
// The package folder joined with a part name.
std::wstring PartFilePath(const std::wstring& packageFolder, const std::wstring& partName);

// True when path is a regular file whose real location (links resolved) lies
// inside packageFolder.
bool IsRegularFileInside(const std::wstring& packageFolder, const std::wstring& path);

// ASCII lower case, for case-insensitive comparisons of names and extensions.
std::wstring AsciiLower(std::wstring text);

} // namespace OOX
