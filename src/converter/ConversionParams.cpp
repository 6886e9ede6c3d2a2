#include "converter/ConversionParams.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlNode.h"

#include <variant>

namespace NSConverter {

namespace {

template <class Record>
using FieldMember = std::variant<std::optional<std::wstring> Record::*, std::optional<int32_t> Record::*,
                                 std::optional<bool> Record::*>;

template <class Record> struct FieldRow
{
    const wchar_t* name;
    FieldMember<Record> member;
};

const FieldRow<CConversionParams> kParamsFields[] = {
    {L"m_sKey", &CConversionParams::m_sKey},
    {L"m_sFileFrom", &CConversionParams::m_sFileFrom},
    {L"m_sFileTo", &CConversionParams::m_sFileTo},
    {L"m_nFormatFrom", &CConversionParams::m_nFormatFrom},
    {L"m_nFormatTo", &CConversionParams::m_nFormatTo},
    {L"m_nCsvTxtEncoding", &CConversionParams::m_nCsvTxtEncoding},
    {L"m_nCsvDelimiter", &CConversionParams::m_nCsvDelimiter},
    {L"m_bFromChanges", &CConversionParams::m_bFromChanges},
    {L"m_bDontSaveAdditional", &CConversionParams::m_bDontSaveAdditional},
    {L"m_sAllFontsPath", &CConversionParams::m_sAllFontsPath},
    {L"m_sFontDir", &CConversionParams::m_sFontDir},
    {L"m_sThemeDir", &CConversionParams::m_sThemeDir},
    {L"m_nDocqParams", &CConversionParams::m_nDocqParams},
    {L"m_sHtmlFileInternalPath", &CConversionParams::m_sHtmlFileInternalPath},
    {L"m_sPassword", &CConversionParams::m_sPassword},
};

const FieldRow<CConversionParamsMailMerge> kMailMergeFields[] = {
    {L"fileName", &CConversionParamsMailMerge::fileName},
    {L"from", &CConversionParamsMailMerge::from},
    {L"jsonKey", &CConversionParamsMailMerge::jsonKey},
    {L"mailFormat", &CConversionParamsMailMerge::mailFormat},
    {L"message", &CConversionParamsMailMerge::message},
    {L"recordCount", &CConversionParamsMailMerge::recordCount},
    {L"recordFrom", &CConversionParamsMailMerge::recordFrom},
    {L"recordTo", &CConversionParamsMailMerge::recordTo},
    {L"subject", &CConversionParamsMailMerge::subject},
    {L"to", &CConversionParamsMailMerge::to},
    {L"url", &CConversionParamsMailMerge::url},
    {L"userid", &CConversionParamsMailMerge::userid},
};

template <class Record, std::size_t N>
bool SetFieldFromTable(Record& record, const FieldRow<Record> (&table)[N], std::wstring_view name,
                       const std::wstring& text)
{
    for (const auto& row : table) {
        if (name != row.name)
            continue;
        std::visit(
            [&](auto member) {
                using Value = typename std::remove_reference_t<decltype(record.*member)>::value_type;
                if constexpr (std::is_same_v<Value, std::wstring>)
                    record.*member = text;
                else if constexpr (std::is_same_v<Value, int32_t>)
                    record.*member = NSCommon::ParseInt32(text);
                else
                    record.*member = ParseParamsBoolean(text);
            },
            row.member);
        return true;
    }
    return false;
}

} // namespace

bool ParseParamsBoolean(const std::wstring& text)
{
    std::wstring lower = text;
    for (auto& c : lower)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower == L"true" || lower == L"1" || lower == L"t" || lower == L"on";
}

bool CConversionParamsMailMerge::SetField(std::wstring_view name, const std::wstring& text)
{
    return SetFieldFromTable(*this, kMailMergeFields, name, text);
}

bool CConversionParams::SetField(std::wstring_view name, const std::wstring& text)
{
    return SetFieldFromTable(*this, kParamsFields, name, text);
}

bool CConversionParamsMailMerge::FromXmlNode(XmlUtils::CXmlNode& node)
{
    XmlUtils::CXmlNodeList children;
    node.GetChilds(children);
    for (const auto& child : children) {
        std::wstring text;
        if (child.GetTextIfExist(text))
            SetField(child.GetName(), text);
    }
    return true;
}

bool CConversionParams::FromRootNode(XmlUtils::CXmlNode& root)
{
    XmlUtils::CXmlNodeList children;
    root.GetChilds(children);
    for (auto child : children) {
        const std::wstring name = child.GetName();
        if (name == L"m_oMailMergeSend") {
            m_oMailMergeSend.emplace();
            m_oMailMergeSend->FromXmlNode(child);
            continue;
        }
        std::wstring text;
        if (child.GetTextIfExist(text))
            SetField(name, text);
    }
    return true;
}

bool CConversionParams::FromXmlFile(const std::wstring& path)
{
    XmlUtils::CXmlNode root;
    return root.FromXmlFile(path) && FromRootNode(root);
}

bool CConversionParams::FromXmlText(std::string_view utf8)
{
    XmlUtils::CXmlNode root;
    return root.FromXmlBytes(utf8.data(), utf8.size()) && FromRootNode(root);
}

std::wstring CConversionParams::GetXmlOptions() const
{
    // Without an encoding the readers get the UTF-8 row of the code-page
    // table: they take the number as a row index, not as a code page.
    constexpr int32_t kUtf8CodePageRow = 46;
    const int32_t codePage = m_nCsvTxtEncoding.value_or(kUtf8CodePageRow);

    wchar_t delimiter = L',';
    switch (m_nCsvDelimiter.value_or(4)) {
    case 1:
        delimiter = L'\t';
        break;
    case 2:
        delimiter = L';';
        break;
    case 3:
        delimiter = L':';
        break;
    case 5:
        delimiter = L' ';
        break;
    default:
        break;
    }

    int fileType = (m_nFormatFrom && *m_nFormatFrom == 0x104) ? 2 : 1;
    std::wstring extra;
    if (m_nFormatTo) {
        if (*m_nFormatTo == 0x808)
            extra = L" saveFileType='3'";
        else if (*m_nFormatTo == 0x104)
            fileType = 2;
    }

    std::wstring text = L"<xmlOptions><fileOptions fileType='";
    text += NSCommon::IntToWide(fileType);
    text += L"' codePage='";
    text += NSCommon::IntToWide(codePage);
    text += L"' delimiter='";
    // Through the escaper: a raw TAB in an attribute would reach the reader as a blank.
    text += NSCommon::EscapeXmlText(std::wstring_view(&delimiter, 1), NSCommon::XmlEscapeContext::Attribute);
    text += L"' ";
    text += extra;
    text += L" /><TXTOptions><Encoding>";
    text += NSCommon::IntToWide(codePage);
    text += L"</Encoding></TXTOptions></xmlOptions>";
    return text;
}

} // namespace NSConverter
