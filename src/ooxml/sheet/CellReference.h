#pragma once
// A cell reference in A1 form ("B3"): one to three column letters (either
// case; column at most XFD, 16,384) and a row from 1 to 1,048,576. Anything
// else is no reference, so neither a long run of letters nor a huge row
// number can overflow.
#include <cstdint>
#include <string>
#include <string_view>

namespace OOX {
namespace Spreadsheet {

constexpr uint32_t kMaxColumns = 16384;
constexpr uint32_t kMaxRows = 1048576;

// 0-based position of a cell.
struct CCellPosition
{
    uint32_t row = 0;
    uint32_t column = 0;
};

// True when text is exactly a reference ("B3", "xfd1048576"); position
// then holds the 0-based row and column.
bool ParseCellReference(std::string_view text, CCellPosition& position);
bool ParseCellReference(std::wstring_view text, CCellPosition& position);

// The upper-case A1 form of a 0-based position ("B3"); empty outside the
// sheet.
std::string CellReferenceText(const CCellPosition& position);

} // namespace Spreadsheet
} // namespace OOX
