// Reads arbitrary bytes as XML holding the VML a run or the settings carry:
// every w:pict, w:object, w:contentPart, w:shapeDefaults and
// w:hdrShapeDefaults, and every o:, w10: or x: element the model knows, met
// anywhere in the document, is read and written back; what was written must
// read again (under a root that declares the conventional prefixes), and
// from then on a round trip must not change the text. The values converters
// use are computed on the way (client data numbers, colour lists).
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/vml/VmlClientData.h"
#include "ooxml/vml/VmlOffice.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunObjects.h"
#include "ooxml/word/ShapeDefaults.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<OOX::WritingElement> Create(XmlUtils::CXmlLiteReader& reader)
{
    const OOX::XmlName name = OOX::ReaderName(reader);
    if (name.Is(OOX::ENamespace::W, L"shapeDefaults") || name.Is(OOX::ENamespace::W, L"hdrShapeDefaults"))
        return NSCommon::MakeFrom<OOX::Settings::CShapeDefaults>(reader);
    if (name.Is(OOX::ENamespace::W, L"pict") || name.Is(OOX::ENamespace::W, L"object") ||
        name.Is(OOX::ENamespace::W, L"contentPart"))
        return OOX::Logic::CreateRunContent(reader);
    if (name.ns == OOX::ENamespace::O || name.ns == OOX::ENamespace::W10 || name.ns == OOX::ENamespace::X)
        return OOX::Vml::CreateVmlElement(reader, name);
    return nullptr;
}

void Use(const OOX::WritingElement& element)
{
    if (const auto* data = dynamic_cast<const OOX::Vml::CClientData*>(&element)) {
        data->GetAnchorNumbers();
        data->GetRow();
        data->GetMoveWithCells();
    } else if (const auto* defaults = dynamic_cast<const OOX::VmlOffice::CShapeDefaults*>(&element)) {
        if (defaults->m_oColorMru.IsInit())
            defaults->m_oColorMru->GetColors();
    }
}

std::wstring ReadAgain(const std::wstring& written)
{
    std::wstring xml = L"<root";
    OOX::AppendNamespaceDeclarations(xml);
    xml += L'>' + written + L"</root>";
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml) || !reader.ReadNextElement() || !reader.ReadNextChildAtDepth(0))
        std::abort(); // written XML that does not parse
    const auto again = Create(reader);
    if (again == nullptr)
        std::abort(); // written XML that is not the element read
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
        const auto element = Create(reader);
        if (element == nullptr || reader.HasError())
            continue;
        Use(*element);
        const std::wstring second = ReadAgain(element->toXML());
        if (ReadAgain(second) != second)
            std::abort(); // a round trip changed the text
    }
    return 0;
}
