#pragma once
// Paths are wide text inside the program. At the file-system boundary they
// become UTF-8 with "/" separators; names read back from the file system are
// decoded from UTF-8 (invalid bytes become U+FFFD).
#include <string>
#include <string_view>

namespace NSCommon {

// UTF-8 form of a wide path, every "\" turned into "/".
std::string ToNativePath(const std::wstring& path);
std::string ToNativePath(std::wstring_view path);
// Wide form of a path or name given by the file system.
std::wstring FromNativePath(const std::string& path);
std::wstring FromNativePath(std::string_view path);
// ToNativePath for a path about to be handed to a system call: false for an
// empty path or one holding a zero character, which the system would cut.
bool ToNativePathChecked(std::wstring_view path, std::string& native);

} // namespace NSCommon
