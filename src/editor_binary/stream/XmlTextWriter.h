#pragma once
// The wide-text XML writer into which the presentation and drawing element
// writers write a part. It adds nothing of its own between the pieces it is
// given (no declaration, no indentation), carries the little state element
// writers share while they write one part, and escapes every value it is
// given as data (attribute values and node values) exactly once through the
// common escaper, so characters XML 1.0 forbids never reach the output.
// Markup itself (element names, raw fragments) goes in through WriteString.
#include "common/Nullable.h"
#include "common/XmlWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSEditorBinary {

// What the XML is written for.
enum class XmlDocumentType : uint8_t {
    Presentation = 0, // "p:" shapes
    Document = 1,     // WordprocessingML drawings: "wps", "wpg", "pic"
    Spreadsheet = 2,  // "xdr:" drawings
    Chart = 3,        // "c:" chart parts
    TextEffects = 4,  // Word 2010 text effects in "w14:"
};

class CXmlTextWriter : public XmlUtils::CXmlTextBuffer
{
public:
    // Shape flags.
    static constexpr int32_t kFlagPictureInDocument = 1; // "pic:spPr" instead of "wps:spPr"
    static constexpr int32_t kFlagGroupFill = 2;         // an empty fill of a grouped shape is "<a:grpFill/>"
    static constexpr int32_t kFlagPlainShapeProperties = 4; // "a:spPr" (object defaults)

    CXmlTextWriter() = default;

    // Forgets the text, keeps the buffer.
    void Clear() { ClearNoAttack(); }

    void WriteStdString(const std::wstring& text) { WriteString(text); }
    void WriteBool(bool value) { WriteString(value ? L"1" : L"0"); }

    // "<" and the name, then ">" unless attributes follow.
    void StartNodeEx(std::wstring_view name, bool hasAttributes);
    // Not empty: "</name>". Empty: "/>" when selfClose, else ">".
    void EndNode(std::wstring_view name, bool isEmpty = false, bool selfClose = false);

    // Values are plain text and always escaped; the escaped and the plain
    // names are kept for the element writers that use either.
    void WriteAttribute(std::wstring_view name, std::wstring_view value)
    {
        WriteEscapedAttribute(name, value);
    }
    void WriteOptionalAttribute(std::wstring_view name, const NSCommon::nullable_string& value);
    void WriteOptionalEscapedAttribute(std::wstring_view name, const NSCommon::nullable_string& value)
    {
        WriteOptionalAttribute(name, value);
    }
    void WriteOptionalIntAttribute(std::wstring_view name, const NSCommon::nullable<int32_t>& value);
    void WriteOptionalBoolAttribute(std::wstring_view name, const NSCommon::nullable<bool>& value);
    // Any value type that prints itself with ToString (enumerations and other
    // simple types).
    template <class T>
    void WriteOptionalLimitAttribute(std::wstring_view name, const NSCommon::nullable<T>& value)
    {
        if (value.IsInit())
            WriteAttribute(name, value->ToString());
    }

    // <name>value</name>, the text escaped.
    void WriteNodeValue(std::wstring_view name, std::wstring_view text);
    void WriteNodeValue(std::wstring_view name, const wchar_t* text)
    {
        WriteNodeValue(name, std::wstring_view(text ? text : L""));
    }
    void WriteNodeValue(std::wstring_view name, int32_t value);
    void WriteNodeValue(std::wstring_view name, bool value);
    void WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable_string& text);
    void WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable<int32_t>& value);
    void WriteOptionalNodeValue(std::wstring_view name, const NSCommon::nullable<bool>& value);

    // Element classes write themselves with toXmlWriter(CXmlTextWriter*).
    template <class T> void WriteNullable(const NSCommon::nullable<T>& element)
    {
        if (element.IsInit())
            element->toXmlWriter(this);
    }
    // Nothing at all for an empty vector.
    template <class T> void WriteArray(std::wstring_view name, const std::vector<T>& elements)
    {
        if (elements.empty())
            return;
        StartNodeEx(name, false);
        WriteArray(elements);
        WriteNodeEnd(name);
    }
    template <class T> void WriteArray(const std::vector<T>& elements)
    {
        for (const T& e : elements)
            e.toXmlWriter(this);
    }

    // String-building forms for elements that give their XML as text (toXML);
    // the named form writes its tags also around an empty vector.
    template <class T>
    static void WriteArrayToString(std::wstring& out, std::wstring_view name, const std::vector<T>& elements)
    {
        out.append(L"<").append(name).append(L">");
        WriteArrayToString(out, elements);
        out.append(L"</").append(name).append(L">");
    }
    template <class T> static void WriteArrayToString(std::wstring& out, const std::vector<T>& elements)
    {
        for (const T& e : elements)
            out += e.toXML();
    }
    template <class T>
    static void WriteNullableToString(std::wstring& out, const NSCommon::nullable<T>& element)
    {
        if (element.IsInit())
            out += element->toXML();
    }

    // State shared by the element writers of one part; the writer itself never
    // changes it.
    XmlDocumentType m_eDocType = XmlDocumentType::Presentation;
    int32_t m_lFlag = 0;        // shape flags above
    int32_t m_lGroupDepth = 0;  // open group shapes
    int32_t m_lObjectId = 0;    // next "id" of non-visual properties
    int32_t m_lObjectIdVML = 0; // next VML shape number
    // Pending VML style, attribute and node texts of the shape being written.
    std::wstring m_strStyleMain;
    std::wstring m_strAttributesMain;
    std::wstring m_strNodes;
    std::wstring m_strStyleWrap;
};

} // namespace NSEditorBinary
