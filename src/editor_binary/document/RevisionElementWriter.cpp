#include "editor_binary/document/RevisionElementWriter.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "ooxml/word/TablePropertyValues.h"

namespace NSEditorBinary {
namespace Document {

namespace {

void AppendAttribute(std::wstring& out, const wchar_t* name, const std::wstring& value)
{
    if (value.empty())
        return;
    out += L' ';
    out += name;
    out += L"=\"";
    out += NSCommon::EscapeXmlText(value, NSCommon::XmlEscapeContext::Attribute);
    out += L'"';
}

void AppendNumber(std::wstring& out, const wchar_t* name, const std::optional<int32_t>& value)
{
    if (!value.has_value())
        return;
    out += L' ';
    out += name;
    out += L"=\"" + NSCommon::IntToWide(*value) + L"\"";
}

void AppendPart(std::wstring& out, const std::optional<std::wstring>& part, const wchar_t* open,
                const wchar_t* close)
{
    if (!part.has_value())
        return;
    out += open;
    out += *part;
    out += close;
}

// A cell merge's state by its name ("cont", "rest"); a code without one
// writes nothing.
void AppendMerge(std::wstring& out, const wchar_t* name, const std::optional<int32_t>& value)
{
    if (!value.has_value())
        return;
    const std::wstring_view text = NSCommon::PrintEnum(static_cast<SimpleTypes::EAnnotationVMerge>(*value));
    if (text.empty())
        return;
    out += L' ';
    out += name;
    out += L"=\"";
    out += text;
    out += L'"';
}

} // namespace

void CRevisionRecord::Write(std::wstring& out, const wchar_t* name) const
{
    if (!HasAttributes())
        return;
    out += L'<';
    out += name;
    AppendNumber(out, L"w:id", id);
    AppendAttribute(out, L"w:author", author);
    AppendAttribute(out, L"w:date", date);
    AppendAttribute(out, L"qxuserid", userId);
    AppendMerge(out, L"w:vMerge", vMerge);
    AppendMerge(out, L"w:vMergeOrig", vMergeOrig);
    const bool hasBody = runProperties || paragraphProperties || sectionProperties || tableProperties ||
                         tableGrid || rowProperties || cellProperties || paragraphContent || runContent;
    if (!hasBody) {
        out += L" />";
        return;
    }
    out += L'>';
    AppendPart(out, runProperties, L"", L"");
    AppendPart(out, paragraphProperties, L"<w:pPr>", L"</w:pPr>");
    AppendPart(out, sectionProperties, L"<w:sectPr>", L"</w:sectPr>");
    AppendPart(out, tableProperties, L"", L"");
    AppendPart(out, tableGrid, L"<w:tblGrid>", L"</w:tblGrid>");
    AppendPart(out, rowProperties, L"<w:trPr>", L"</w:trPr>");
    AppendPart(out, cellProperties, L"<w:tcPr>", L"</w:tcPr>");
    AppendPart(out, paragraphContent, L"", L"");
    AppendPart(out, runContent, L"", L"");
    out += L"</";
    out += name;
    out += L" >";
}

std::wstring CRevisionRecord::ToXml(const wchar_t* name) const
{
    std::wstring out;
    Write(out, name);
    return out;
}

} // namespace Document
} // namespace NSEditorBinary
