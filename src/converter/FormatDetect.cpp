#include "converter/FormatChecker.h"

#include "converter/FormatId.h"

namespace NSConverter::NSFormatDetect {

namespace {

bool Contains(std::string_view text, std::string_view what)
{
    return text.find(what) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view what)
{
    return text.size() >= what.size() && text.compare(0, what.size(), what) == 0;
}

struct ContentTypeGroup
{
    int32_t format;
    const char* types[5];
};

// Checked in this order: the first group with a hit wins.
constexpr ContentTypeGroup kContentTypeGroups[] = {
    {Format::Docx,
     {"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
      "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
      "application/vnd.ms-word.document.macroEnabled.main+xml",
      "application/vnd.ms-word.template.macroEnabledTemplate.main+xml", nullptr}},
    {Format::Xlsx,
     {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
      "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
      "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
      "application/vnd.ms-excel.template.macroEnabled.main+xml", nullptr}},
    {Format::Pptx,
     {"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml",
      "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml",
      "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml",
      "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml",
      "application/vnd.ms-powerpoint.template.macroEnabled.main+xml"}},
    {Format::Ppsx,
     {"application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml", nullptr}},
};

struct MediaType
{
    int32_t format;
    const char* type;
};

constexpr MediaType kOdfMimetypes[] = {
    {Format::Odt, "application/vnd.oasis.opendocument.text"},
    {Format::Ods, "application/vnd.oasis.opendocument.spreadsheet"},
    {Format::Odp, "application/vnd.oasis.opendocument.presentation"},
    {Format::Epub, "application/epub+zip"},
};

// Scans the first hundred positions for a tag that holds the word; "<" opens
// a tag and ">" closes it.
bool HasTagWith(std::string_view bytes, std::size_t limit, std::string_view word, bool anyCase)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    bool inTag = false;
    for (std::size_t i = 0; i < 100 && i < limit; ++i) {
        const char c = bytes[i];
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (inTag && i + word.size() <= bytes.size()) {
            bool match = true;
            for (std::size_t k = 0; k < word.size() && match; ++k)
                match = anyCase ? lower(bytes[i + k]) == word[k] : bytes[i + k] == word[k];
            if (match)
                return true;
        }
    }
    return false;
}

} // namespace

int32_t FromContentTypes(std::string_view contentTypes)
{
    for (const auto& group : kContentTypeGroups)
        for (const char* type : group.types)
            if (type && Contains(contentTypes, type))
                return group.format;
    return 0;
}

int32_t FromOdfMimetype(std::string_view mimetype)
{
    for (const auto& row : kOdfMimetypes)
        if (Contains(mimetype, row.type))
            return row.format;
    return 0;
}

int32_t FromOdfManifest(std::string_view manifest)
{
    int32_t best = 0;
    std::size_t bestAt = std::string_view::npos;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = manifest.find(kOdfMimetypes[i].type);
        if (at < bestAt) {
            bestAt = at;
            best = kOdfMimetypes[i].format;
        }
    }
    return best;
}

int32_t FromEditorContainerHead(std::string_view head)
{
    if (StartsWith(head, "ZEZA"))
        return Format::Docq;
    if (StartsWith(head, "VUZA"))
        return Format::Xlsq;
    if (StartsWith(head, "DADI"))
        return Format::Pptq;
    return 0;
}

bool IsXpsRootRelationships(std::string_view rels)
{
    return Contains(rels, "http://schemas.microsoft.com/xps/2005/06/fixedrepresentation");
}

int32_t FromLeadingBytes(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    if (n > 4 && StartsWith(bytes, "{\\rtf"))
        return Format::Rtf;
    if (n > 3) {
        if (StartsWith(bytes, "ZEZA"))
            return Format::DocumentBinary;
        if (StartsWith(bytes, "VUZA"))
            return Format::SpreadsheetBinary;
        if (StartsWith(bytes, "DADI"))
            return Format::PresentationBinary;
    }
    if (n > 0) {
        // "%PDF-" within the first 19 bytes (fewer for a short file), before any zero byte.
        const std::size_t window = n < 20 ? n - 1 : 19;
        std::string_view head = bytes.substr(0, window);
        const std::size_t zero = head.find('\0');
        if (zero != std::string_view::npos)
            head = head.substr(0, zero);
        if (Contains(head, "%PDF-"))
            return Format::Pdf;
    }
    if (n > 7 && StartsWith(bytes, "AT&TFORM"))
        return Format::Djvu;
    if (n > 4 && HasTagWith(bytes, n - 4, "html", true))
        return Format::Html;
    if (n > 11 && HasTagWith(bytes, n - 11, "FictionBook", false))
        return Format::Fb2;
    return 0;
}

namespace {

// The extension with its dot, in lower case; "unknown" without one.
std::wstring LowerExtension(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    std::wstring ext = dot == std::wstring::npos ? std::wstring(L"unknown") : path.substr(dot);
    for (auto& c : ext)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return ext;
}

constexpr const wchar_t* kBinaryFormatExtensions[] = {
    L".doc",  L".dot",  L".docx", L".docm", L".dotx", L".dotm", L".xls",  L".xlt",  L".xlsx",
    L".xlsm", L".xltx", L".xltm", L".xlsb", L".ppt",  L".pps",  L".pot",  L".pptx", L".pptm",
    L".ppsx", L".ppsm", L".potx", L".potm", L".odt",  L".ott",  L".ods",  L".ots",  L".odp",
    L".otp",  L".rtf",  L".pdf",  L".djvu", L".xps",  L".oxps", L".epub", L".xlsq", L".pptq",
};

} // namespace

bool HasBinaryFormatExtension(const std::wstring& path)
{
    const std::wstring ext = LowerExtension(path);
    for (const wchar_t* known : kBinaryFormatExtensions)
        if (ext == known)
            return true;
    return false;
}

bool IsCompoundFileHead(std::string_view bytes)
{
    return StartsWith(bytes, std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

bool IsEarlyWordProcessingHead(std::string_view bytes)
{
    return StartsWith(bytes, std::string_view("\xDB\xA5", 2));
}

int32_t FromExtension(const std::wstring& path)
{
    const std::wstring ext = LowerExtension(path);
    if (ext == L".mht")
        return Format::Mht;
    if (ext == L".csv")
        return Format::Csv;
    if (ext == L".html" || ext == L".htm")
        return Format::Html;
    if (ext == L".bin")
        return Format::DrawingCommandBinary;
    if (ext == L".docq")
        return Format::Docq;
    return Format::Txt;
}

} // namespace NSConverter::NSFormatDetect
