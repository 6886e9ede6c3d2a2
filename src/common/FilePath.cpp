#include "common/FilePath.h"

#include "common/NativePath.h"

#include <algorithm>
#include <vector>

namespace NSCommon {

namespace {
inline bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

std::size_t LastSeparator(std::wstring_view path)
{
    const std::size_t pos = path.find_last_of(L"\\/");
    return pos;
}
} // namespace

std::wstring NormalizePath(std::wstring_view path)
{
    std::wstring out;
    out.reserve(path.size());
    // Output length after each written separator: where each kept segment ends.
    std::vector<std::size_t> ends;
    for (const wchar_t c : path) {
        if (!IsSeparator(c)) {
            out.push_back(c);
            continue;
        }
        const std::size_t start = ends.empty() ? 0 : ends.back();
        const std::wstring_view segment = std::wstring_view(out).substr(start);
        if (segment.empty())
            continue;
        if (segment == L".." && ends.size() >= 2) {
            ends.pop_back();
            out.resize(ends.back());
        } else {
            out.push_back(L'\\');
            ends.push_back(out.size());
        }
    }
    return out;
}

std::wstring GetFolderOfPath(const std::wstring& path)
{
    const std::size_t pos = LastSeparator(path);
    return pos == std::wstring::npos ? std::wstring() : path.substr(0, pos);
}

std::wstring GetDirectoryFromPath(const std::wstring& path)
{
    const std::size_t pos = LastSeparator(path);
    if (pos == std::wstring::npos)
        return std::wstring();
    std::wstring folder = path.substr(0, pos);
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    if (folder.empty())
        return path.substr(0, 1); // the root folder itself
    return folder;
}

std::wstring GetFileNameWithExtension(const std::wstring& path)
{
    const std::size_t pos = LastSeparator(path);
    return pos == std::wstring::npos ? path : path.substr(pos + 1);
}

std::wstring CombinePath(const std::wstring& first, const std::wstring& second)
{
    const std::wstring joined = first + second;
    const bool rooted = !joined.empty() && IsSeparator(joined.front());
    std::wstring result = NormalizePath(joined);
    std::replace(result.begin(), result.end(), L'\\', L'/');
    if (rooted)
        result.insert(result.begin(), L'/');
    return result;
}

} // namespace NSCommon

namespace OOX {

CFilePath::CFilePath(const std::wstring& text, bool normalize)
    : m_text(normalize ? NSCommon::NormalizePath(text) : text),
      m_rooted(!text.empty() && (text.front() == L'\\' || text.front() == L'/'))
{
}

CFilePath::CFilePath(const wchar_t* text, bool normalize)
    : CFilePath(std::wstring(text ? text : L""), normalize)
{
}

CFilePath& CFilePath::operator=(const std::wstring& text)
{
    m_text = NSCommon::NormalizePath(text);
    return *this;
}

CFilePath& CFilePath::operator=(const wchar_t* text)
{
    return *this = std::wstring(text ? text : L"");
}

CFilePath CFilePath::operator/(const CFilePath& other) const
{
    // A folder given from the root stays rooted once a part is joined to it.
    CFilePath joined(m_text + L"\\" + other.m_text, true);
    joined.m_rooted = m_rooted;
    return joined;
}

std::wstring CFilePath::GetExtention(bool withDot) const
{
    const std::size_t nameStart = m_text.find_last_of(L"\\/");
    const std::size_t dot = m_text.rfind(L'.');
    if (dot == std::wstring::npos || (nameStart != std::wstring::npos && dot < nameStart))
        return std::wstring();
    return m_text.substr(withDot ? dot : dot + 1);
}

bool CFilePath::StaysInside() const
{
    long depth = 0;
    std::size_t start = 0;
    while (start <= m_text.size()) {
        std::size_t end = m_text.find_first_of(L"\\/", start);
        if (end == std::wstring::npos)
            end = m_text.size();
        const std::wstring_view segment = std::wstring_view(m_text).substr(start, end - start);
        if (segment == L"..") {
            if (--depth < 0)
                return false;
        } else if (!segment.empty() && segment != L".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

std::string CFilePath::GetNativePath() const
{
    std::string native = NSCommon::ToNativePath(m_text);
    if (m_rooted && (native.empty() || native.front() != '/'))
        native.insert(native.begin(), '/');
    return native;
}

} // namespace OOX
