// The DOCX-to-text converter on a hostile unpacked package: the input is
// split at each "\n@@part@@\n" into word/document.xml, word/styles.xml,
// word/numbering.xml, word/footnotes.xml and word/endnotes.xml (missing ones
// stay empty), kept as bytes so that each part is read in the encoding it
// declares. The relationships name all five parts; the package is converted
// to a text file and, with the same parts, in code page 1251.
#include "common/Directory.h"
#include "common/File.h"
#include "common/FilePath.h"
#include "txt/TxtXmlFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeparator = "\n@@part@@\n";

void Put(const std::wstring& folder, const std::wstring& name, std::string_view bytes)
{
    const std::wstring path = folder + L"/" + name;
    NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path));
    NSCommon::WriteAllBytes(path, bytes.data(), bytes.size());
}

std::string Relationship(int id, const char* type, const char* target)
{
    return "<Relationship Id=\"rId" + std::to_string(id) +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
           "\" Target=\"" + target + "\"/>";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (parts.size() < 4) {
        const std::size_t at = input.find(kSeparator, start);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(start, at - start));
        start = at + kSeparator.size();
    }
    parts.push_back(input.substr(start));
    parts.resize(5);

    const std::wstring folder = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fuzz-docx-text-");
    if (folder.empty())
        return 0;
    const std::wstring in = folder + L"/in";
    Put(in, L"[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    Put(in, L"_rels/.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
            Relationship(1, "officeDocument", "word/document.xml") + "</Relationships>");
    Put(in, L"word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
            Relationship(1, "styles", "styles.xml") + Relationship(2, "numbering", "numbering.xml") +
            Relationship(3, "footnotes", "footnotes.xml") + Relationship(4, "endnotes", "endnotes.xml") +
            "</Relationships>");
    const wchar_t* const names[] = {L"word/document.xml", L"word/styles.xml", L"word/numbering.xml",
                                    L"word/footnotes.xml", L"word/endnotes.xml"};
    for (std::size_t i = 0; i < parts.size(); ++i)
        Put(in, names[i], parts[i]);

    TxtXml::CTxtXmlFile converter;
    converter.DocxToTxt(in, folder + L"/out.txt", L"");
    converter.DocxToTxt(in, folder + L"/out1251.txt",
                        L"<xmlOptions><TXTOptions><Encoding>1251</Encoding></TXTOptions></xmlOptions>");
    NSCommon::DeleteDirectory(folder, true);
    return 0;
}
