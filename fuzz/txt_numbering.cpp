// The list-label reader of the DOCX-to-text converter on arbitrary bytes (the
// numbering part as stored, in whatever encoding it declares): every
// instance read is then asked for labels at every level, twice over, with a
// style lookup that names instances too.
#include "txt/TxtNumbering.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TxtXml::CTxtNumbering numbering;
    numbering.ReadXml(reinterpret_cast<const char*>(data), size);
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
