#include "common/NativePath.h"

#include "common/WideString.h"

#include <algorithm>

namespace NSCommon {

std::string ToNativePath(std::wstring_view path)
{
    std::string native = WideToUtf8String(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::string ToNativePath(const std::wstring& path)
{
    return ToNativePath(std::wstring_view(path));
}

bool ToNativePathChecked(std::wstring_view path, std::string& native)
{
    native = ToNativePath(path);
    return !native.empty() && native.find('\0') == std::string::npos;
}

std::wstring FromNativePath(std::string_view path)
{
    return Utf8ToWide(path);
}

std::wstring FromNativePath(const std::string& path)
{
    return FromNativePath(std::string_view(path));
}

} // namespace NSCommon
