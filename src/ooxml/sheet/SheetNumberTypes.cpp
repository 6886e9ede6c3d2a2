#include "ooxml/sheet/SheetNumberTypes.h"

#include "common/NumberText.h"

namespace SimpleTypes {
namespace Spreadsheet {

EFontCharset ReadFontCharsetNumber(const std::wstring& text, EFontCharset otherwise)
{
    // The hexadecimal table lists exactly the known character sets.
    const auto value = static_cast<EFontCharset>(NSCommon::ParseInt32(text));
    return NSCommon::PrintEnum<EFontCharset>(value).empty() ? otherwise : value;
}

EFontFamily ReadFontFamilyNumber(const std::wstring& text, EFontFamily otherwise)
{
    const int32_t number = NSCommon::ParseInt32(text);
    return number >= fontfamilyNotApplicable && number <= fontfamilyDecorative
               ? static_cast<EFontFamily>(number)
               : otherwise;
}

EThemeColor ReadThemeColorNumber(const std::wstring& text, EThemeColor otherwise)
{
    // Text without digits is no slot at all, not slot 0.
    NSCommon::NumberScan scan;
    const int32_t number = NSCommon::ParseInt32(text, &scan);
    if (!scan.hasDigits)
        return otherwise;
    return number >= themeindexDark1 && number <= themeindexFollowedHyperlink
               ? static_cast<EThemeColor>(number)
               : otherwise;
}

} // namespace Spreadsheet
} // namespace SimpleTypes
