// The styles part reader on hostile XML: whatever it reads, the part it
// writes (with and without the defaults of a written package) is
// well-formed, and reading that text gives a part that writes the same text.
#include "ooxml/sheet/Styles.h"

#include "common/XmlLiteReader.h"
#include "common/XmlWriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using OOX::Spreadsheet::CStyles;

bool Read(CStyles& part, std::vector<unsigned char> bytes)
{
    part.SetBytes(std::move(bytes));
    OOX::Spreadsheet::CCellBudget budget(64);
    NSCommon::Status problem;
    return part.ReadModel(budget, problem) && part.WritesModel();
}

std::vector<unsigned char> Write(const CStyles& part)
{
    XmlUtils::CXmlSink out;
    part.WriteXml(out);
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(out.Bytes().data(), out.size()))
        __builtin_trap();
    while (reader.ReadNextNode()) {
    }
    if (reader.HasError())
        __builtin_trap();
    const auto* text = reinterpret_cast<const unsigned char*>(out.Bytes().data());
    return std::vector<unsigned char>(text, text + out.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CStyles part;
    if (!Read(part, std::vector<unsigned char>(data, data + size)))
        return 0;
    const std::vector<unsigned char> first = Write(part);
    CStyles again;
    if (!Read(again, first) || Write(again) != first)
        __builtin_trap();
    part.PrepareToWrite();
    Write(part);
    return 0;
}
