#include "editor_binary/stream/XmlTextWriter.h"

namespace NSEditorBinary {

void CXmlTextWriter::StartNodeEx(std::wstring_view name, bool hasAttributes)
{
    StartNode(name);
    if (!hasAttributes)
        EndAttributes();
}

void CXmlTextWriter::EndNode(std::wstring_view name, bool isEmpty, bool selfClose)
{
    if (!isEmpty)
        WriteNodeEnd(name);
    else
        WriteString(selfClose ? L"/>" : L">");
}

void CXmlTextWriter::WriteOptionalAttribute(std::wstring_view name, const NSCommon::nullable_string& value)
{
    if (value.IsInit())
        WriteAttribute(name, *value);
}

void CXmlTextWriter::WriteOptionalIntAttribute(std::wstring_view name,
                                               const NSCommon::nullable<int32_t>& value)
{
    if (value.IsInit())
        WriteIntAttribute(name, *value);
}

void CXmlTextWriter::WriteOptionalBoolAttribute(std::wstring_view name, const NSCommon::nullable<bool>& value)
{
    if (value.IsInit())
        WriteBoolAttribute(name, *value);
}

void CXmlTextWriter::WriteNodeValue(std::wstring_view name, std::wstring_view text)
{
    StartNodeEx(name, false);
    WriteEscapedString(text);
    WriteNodeEnd(name);
}

void CXmlTextWriter::WriteNodeValue(std::wstring_view name, int32_t value)
{
    StartNodeEx(name, false);
    WriteINT(value);
    WriteNodeEnd(name);
}

void CXmlTextWriter::WriteNodeValue(std::wstring_view name, bool value)
{
    StartNodeEx(name, false);
    WriteBool(value);
    WriteNodeEnd(name);
}

void CXmlTextWriter::WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable_string& text)
{
    if (text.IsInit())
        WriteNodeValue(name, std::wstring_view(*text));
}

void CXmlTextWriter::WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable<int32_t>& value)
{
    if (value.IsInit())
        WriteNodeValue(name, *value);
}

void CXmlTextWriter::WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable<bool>& value)
{
    if (value.IsInit())
        WriteNodeValue(name, *value);
}

} // namespace NSEditorBinary
