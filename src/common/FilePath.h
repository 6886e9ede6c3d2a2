#pragma once
// Splitting, joining and normalising paths. Both "\" and "/" are separators
// wherever a path is read.
#include <string>
#include <string_view>

namespace NSCommon {

// The path rule: separators become "\", repeated and leading separators
// vanish, a trailing one stays, and "<segment>\.." is removed except when the
// segment is the first one (a\b\..\c gives a\c, a\..\b stays as it is).
std::wstring NormalizePath(std::wstring_view path);

// Text before the last separator of either kind; empty without one.
std::wstring GetFolderOfPath(const std::wstring& path);
// The folder part without its final separator; "/" for a file at the root,
// empty text for a bare name.
std::wstring GetDirectoryFromPath(const std::wstring& path);
// The text after the last separator of either kind.
std::wstring GetFileNameWithExtension(const std::wstring& path);
// The two texts joined as they are (nothing is put between them) and
// normalised by the path rule, except that the result uses "/" separators and
// an absolute path stays absolute.
std::wstring CombinePath(const std::wstring& first, const std::wstring& second);

} // namespace NSCommon

namespace OOX {

// Normalised path of a part inside an unpacked package, with "\" separators.
class CFilePath
{
public:
    CFilePath() = default;
    CFilePath(const std::wstring& text, bool normalize = true);
    CFilePath(const wchar_t* text, bool normalize = true);
    CFilePath(const CFilePath&) = default;
    CFilePath& operator=(const CFilePath&) = default;
    // Normalises the text; the rooted flag stays as it was.
    CFilePath& operator=(const std::wstring& text);
    CFilePath& operator=(const wchar_t* text);

    // This path, "\" and the other path, normalised.
    CFilePath operator/(const CFilePath& other) const;

    // Text after the last "." of the file name, with the dot when withDot is
    // set; empty without a dot.
    std::wstring GetExtention(bool withDot = true) const;
    const std::wstring& GetPath() const { return m_text; }
    // True when the text given at construction began with a separator.
    bool IsRoot() const { return m_rooted; }
    // True when resolving the segments never climbs above the start: the
    // path names something inside the folder it is taken from.
    bool StaysInside() const;
    // The path as the file system takes it: UTF-8, "/" separators, a leading
    // "/" when rooted.
    std::string GetNativePath() const;

    bool operator==(const CFilePath& other) const { return m_text == other.m_text; }
    bool operator!=(const CFilePath& other) const { return !(*this == other); }

private:
    std::wstring m_text;
    bool m_rooted = false;
};

} // namespace OOX
