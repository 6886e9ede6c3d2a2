#pragma once
// Small helpers the spreadsheet converters share: moving an image file into
// the package and naming media files whose names come from the editor binary.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OOX {
namespace Spreadsheet {

// Moves a file by copying it and then removing the source. Equal paths, or
// two paths that name one file, do nothing and succeed (removing "the
// source" then would delete the only copy). A failed copy leaves the source
// alone; a failed removal reports false and leaves the copy beside it.
bool MoveBinaryFile(const std::wstring& source, const std::wstring& destination);

// True when a name from outside is one plain file-name component: not empty,
// not "." or "..", and holding no separator ("/" or "\"), no ":" (drive
// letter, URL scheme) and no zero character.
bool IsPlainMediaName(std::wstring_view name);

// The path of a file that a plain name refers to inside a folder, with one
// "/" between them; nothing when the name is not plain ("../x" is refused).
std::optional<std::wstring> MediaPathInFolder(const std::wstring& folder, std::wstring_view name);

// The name of the number-th media file of a package: "image", the number and
// the extension of the source name ("image3.png" for "photo.png" and 3). An
// extension is kept only when it is 1 to 10 ASCII letters or digits, so a
// name taken from a link ("a.png?size=2") cannot put odd characters into the
// package; otherwise the file gets none.
std::wstring MediaFileName(int32_t number, std::wstring_view sourceName);

} // namespace Spreadsheet
} // namespace OOX
