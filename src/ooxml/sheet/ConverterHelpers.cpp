#include "ooxml/sheet/ConverterHelpers.h"

#include "common/File.h"
#include "common/NativePath.h"
#include "common/NumberText.h"

#include <sys/stat.h>
#include <unistd.h>

namespace OOX {
namespace Spreadsheet {
namespace {

bool NameSameFile(const std::wstring& first, const std::wstring& second)
{
    std::string a, b;
    if (!NSCommon::ToNativePathChecked(first, a) || !NSCommon::ToNativePathChecked(second, b))
        return false;
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool IsAsciiAlnum(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

} // namespace

bool MoveBinaryFile(const std::wstring& source, const std::wstring& destination)
{
    if (source == destination || NameSameFile(source, destination))
        return true;
    if (!NSCommon::CopyBinaryFile(source, destination))
        return false;
    std::string native;
    return NSCommon::ToNativePathChecked(source, native) && ::unlink(native.c_str()) == 0;
}

bool IsPlainMediaName(std::wstring_view name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    return name.find_first_of(std::wstring_view(L"/\\:\0", 4)) == std::wstring_view::npos;
}

std::optional<std::wstring> MediaPathInFolder(const std::wstring& folder, std::wstring_view name)
{
    if (!IsPlainMediaName(name))
        return std::nullopt;
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'/' && path.back() != L'\\')
        path += L'/';
    path += name;
    return path;
}

std::wstring MediaFileName(int32_t number, std::wstring_view sourceName)
{
    std::wstring name = L"image" + NSCommon::IntToWide(number);
    const std::size_t slash = sourceName.find_last_of(L"/\\");
    const std::wstring_view file =
        slash == std::wstring_view::npos ? sourceName : sourceName.substr(slash + 1);
    const std::size_t dot = file.rfind(L'.');
    if (dot == std::wstring_view::npos)
        return name;
    const std::wstring_view extension = file.substr(dot + 1);
    if (extension.empty() || extension.size() > 10)
        return name;
    for (wchar_t c : extension)
        if (!IsAsciiAlnum(c))
            return name;
    name += L'.';
    name += extension;
    return name;
}

} // namespace Spreadsheet
} // namespace OOX
