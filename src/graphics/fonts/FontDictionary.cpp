#include "graphics/fonts/FontDictionary.h"

#include "common/WideString.h"

#include <cstring>

namespace {

// The requested name is a prefix of the row's name, unit for unit.
bool NarrowRowBeginsWith(const char* rowName, const std::wstring& name)
{
    const std::size_t length = std::strlen(rowName);
    if (length < name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (static_cast<wchar_t>(static_cast<unsigned char>(rowName[i])) != name[i])
            return false;
    return true;
}

bool WideRowBeginsWith(const char* rowName, const std::wstring& name)
{
    const std::wstring wide = NSCommon::Utf8ToWide(rowName);
    return wide.size() >= name.size() && wide.compare(0, name.size(), name) == 0;
}

const FontDictionaryFamily* FindFamily(const std::wstring& name)
{
    const FontDictionaryTables& tables = GetFontDictionary();
    bool narrow = true;
    for (const wchar_t unit : name)
        narrow = narrow && static_cast<uint32_t>(unit) <= 255;
    if (narrow) {
        const int first = tables.firstCharIndex[static_cast<uint32_t>(name[0])];
        if (first < 0 || static_cast<std::size_t>(first) >= tables.familyCount)
            return nullptr;
        for (std::size_t row = static_cast<std::size_t>(first);
             row < tables.familyCount &&
             static_cast<wchar_t>(static_cast<unsigned char>(tables.families[row].name[0])) == name[0];
             ++row)
            if (NarrowRowBeginsWith(tables.families[row].name, name))
                return &tables.families[row];
        return nullptr;
    }
    for (std::size_t row = 0; row < tables.wideFamilyCount; ++row)
        if (WideRowBeginsWith(tables.wideFamilies[row].name, name))
            return &tables.wideFamilies[row];
    return nullptr;
}

} // namespace

const FontDictionaryRecord* FindFontDictionaryRecord(const std::wstring& name, bool bold, bool italic)
{
    if (name.empty())
        return nullptr;
    const FontDictionaryFamily* family = FindFamily(name);
    if (!family)
        return nullptr;
    // Columns: 0 regular, 1 italic, 2 bold, 3 bold-italic; the wished face
    // first, then the nearest ones.
    static constexpr int kOrder[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const int wish = (italic ? 1 : 0) + (bold ? 2 : 0);
    const FontDictionaryTables& tables = GetFontDictionary();
    for (const int column : kOrder[wish]) {
        const int index = family->faces[column];
        if (index >= 0 && static_cast<std::size_t>(index) < tables.recordCount)
            return &tables.records[index];
    }
    return nullptr;
}
