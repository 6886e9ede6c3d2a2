// The main document part collects every v:shapetype in a second pass, run
// only when the bytes may hold one: read from its file in pieces, the part
// collects the same shape types as from its bytes, whatever the encoding and
// wherever the word falls among the pieces.
#include "common/Directory.h"
#include "common/WideString.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Notes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using OOX::Logic::CDocumentContent;

const std::string kRoot =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\"><w:body>";
const std::string kEnd = "</w:body></w:document>";
const std::string kShapeType = "<w:p><w:r><w:pict><v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\"/>"
                               "<v:shape type=\"#_x0000_t202\"/></w:pict></w:r></w:p>";

std::string Utf16Le(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

struct Folder
{
    std::wstring path = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"shapetypes-");
    ~Folder() { FileSystemUtils::DeleteFolder(path); }
    std::wstring Write(const std::string& bytes) const
    {
        const std::wstring file = path + L"/document.xml";
        std::ofstream(NSCommon::WideToUtf8(file), std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }
};

TEST(DocumentShapeTypes, CollectedFromFileAsFromBytes)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::size_t shapeTypes;
    };
    // Padding that moves the word across the seams of the first pieces.
    auto padded = [](std::size_t at) {
        const std::string head = kRoot + "<w:p><w:r><w:t>";
        const std::string before = "</w:t></w:r></w:p><w:p><w:r><w:pict><v:";
        return head + std::string(at - head.size() - before.size(), 'x') + before +
               kShapeType.substr(kShapeType.find("shapetype")) + kEnd;
    };
    std::vector<Case> cases = {
        {"none", kRoot + "<w:p><w:r><w:t>shape type</w:t></w:r></w:p>" + kEnd, 0},
        {"one", kRoot + kShapeType + kEnd, 1},
        {"two", kRoot + kShapeType + "<w:p/>" + kShapeType + kEnd, 2},
        {"byte-order mark", "\xEF\xBB\xBF" + kRoot + kShapeType + kEnd, 1},
        {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kRoot + kShapeType + kEnd, 1},
        {"utf-16", Utf16Le(kRoot + kShapeType + kEnd), 1},
    };
    for (std::size_t at = 4080; at <= 4110; ++at)
        cases.push_back({"word across a seam", padded(at), 1});
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.bytes.size()));
        CDocumentContent fromBytes;
        ASSERT_TRUE(fromBytes.ReadBytes(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(fromBytes.m_arrShapeTypes.size(), c.shapeTypes);
        CDocumentContent fromFile;
        ASSERT_TRUE(fromFile.ReadFile(folder.Write(c.bytes)));
        EXPECT_EQ(fromFile.m_arrShapeTypes, fromBytes.m_arrShapeTypes);
        for (const std::wstring& xml : fromFile.m_arrShapeTypes)
            EXPECT_EQ(xml.rfind(L"<v:shapetype ", 0), 0u) << NSCommon::WideToUtf8(xml);
        EXPECT_EQ(fromFile.toXML(), fromBytes.toXML());
    }
}

// Headers and footers collect theirs by the same walk.
TEST(DocumentShapeTypes, HeaderCollectsAsTheDocument)
{
    const std::string header =
        "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:v=\"urn:schemas-microsoft-com:vml\">" +
        kShapeType + kShapeType + "</w:hdr>";
    const std::string document = kRoot + kShapeType + kShapeType + kEnd;
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    CDocumentContent fromDocument;
    ASSERT_TRUE(fromDocument.ReadBytes(document.data(), document.size()));
    OOX::Word::CHdrFtr part;
    ASSERT_TRUE(part.read(OOX::CFilePath(folder.Write(header))));
    EXPECT_EQ(part.m_arrShapeTypes, fromDocument.m_arrShapeTypes);
    EXPECT_EQ(part.m_arrShapeTypes.size(), 2u);
}

// A part cut short fails from its file as from its bytes.
TEST(DocumentShapeTypes, CutFileFails)
{
    const std::string whole = kRoot + kShapeType + kEnd;
    const std::string cut = whole.substr(0, whole.size() / 2);
    Folder folder;
    CDocumentContent document;
    EXPECT_FALSE(document.ReadFile(folder.Write(cut)));
    EXPECT_FALSE(document.ReadBytes(cut.data(), cut.size()));
    EXPECT_FALSE(document.ReadFile(folder.path + L"/missing.xml"));
}

} // namespace
