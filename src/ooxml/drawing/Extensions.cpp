#include "ooxml/drawing/Extensions.h"

#include "ooxml/drawing/ElementList.h"

namespace OOX {
namespace Drawing {

std::wstring CCompatExt::toXML() const
{
    std::wstring attributes = L" xmlns:a14=\"";
    attributes += NamespaceUri(ENamespace::A14);
    attributes += L'"';
    WriteSchemaAttributes(attributes, *this);
    std::wstring children;
    WriteSchemaChildren(children, *this);
    std::wstring out;
    WriteElement(out, L"a14:compatExt", attributes, children);
    return out;
}

} // namespace Drawing
} // namespace OOX
