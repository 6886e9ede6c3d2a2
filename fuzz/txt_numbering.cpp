// The list labels of the DOCX-to-text converter on arbitrary bytes: the
// numbering part (as UTF-8 text) is read into its model and taken by the
// label counter; every instance is then asked for labels at every level,
// twice over, with a style lookup that names instances too.
#include "common/WideString.h"
#include "ooxml/word/Numbering.h"
#include "txt/TxtNumbering.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OOX::Word::CNumbering part;
    part.ReadXml(NSCommon::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size)));
    TxtXml::CTxtNumbering numbering;
    numbering.Read(part);
    std::vector<int> ids;
    for (const auto& instance : numbering.m_instances)
        ids.push_back(instance.first);
    // A numbering style that points back at a list of the same style must not
    // loop.
    const auto styleNumId = [&ids](const std::wstring& styleId) {
        return ids.empty() ? 0 : ids[styleId.size() % ids.size()];
    };
    for (int round = 0; round < 2; ++round) {
        for (const int id : ids) {
            for (int level = -1; level <= TxtXml::kNumberingLevels; ++level) {
                const std::wstring label = numbering.NextLabel(id, level, styleNumId);
                for (const wchar_t c : label)
                    if (!TxtXml::IsXmlCharacter(c))
                        std::abort(); // a label the text file could not hold as read
            }
        }
        numbering.ResetCounters();
    }
    return 0;
}
