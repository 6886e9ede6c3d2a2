// Reads arbitrary bytes as XML holding VML: every VML shape or group met in
// the document is read and written back; what was written must read again
// (under a root that declares the conventional prefixes), and from then on
// a round trip must not change the text. (The first pass may: a prefix the
// input uses without binding it gains a declaration once it is bound.)
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/vml/VmlShapes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::wstring ReadAgain(const std::wstring& written)
{
    std::wstring xml = L"<root";
    OOX::AppendNamespaceDeclarations(xml);
    xml += L'>' + written + L"</root>";
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml) || !reader.ReadNextElement() || !reader.ReadNextChildAtDepth(0))
        std::abort(); // written VML that does not parse
    const auto again = OOX::Vml::CreateVmlShape(reader);
    if (again == nullptr)
        std::abort(); // written VML that is no shape
    return again->toXML();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring xml = NSCommon::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml))
        return 0;
    while (reader.ReadNextElement()) {
        const auto shape = OOX::Vml::CreateVmlShape(reader);
        if (shape != nullptr && !reader.HasError()) {
            const std::wstring second = ReadAgain(shape->toXML());
            if (ReadAgain(second) != second)
                std::abort(); // a round trip changed the text
        }
    }
    return 0;
}
