// Reads arbitrary bytes as Office math (the root element is taken as a math
// paragraph, a math zone or the math settings, by its name) and writes it
// back; what was written must read again and write the same text a second
// time, and a copy must write the same text.
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/math/MathContent.h"
#include "ooxml/math/MathProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

template <class T> std::wstring ReadAndWrite(const std::wstring& xml)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml) || !reader.ReadNextElement())
        return std::wstring();
    const std::unique_ptr<T> element = NSCommon::MakeFrom<T>(reader);
    T copy(*element);
    const std::wstring written = element->toXML();
    if (copy.toXML() != written)
        std::abort(); // a copy that differs
    return written;
}

// Under a root that declares the math and main namespaces, as in a part.
std::wstring Wrapped(const std::wstring& element)
{
    std::wstring xml = L"<root";
    OOX::AppendNamespaceDeclarations(xml);
    return xml + L">" + element + L"</root>";
}

template <class T> void CheckRoundTrip(const std::wstring& xml)
{
    const std::wstring written = ReadAndWrite<T>(xml);
    if (written.empty())
        return;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(Wrapped(written)) || !reader.ReadNextElement() || !reader.ReadNextElement())
        std::abort(); // written math that does not parse
    if (NSCommon::MakeFrom<T>(reader)->toXML() != written)
        std::abort(); // a second round changed the text
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring xml = NSCommon::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    XmlUtils::CXmlLiteReader probe;
    if (!probe.FromString(xml) || !probe.ReadNextElement())
        return 0;
    const OOX::XmlName name = OOX::ReaderName(probe);
    if (name.local == L"oMathPara")
        CheckRoundTrip<OOX::Logic::COMathPara>(xml);
    else if (name.local == L"mathPr")
        CheckRoundTrip<OOX::Logic::CMathPr>(xml);
    else
        CheckRoundTrip<OOX::Logic::COMath>(xml);
    return 0;
}
