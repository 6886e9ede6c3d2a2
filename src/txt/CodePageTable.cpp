#include "txt/CodePageTable.h"

#include "common/UnicodeConverter.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"

namespace TxtXml {

std::optional<int> RowOfCodePage(int codePage)
{
    for (const auto& row : CodePageTable)
        if (row.codePage == codePage)
            return row.index;
    return std::nullopt;
}

int LocaleEncodingRow()
{
    static const int row = RowOfCodePage(NSUnicodeConverter::GetLocaleCodePage()).value_or(kRowUtf8);
    return row;
}

std::optional<TxtEncoding> ResolveEncodingCode(int code)
{
    if (code == kEncodingDefault)
        return TxtEncoding{kRowUtf8, true};
    if (code == kEncodingLocale)
        return TxtEncoding{LocaleEncodingRow(), false};
    if (code >= 0 && code < kCodePageTableSize)
        return TxtEncoding{code, true};
    if (const auto row = RowOfCodePage(code))
        return TxtEncoding{*row, true};
    return std::nullopt;
}

int ReadTxtOptionsEncoding(const std::wstring& optionsXml)
{
    int encoding = kEncodingDefault;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(optionsXml) || !reader.ReadNextElement())
        return encoding;
    if (reader.IsEmptyElement())
        return encoding;
    const int rootDepth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(rootDepth)) {
        if (reader.GetNodeName() != L"TXTOptions" || reader.IsEmptyElement())
            continue;
        const int optionsDepth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(optionsDepth)) {
            if (reader.GetNodeName() == L"Encoding")
                encoding = XmlUtils::GetInteger(reader.GetElementText());
        }
    }
    return encoding;
}

} // namespace TxtXml
