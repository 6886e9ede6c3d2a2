#pragma once
// What one conversion is asked to do: paths, formats, text and CSV options,
// folders, password, collaborative changes and mail merge. Filled from the
// parameters file that the document service writes, or from the two-path
// command line. Every field is optional.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace XmlUtils {
class CXmlNode;
}

namespace NSConverter {

class CConversionParamsMailMerge
{
public:
    std::optional<std::wstring> fileName;
    std::optional<std::wstring> from;
    std::optional<std::wstring> jsonKey;
    std::optional<int32_t> mailFormat;
    std::optional<std::wstring> message;
    std::optional<int32_t> recordCount;
    std::optional<int32_t> recordFrom;
    std::optional<int32_t> recordTo;
    std::optional<std::wstring> subject;
    std::optional<std::wstring> to;
    std::optional<std::wstring> url;
    std::optional<std::wstring> userid;

    // Fills the fields named by the element's children that have text.
    bool FromXmlNode(XmlUtils::CXmlNode& node);
    // One child element: false when the name is no field of this record.
    bool SetField(std::wstring_view name, const std::wstring& text);
};

class CConversionParams
{
public:
    std::optional<std::wstring> m_sKey;
    std::optional<std::wstring> m_sFileFrom;
    std::optional<std::wstring> m_sFileTo;
    std::optional<int32_t> m_nFormatFrom = 0;
    std::optional<int32_t> m_nFormatTo;
    std::optional<int32_t> m_nCsvTxtEncoding;
    std::optional<int32_t> m_nCsvDelimiter;
    std::optional<bool> m_bFromChanges;
    std::optional<bool> m_bDontSaveAdditional;
    std::optional<std::wstring> m_sAllFontsPath;
    std::optional<std::wstring> m_sFontDir;
    std::optional<std::wstring> m_sThemeDir;
    std::optional<CConversionParamsMailMerge> m_oMailMergeSend;
    std::optional<int32_t> m_nDocqParams;
    std::optional<std::wstring> m_sHtmlFileInternalPath;
    std::optional<std::wstring> m_sPassword;

    // Reads the parameters file. False when it does not load as XML (missing,
    // truncated or malformed): the caller stops rather than guessing.
    bool FromXmlFile(const std::wstring& path);
    // The same from the file's text (UTF-8 bytes).
    bool FromXmlText(std::string_view utf8);
    // One child element of the root: false when the name is no field.
    bool SetField(std::wstring_view name, const std::wstring& text);

    std::wstring GetFontDir() const { return m_sFontDir.value_or(std::wstring()); }
    std::wstring GetPassword() const { return m_sPassword.value_or(std::wstring()); }
    bool DontSaveAdditional() const { return m_bDontSaveAdditional.value_or(false); }
    // The options text of the spreadsheet serializer and the plain-text converter.
    std::wstring GetXmlOptions() const;

private:
    bool FromRootNode(XmlUtils::CXmlNode& root);
};

// "true", "1", "t" and "on" in any case are true; anything else is false.
bool ParseParamsBoolean(const std::wstring& text);

} // namespace NSConverter
