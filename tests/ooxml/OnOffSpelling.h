#pragma once
// The word model writes on/off values as words ("false" where a producer
// wrote "0"); tests that compare written XML with a producer's turn both
// spellings into one before comparing.
#include <cstddef>
#include <string>
#include <utility>

namespace DorvexTest {

inline std::wstring OnOffAsDigits(std::wstring xml)
{
    const std::pair<std::wstring, std::wstring> words[] = {{L"w:val=\"false\"", L"w:val=\"0\""},
                                                           {L"w:val=\"true\"", L"w:val=\"1\""}};
    for (const auto& [word, digit] : words)
        for (std::size_t at = xml.find(word); at != std::wstring::npos; at = xml.find(word, at))
            xml.replace(at, word.size(), digit);
    return xml;
}

} // namespace DorvexTest
