// Relationship identifiers, relationship parts and part-name resolution.
#include "ooxml/package/Rels.h"
#include "PackageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PackageTest;

struct RIdCase
{
    const wchar_t* text;
    uint32_t number;
    const wchar_t* kept; // text held instead of a number
};

TEST(RId, ParsesOnlyCanonicalNumbers)
{
    const RIdCase cases[] = {
        {L"rId12", 12, L""},
        {L"rId0", 0, L""},
        {L"rId4294967295", 4294967295u, L""},
        // Not canonical: kept as written, so parts that name them still find them.
        {L"rId007", 0, L"rId007"},
        {L"rId7x", 0, L"rId7x"},
        {L"rId4294967296", 0, L"rId4294967296"},
        {L"rId", 0, L"rId"},
        {L"rIdA", 0, L"rIdA"},
        {L"Rid3", 0, L"Rid3"},
        {L"image5", 0, L"image5"},
        {L"", 0, L""},
    };
    for (const RIdCase& c : cases) {
        const OOX::RId id{std::wstring(c.text)};
        EXPECT_EQ(id.GetNumber(), c.number) << Utf8(c.text);
        EXPECT_EQ(id.GetText(), c.kept) << Utf8(c.text);
        if (*c.text != L'\0') {
            EXPECT_EQ(id.ToString(), c.text);
        }
    }
    EXPECT_EQ(OOX::RId(L"rId9").next().ToString(), L"rId10");
    EXPECT_NE(OOX::RId(L"rId7"), OOX::RId(L"rId7x"));
}

TEST(CRels, RelsPath)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"word\\document.xml", L"word\\_rels\\document.xml.rels"},
        {L"word/document.xml", L"word\\_rels\\document.xml.rels"},
        {L"a\\b\\c.xml", L"a\\b\\_rels\\c.xml.rels"},
        {L"pkg\\", L"pkg\\_rels\\.rels"},
        // A bare name lives in the package root.
        {L"document.xml", L"_rels\\document.xml.rels"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OOX::CRels::RelsPath(OOX::CFilePath(c.first)).GetPath(), c.second) << Utf8(c.first);
    EXPECT_TRUE(OOX::CRels::RelsPath(OOX::CFilePath(L"/tmp/x/")).IsRoot());
}

TEST(CRelationShip, WritesEveryAttributeEscaped)
{
    OOX::Rels::CRelationShip relation;
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(
        reader.FromString(L"<Relationship Id=\"rId3\" Type=\"t&amp;&quot;&lt;\" Target=\"a&amp;b.png\" "
                          L"TargetMode=\"Ext&amp;ernal\"/>"));
    ASSERT_TRUE(reader.ReadNextElement());
    relation.fromXML(reader);
    EXPECT_EQ(relation.Type(), L"t&\"<");
    EXPECT_FALSE(relation.IsExternal());
    EXPECT_EQ(relation.toXML(),
              L"<Relationship  Id=\"rId3\" Type=\"t&amp;&quot;&lt;\" Target=\"a&amp;b.png\" "
              L"TargetMode=\"Ext&amp;ernal\" />");
}

TEST(CRelationShip, TargetsAsHeld)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* path;
        bool rooted;
        bool external;
    };
    const Case cases[] = {
        {L"<Relationship Id=\"rId1\" Target=\"../media/image1.png\"/>", L"..\\media\\image1.png", false,
         false},
        {L"<Relationship Id=\"rId1\" Target=\"../media/image1.png\" TargetMode=\"External\"/>",
         L"../media/image1.png", false, true},
        {L"<Relationship Id=\"rId1\" Target=\"/word/document.xml\"/>", L"word\\document.xml", true, false},
        {L"<Relationship/>", L"", false, false},
    };
    for (const Case& c : cases) {
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(c.xml));
        ASSERT_TRUE(reader.ReadNextElement());
        const OOX::Rels::CRelationShip relation(reader);
        EXPECT_EQ(relation.Target().GetPath(), c.path) << Utf8(c.xml);
        EXPECT_EQ(relation.Target().IsRoot(), c.rooted) << Utf8(c.xml);
        EXPECT_EQ(relation.IsExternal(), c.external) << Utf8(c.xml);
    }
}

TEST(CRels, ReadAndWriteRoundTrip)
{
    ScratchFolder scratch;
    const std::string rels = "<?xml version=\"1.0\"?><r:Relationships "
                             "xmlns:r=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<r:Relationship Id=\"rId1\" Type=\"http://x/styles\" Target=\"styles.xml\"/>"
                             "<Other/>"
                             "<r:Relationship Id=\"rId2\" Type=\"http://x/hyperlink\" "
                             "Target=\"http://a/?b&amp;c\" TargetMode=\"External\">"
                             "<ignored/></r:Relationship>"
                             "</r:Relationships>";
    ASSERT_TRUE(PutFile(scratch.Path(), L"word/_rels/document.xml.rels", rels));
    OOX::CRels list;
    ASSERT_TRUE(list.Read(OOX::CFilePath(scratch / L"word/document.xml")));
    ASSERT_EQ(list.m_arRelations.size(), 2u);
    EXPECT_EQ(list.m_arRelations[1]->TargetText(), L"http://a/?b&c");
    auto found = list.GetRel(OOX::RId(L"rId2"));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->IsExternal());
    EXPECT_FALSE(list.GetRel(OOX::RId(L"rId9")));

    // Written into a folder that does not exist yet, parents included.
    ASSERT_TRUE(list.Write(OOX::CFilePath(scratch / L"out/deep/word/document.xml")));
    EXPECT_EQ(GetFile(scratch / L"out/deep/word/_rels/document.xml.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship  Id=\"rId1\" Type=\"http://x/styles\" Target=\"styles.xml\" />"
              "<Relationship  Id=\"rId2\" Type=\"http://x/hyperlink\" Target=\"http://a/?b&amp;c\" "
              "TargetMode=\"External\" /></Relationships>");
}

TEST(CRels, MissingIsEmptyDamagedIsReported)
{
    ScratchFolder scratch;
    OOX::CRels list;
    EXPECT_TRUE(list.Read(OOX::CFilePath(scratch / L"word/document.xml")));
    EXPECT_TRUE(list.m_arRelations.empty());

    const std::pair<const char*, const char*> damaged[] = {
        {"cut", "<Relationships><Relationship Id=\"rId1\""},
        {"other root", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"empty", ""},
    };
    for (const auto& c : damaged) {
        ASSERT_TRUE(PutFile(scratch.Path(), L"word/_rels/document.xml.rels", c.second));
        OOX::CRels broken;
        EXPECT_FALSE(broken.Read(OOX::CFilePath(scratch / L"word/document.xml"))) << c.first;
    }
}

TEST(CRels, EmptyListWritesNothing)
{
    ScratchFolder scratch;
    OOX::CRels list;
    EXPECT_TRUE(list.Write(OOX::CFilePath(scratch / L"word/document.xml")));
    EXPECT_FALSE(NSCommon::PathExists(scratch / L"word/_rels"));
}

TEST(CRels, Registration)
{
    struct Case
    {
        const OOX::FileType* type;
        const wchar_t* target;
        const char* expected; // empty: nothing added
    };
    const Case cases[] = {
        {&OOX::FileTypes::Unknow, L"a.xml", ""},
        {&OOX::FileTypes::OleObject, L"embeddings\\oleObject1", "embeddings/oleObject1.bin"},
        {&OOX::FileTypes::Image, L"media\\image1", "media/image1.wmf"},
        {&OOX::FileTypes::Styles, L"styles", ""},
        {&OOX::FileTypes::Header, L"my header.xml", "my_header.xml"},
    };
    for (const Case& c : cases) {
        OOX::CRels list;
        list.Registration(OOX::RId(1u), *c.type, OOX::CFilePath(c.target));
        if (*c.expected == '\0') {
            EXPECT_TRUE(list.m_arRelations.empty()) << Utf8(c.target);
            continue;
        }
        ASSERT_EQ(list.m_arRelations.size(), 1u) << Utf8(c.target);
        EXPECT_NE(list.toXML().find(L"Target=\"" + NSCommon::Utf8ToWide(c.expected) + L"\""),
                  std::wstring::npos);
    }
}

TEST(CRels, UnwritableFolderFails)
{
    ScratchFolder scratch;
    ASSERT_TRUE(PutFile(scratch.Path(), L"file", "x"));
    OOX::CRels list;
    list.Registration(OOX::RId(1u), OOX::FileTypes::Styles, OOX::CFilePath(L"styles.xml"));
    // A folder below a regular file cannot be made, not even by root.
    EXPECT_FALSE(list.Write(OOX::CFilePath(scratch / L"file/word/document.xml")));
    EXPECT_FALSE(OOX::WriteTextFileUtf8(scratch / L"file/x.xml", L"<a/>"));
}

TEST(WriteTextFileUtf8, WritesEveryCharacter)
{
    ScratchFolder scratch;
    const std::wstring text = std::wstring(L"a") + L'\0' + L"b\u00e9" + L"\xD83D\xDE00";
    ASSERT_TRUE(OOX::WriteTextFileUtf8(scratch / L"t.txt", text));
    EXPECT_EQ(GetFile(scratch / L"t.txt"), std::string("a\0b\xC3\xA9\xF0\x9F\x98\x80", 9));
}

// Parts are handed to the file in pieces: a part larger than a piece is
// written whole and exactly; a part that cannot be placed leaves nothing.
TEST(WriteXmlFile, WritesLargePartsWholeOrNothing)
{
    ScratchFolder scratch;
    std::string expected;
    const auto write = [&expected](XmlUtils::CXmlSink& out) {
        out += L"<a>";
        for (int i = 0; i < 400000; ++i)
            out.WriteEscaped(L"text & \xE9 ");
        out += L"</a>";
        expected = std::string("<a>");
        for (int i = 0; i < 400000; ++i)
            expected += "text &amp; \xC3\xA9 ";
        expected += "</a>";
        return true;
    };
    ASSERT_TRUE(OOX::WriteXmlFile(scratch / L"big.xml", std::function<bool(XmlUtils::CXmlSink&)>(write)));
    EXPECT_EQ(GetFile(scratch / L"big.xml"), expected);

    ASSERT_TRUE(PutFile(scratch.Path(), L"file", "x"));
    EXPECT_FALSE(
        OOX::WriteXmlFile(scratch / L"file/big.xml", std::function<bool(XmlUtils::CXmlSink&)>(write)));
    // A writer that goes back over bytes already in the file fails the part.
    const auto undo = [](XmlUtils::CXmlSink& out) {
        out.AppendUtf8(std::string(size_t(5) << 20, 'x'));
        out += L"<a>";
        out.Truncate(0);
        return true;
    };
    EXPECT_FALSE(OOX::WriteXmlFile(scratch / L"undo.xml", std::function<bool(XmlUtils::CXmlSink&)>(undo)));
    EXPECT_FALSE(NSCommon::FileExists(scratch / L"undo.xml"));
    // A writer that gives up after bytes went to the file fails the part.
    const auto giveUp = [](XmlUtils::CXmlSink& out) {
        out.AppendUtf8(std::string(size_t(5) << 20, 'x'));
        return false;
    };
    EXPECT_FALSE(
        OOX::WriteXmlFile(scratch / L"given-up.xml", std::function<bool(XmlUtils::CXmlSink&)>(giveUp)));
    EXPECT_FALSE(NSCommon::FileExists(scratch / L"given-up.xml"));
}

struct ResolveCase
{
    const wchar_t* folder;
    const wchar_t* target;
    const wchar_t* expected; // nullptr: refused
};

TEST(PartName, ResolvesInsideThePackageOnly)
{
    const ResolveCase cases[] = {
        {L"word", L"styles.xml", L"word/styles.xml"},
        {L"word", L"media/image1.png", L"word/media/image1.png"},
        {L"word", L"../customXml/item1.xml", L"customXml/item1.xml"},
        {L"word", L"./a/./b.xml", L"word/a/b.xml"},
        {L"word", L"/word/document.xml", L"word/document.xml"},
        {L"", L"word/document.xml", L"word/document.xml"},
        {L"word", L"media/a%20b.png", L"word/media/a b.png"},
        {L"word", L"media\\x.png", L"word/media/x.png"},
        // Leaving the package, or naming something that is not a part.
        {L"word", L"../../../../etc/passwd", nullptr},
        {L"", L"../x.xml", nullptr},
        {L"word", L"..", nullptr},
        {L"word", L"/../../etc/passwd", nullptr},
        {L"word", L"%2e%2e/%2e%2e/etc/passwd", nullptr},
        {L"word", L"C:\\Windows\\win.ini", nullptr},
        {L"word", L"file:///etc/passwd", nullptr},
        {L"word", L"a%00b", nullptr},
        {L"word", L"", nullptr},
        {L"word", L"/", nullptr},
    };
    for (const ResolveCase& c : cases) {
        std::wstring name;
        const bool ok = OOX::ResolvePartName(c.folder, c.target, name);
        EXPECT_EQ(ok, c.expected != nullptr) << Utf8(c.target);
        if (ok && c.expected) {
            EXPECT_EQ(name, c.expected) << Utf8(c.target);
        }
    }
    // An absolute target is a part name of the package, never a host path.
    std::wstring name;
    ASSERT_TRUE(OOX::ResolvePartName(L"word", L"/etc/passwd", name));
    EXPECT_EQ(name, L"etc/passwd");
}

TEST(PartName, RelativeTarget)
{
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"word", L"word/media/a.png", L"media/a.png"},
        {L"", L"word/document.xml", L"word/document.xml"},
        {L"word", L"customXml/item1.xml", L"../customXml/item1.xml"},
        {L"word/glossary", L"word/styles.xml", L"../styles.xml"},
        {L"word", L"word", L"../word"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OOX::RelativeTarget(std::get<0>(c), std::get<1>(c)), std::get<2>(c))
            << Utf8(std::get<1>(c));
}

} // namespace
