#pragma once
// Helpers of the document-binary tests: an unpacked package around a body,
// and the bytes of hand-made records.
#include "EditorTestFiles.h"

#include "common/Directory.h"
#include "common/File.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace EditorTest {

inline const char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline const char kRelationshipsNamespace[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

inline void Put(const std::wstring& path, const std::string& text)
{
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, text.data(), text.size())) << text;
}

// An unpacked package whose document body is body; relationships are added
// to the document's own.
inline std::wstring WritePackage(const WorkFolder& work, const std::string& body,
                                 const std::string& relationships = std::string())
{
    const std::wstring folder = work.Sub(L"package");
    NSCommon::CreateDirectories(folder + L"/_rels");
    NSCommon::CreateDirectories(folder + L"/word/_rels");
    Put(folder + L"/[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    Put(folder + L"/_rels/.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
            std::string(kRelationshipsNamespace) +
            "/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    Put(folder + L"/word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
            relationships + "</Relationships>");
    Put(folder + L"/word/document.xml",
        "<w:document xmlns:w=\"" + std::string(kWordNamespace) + "\" xmlns:r=\"" + kRelationshipsNamespace +
            "\" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body>" + body +
            "</w:body></w:document>");
    return folder;
}

inline std::vector<uint8_t> Long(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An item: type, LONG length, body.
inline std::vector<uint8_t> Item(uint8_t type, const std::vector<uint8_t>& body)
{
    return Cat({{type}, Long(static_cast<int32_t>(body.size())), body});
}

// A property of kind 6: type, 6, LONG length, value.
inline std::vector<uint8_t> Variable(uint8_t type, const std::vector<uint8_t>& value)
{
    return Cat({{type, 6}, Long(static_cast<int32_t>(value.size())), value});
}

inline std::vector<uint8_t> Utf16(const std::u16string& text)
{
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        bytes.push_back(uint8_t(unit));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

// A bare binary whose main table lists one document section holding section.
inline std::vector<uint8_t> DocumentSection(const std::vector<uint8_t>& section)
{
    return Cat({{1, 6}, Long(6), Long(static_cast<int32_t>(section.size())), section});
}

} // namespace EditorTest
