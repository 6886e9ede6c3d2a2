// Reads arbitrary bytes as a w:sectPr (or a:hslClr) through both readers and
// writes the result, then reads what was written again: the writer must
// always produce well-formed XML that reads back.
#include "common/Nullable.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/drawing/HslColor.h"
#include "ooxml/word/SectPr.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class T> void ReadBothWays(const uint8_t* data, size_t size)
{
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromBytes(reinterpret_cast<const char*>(data), size) && reader.ReadNextElement()) {
        const std::unique_ptr<T> fromReader = NSCommon::MakeFrom<T>(reader);
        const std::wstring written = fromReader->toXML();
        XmlUtils::CXmlNode again;
        if (!again.FromXmlString(
                L"<root xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">" +
                written + L"</root>"))
            std::abort(); // written XML that does not read back
        T copy(*fromReader);
        copy = *fromReader;
    }
    XmlUtils::CXmlNode node;
    if (node.FromXmlBytes(reinterpret_cast<const char*>(data), size)) {
        const std::unique_ptr<T> fromNode = NSCommon::MakeFrom<T>(node);
        (void)fromNode->toXML();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadBothWays<OOX::Logic::CSectionProperty>(data, size);
    ReadBothWays<OOX::Drawing::CHslColor>(data, size);
    return 0;
}
