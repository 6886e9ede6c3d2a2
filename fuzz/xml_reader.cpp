// Fuzz entry of the XML pull reader and the node tree built on it: any bytes
// must be walked to the end without a crash, a hang or a leak.
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Reads the attributes of the current element, as element readers do.
size_t ReadAttributes(XmlUtils::CXmlLiteReader& reader)
{
    size_t total = 0;
    if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
        do {
            total += reader.GetNodeName().size() + reader.GetNodeValue().size();
            total += reader.GetNamespaceURI().size() + reader.GetNodeLocalName().size();
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    return total;
}

// Walks the children with the depth loop, taking each child's text, inner or
// outer XML in turn, or recursing, so every operation meets every shape.
size_t Walk(XmlUtils::CXmlLiteReader& reader, int level)
{
    size_t total = ReadAttributes(reader);
    if (reader.IsEmptyElement())
        return total;
    const int depth = reader.GetDepth();
    int child = 0;
    while (reader.ReadNextChildAtDepth(depth)) {
        total += XmlUtils::GetLocalName(reader.GetNodeName()).size();
        switch ((child++ + level) % 5) {
        case 0:
            total += reader.GetElementText().size();
            break;
        case 1:
            total += reader.GetOuterXml().size();
            break;
        case 2:
            total += reader.GetInnerXml().size();
            break;
        case 3:
            if (!reader.IsEmptyElement())
                reader.SkipToElementEnd();
            break;
        default:
            total += Walk(reader, level + 1);
            break;
        }
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t total = 0;

    XmlUtils::CXmlLiteReader reader;
    if (reader.FromBytes(bytes, size))
        while (reader.ReadNextElement())
            total += Walk(reader, 0);

    XmlUtils::CXmlNode root;
    if (root.FromXmlBytes(bytes, size)) {
        XmlUtils::CXmlNodeList children;
        root.GetNodes(L"*", children);
        for (const auto& child : children)
            total += child.GetXml().size() + child.GetText().size();
        total += root.GetXml().size();
    }

    // The same input as wide text, the way FromString gets it.
    std::wstring wide;
    wide.reserve(size);
    for (size_t i = 0; i < size; ++i)
        wide.push_back(static_cast<wchar_t>(data[i]));
    XmlUtils::CXmlNode fromText;
    if (fromText.FromXmlString(wide))
        total += fromText.GetXml().size();

    return total == static_cast<size_t>(-1) ? 1 : 0;
}
