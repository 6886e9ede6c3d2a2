#include "ooxml/sheet/CellReference.h"

namespace OOX {
namespace Spreadsheet {

namespace {

template <class Char> bool ParseReference(std::basic_string_view<Char> text, CCellPosition& position)
{
    std::size_t i = 0;
    uint32_t column = 0;
    for (; i < text.size() && i < 4; ++i) {
        const Char c = text[i];
        uint32_t letter;
        if (c >= 'A' && c <= 'Z')
            letter = static_cast<uint32_t>(c - 'A') + 1;
        else if (c >= 'a' && c <= 'z')
            letter = static_cast<uint32_t>(c - 'a') + 1;
        else
            break;
        column = column * 26 + letter;
    }
    if (i == 0 || i > 3 || column > kMaxColumns)
        return false;
    const std::size_t digitsStart = i;
    uint32_t row = 0;
    for (; i < text.size(); ++i) {
        const Char c = text[i];
        if (c < '0' || c > '9' || i - digitsStart >= 7)
            return false; // seven digits hold every row; more is no row
        row = row * 10 + static_cast<uint32_t>(c - '0');
    }
    if (i == digitsStart || row == 0 || row > kMaxRows)
        return false;
    position.row = row - 1;
    position.column = column - 1;
    return true;
}

} // namespace

bool ParseCellReference(std::string_view text, CCellPosition& position)
{
    return ParseReference(text, position);
}

bool ParseCellReference(std::wstring_view text, CCellPosition& position)
{
    return ParseReference(text, position);
}

std::string CellReferenceText(const CCellPosition& position)
{
    if (position.row >= kMaxRows || position.column >= kMaxColumns)
        return std::string();
    char letters[4];
    int count = 0;
    for (uint32_t n = position.column + 1; n > 0; n = (n - 1) / 26)
        letters[count++] = static_cast<char>('A' + (n - 1) % 26);
    std::string text;
    while (count > 0)
        text += letters[--count];
    return text + std::to_string(position.row + 1);
}

} // namespace Spreadsheet
} // namespace OOX
