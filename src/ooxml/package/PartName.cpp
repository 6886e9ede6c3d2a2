#include "ooxml/package/PartName.h"

#include "common/NativePath.h"
#include "common/WideString.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace OOX {

namespace {

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// "%20" and the like become the characters they encode (UTF-8 bytes); a "%"
// without two hex digits stays as it is.
std::wstring DecodePercent(const std::wstring& text)
{
    if (text.find(L'%') == std::wstring::npos)
        return text;
    std::wstring out;
    std::string bytes; // pending decoded bytes
    auto flush = [&]() {
        if (!bytes.empty()) {
            out += NSCommon::Utf8ToWide(bytes);
            bytes.clear();
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            const int value = HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]);
            if (value == 0)
                return std::wstring(1, L'\0'); // rejected by the caller
            bytes.push_back(static_cast<char>(value));
            i += 2;
            continue;
        }
        flush();
        out.push_back(text[i]);
    }
    flush();
    return out;
}

bool IsSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

void SplitSegments(const std::wstring& text, std::vector<std::wstring>& segments)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        if (end > start)
            segments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

struct FreeDeleter
{
    void operator()(char* p) const { std::free(p); }
};

std::string RealPath(const std::string& path)
{
    std::unique_ptr<char, FreeDeleter> real(::realpath(path.c_str(), nullptr));
    return real ? std::string(real.get()) : std::string();
}

} // namespace

bool ResolvePartName(const std::wstring& sourceFolder, const std::wstring& target, std::wstring& partName)
{
    const std::wstring decoded = DecodePercent(target);
    if (decoded.empty() || decoded.find(L'\0') != std::wstring::npos)
        return false;
    std::vector<std::wstring> stack;
    if (!IsSeparator(decoded.front()))
        SplitSegments(sourceFolder, stack);
    std::vector<std::wstring> segments;
    SplitSegments(decoded, segments);
    for (const std::wstring& segment : segments) {
        if (segment == L".")
            continue;
        if (segment == L"..") {
            if (stack.empty())
                return false; // climbs out of the package
            stack.pop_back();
            continue;
        }
        if (segment.find(L':') != std::wstring::npos)
            return false; // a drive letter or a URI scheme, never a part
        stack.push_back(segment);
    }
    if (stack.empty())
        return false;
    // The source folder itself may not hold ".." (it is a resolved name), so
    // nothing above can be left over.
    partName.clear();
    for (const std::wstring& segment : stack)
        partName = JoinPartName(partName, segment);
    return true;
}

std::wstring PartNameFolder(const std::wstring& partName)
{
    const std::size_t pos = partName.find_last_of(L"/\\");
    return pos == std::wstring::npos ? std::wstring() : partName.substr(0, pos);
}

std::wstring PartNameFile(const std::wstring& partName)
{
    const std::size_t pos = partName.find_last_of(L"/\\");
    return pos == std::wstring::npos ? partName : partName.substr(pos + 1);
}

std::wstring RelsPartName(const std::wstring& partName)
{
    return JoinPartName(JoinPartName(PartNameFolder(partName), L"_rels"), PartNameFile(partName) + L".rels");
}

std::wstring JoinPartName(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    if (name.empty())
        return folder;
    return folder + L"/" + name;
}

std::wstring AsciiLower(std::wstring text)
{
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

std::wstring PartNameKey(const std::wstring& partName)
{
    std::wstring key = AsciiLower(partName);
    for (wchar_t& c : key)
        if (c == L'\\')
            c = L'/';
    return key;
}

std::wstring RelativeTarget(const std::wstring& fromFolder, const std::wstring& partName)
{
    std::vector<std::wstring> from;
    std::vector<std::wstring> to;
    SplitSegments(fromFolder, from);
    SplitSegments(partName, to);
    std::size_t common = 0;
    // The last segment of the target is the file: never part of the shared
    // folder prefix.
    while (common < from.size() && common + 1 < to.size() &&
           PartNameKey(from[common]) == PartNameKey(to[common]))
        ++common;
    std::wstring result;
    for (std::size_t i = common; i < from.size(); ++i)
        result = JoinPartName(result, L"..");
    for (std::size_t i = common; i < to.size(); ++i)
        result = JoinPartName(result, to[i]);
    return result;
}

std::wstring FilePathText(const CFilePath& path)
{
    std::wstring text = path.GetPath();
    for (wchar_t& c : text)
        if (c == L'\\')
            c = L'/';
    if (path.IsRoot() && (text.empty() || text.front() != L'/'))
        text.insert(text.begin(), L'/');
    return text;
}

std::wstring PartFilePath(const std::wstring& packageFolder, const std::wstring& partName)
{
    std::wstring folder = packageFolder;
    while (folder.size() > 1 && IsSeparator(folder.back()))
        folder.pop_back();
    if (folder.empty())
        return partName;
    if (IsSeparator(folder.back()))
        return folder + partName;
    return folder + L"/" + partName;
}

bool IsRegularFileInside(const std::wstring& packageFolder, const std::wstring& path)
{
    const std::string root = RealPath(NSCommon::ToNativePath(packageFolder));
    const std::string real = RealPath(NSCommon::ToNativePath(path));
    if (root.empty() || real.empty())
        return false;
    const std::string prefix = root == "/" ? root : root + "/";
    if (real.compare(0, prefix.size(), prefix) != 0)
        return false;
    struct stat info;
    return ::stat(real.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace OOX
