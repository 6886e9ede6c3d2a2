// The spreadsheet part readers on hostile XML: the input is read as a
// worksheet, a workbook, a shared-string table, a calculation chain, a
// comments part and an external link, each under a small cell budget so
// the limit's failure path is taken too. What the model writes of a part it
// read must be well-formed XML.
#include "ooxml/sheet/SheetModel.h"

#include "common/XmlLiteReader.h"
#include "common/XmlWriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

template <class Part> void ReadAs(const std::vector<unsigned char>& bytes)
{
    Part part;
    part.SetBytes(bytes);
    OOX::Spreadsheet::CCellBudget budget(64);
    NSCommon::Status problem;
    if (!part.ReadModel(budget, problem)) {
        (void)problem.Message();
        return;
    }
    if (!part.WritesModel())
        return;
    XmlUtils::CXmlSink out;
    part.WriteXml(out);
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(out.Bytes().data(), out.size()))
        __builtin_trap();
    while (reader.ReadNextNode()) {
    }
    if (reader.HasError())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    ReadAs<OOX::Spreadsheet::CWorksheet>(bytes);
    ReadAs<OOX::Spreadsheet::CWorkbook>(bytes);
    ReadAs<OOX::Spreadsheet::CSharedStrings>(bytes);
    ReadAs<OOX::Spreadsheet::CCalcChain>(bytes);
    ReadAs<OOX::Spreadsheet::CComments>(bytes);
    ReadAs<OOX::Spreadsheet::CExternalLink>(bytes);
    return 0;
}
