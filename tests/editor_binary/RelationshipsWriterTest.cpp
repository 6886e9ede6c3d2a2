#include "editor_binary/shared/RelationshipsWriter.h"
#include "EditorTestFiles.h"
#include "common/NativePath.h"
#include "editor_binary/shared/ImageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using NSEditorBinary::CImageManager2;
using NSEditorBinary::CRelationshipsWriter;
using NSEditorBinary::CRelsPicture;

namespace {

const std::wstring kDecl = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
const std::wstring kStart =
    L"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
const std::wstring kEnd = L"</Relationships>";
const std::wstring kType = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::wstring Rel(int id, const std::wstring& kind, const std::wstring& target,
                 const std::wstring& end = L"\"/>")
{
    return L"<Relationship Id=\"rId" + std::to_wstring(id) + L"\" Type=\"" + kType + kind + L"\" Target=\"" +
           target + end;
}

struct RelsCase
{
    const char* what;
    std::function<std::vector<int32_t>(CRelationshipsWriter&)> run;
    std::vector<int32_t> returned;
    std::wstring text;
};

const RelsCase kCases[] = {
    {"empty part",
     [](CRelationshipsWriter& w) {
         w.StartRels();
         w.EndRels();
         return std::vector<int32_t>{};
     },
     {},
     kDecl + kStart + kEnd},
    {"same hyperlink twice, escaped once, found by the plain text",
     [](CRelationshipsWriter& w) {
         return std::vector<int32_t>{w.WriteHyperlink(L"http://a.example/?x=1&y=\"2\"", false),
                                     w.WriteHyperlink(L"http://a.example/?x=1&y=\"2\"", false)};
     },
     {1, 1},
     Rel(1, L"hyperlink", L"http://a.example/?x=1&amp;y=&quot;2&quot;", L"\" TargetMode=\"External\"/>")},
    {"slide link internal and external",
     [](CRelationshipsWriter& w) {
         CRelationshipsWriter other;
         const int32_t external = other.WriteHyperlink(L"slide3.xml", false);
         const int32_t internal = w.WriteHyperlink(L"slide3.xml", true);
         w.WriteRelationship(L"x", L"y", L""); // separates the two texts below
         return std::vector<int32_t>{internal, external};
     },
     {1, 1},
     Rel(1, L"slide", L"slide3.xml") + L"<Relationship Id=\"rId2\" Type=\"x\" Target=\"y\" />"},
    {"charts beside and above the part",
     [](CRelationshipsWriter& w) {
         return std::vector<int32_t>{w.WriteChart(4, 1), w.WriteChart(4, 0)};
     },
     {1, 2},
     Rel(1, L"chart", L"charts/chart4.xml") + Rel(2, L"chart", L"../charts/chart4.xml")},
    {"relationship without and with a mode, values escaped",
     [](CRelationshipsWriter& w) {
         return std::vector<int32_t>{w.WriteRelationship(kType + L"image", L"media/a&b.png", L""),
                                     w.WriteRelationship(L"t<\"", L"http://x/\ty", L"External")};
     },
     {1, 2},
     L"<Relationship Id=\"rId1\" Type=\"" + kType + L"image\" Target=\"media/a&amp;b.png\" />" +
         L"<Relationship Id=\"rId2\" Type=\"t&lt;&quot;\" Target=\"http://x/&#9;y\" "
         L"TargetMode=\"External\"/>"},
    {"notes part numbers its fixed pair 2, 1 and goes on at 3",
     [](CRelationshipsWriter& w) {
         w.StartNotesRels(0);
         return std::vector<int32_t>{w.WriteChart(1, 0)};
     },
     {3},
     L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>" + kStart +
         Rel(2, L"slide", L"../slides/slide1.xml") +
         Rel(1, L"notesMaster", L"../notesMasters/notesMaster1.xml") +
         Rel(3, L"chart", L"../charts/chart1.xml")},
    {"master with two layouts and its theme",
     [](CRelationshipsWriter& w) {
         w.StartMasterRels(1, {0, 2});
         return std::vector<int32_t>{};
     },
     {},
     kDecl + kStart + Rel(1, L"slideLayout", L"../slideLayouts/slideLayout1.xml") +
         Rel(2, L"slideLayout", L"../slideLayouts/slideLayout3.xml") +
         Rel(3, L"theme", L"../theme/theme2.xml")},
    {"slide and layout parts",
     [](CRelationshipsWriter& w) {
         w.StartSlideRels(4, 1);
         w.Clear();
         w.StartLayoutRels(0);
         return std::vector<int32_t>{};
     },
     {},
     kDecl + kStart + Rel(1, L"slideMaster", L"../slideMasters/slideMaster1.xml")},
    {"presentation part: spaced and unspaced endings",
     [](CRelationshipsWriter& w) {
         w.WriteMasters(1);
         w.WriteThemes(1);
         w.WriteSlides(1);
         w.WritePresentationRels(true);
         w.WriteComments(2);
         return std::vector<int32_t>{};
     },
     {},
     Rel(1, L"slideMaster", L"slideMasters/slideMaster1.xml", L"\" />") +
         Rel(2, L"theme", L"theme/theme1.xml", L"\" />") + Rel(3, L"slide", L"slides/slide1.xml", L"\" />") +
         Rel(4, L"notesMaster", L"notesMasters/notesMaster1.xml") +
         Rel(5, L"presProps", L"presProps.xml", L"\" />") +
         Rel(6, L"tableStyles", L"tableStyles.xml", L"\" />") +
         Rel(7, L"viewProps", L"viewProps.xml", L"\" />") + Rel(8, L"commentAuthors", L"commentAuthors.xml") +
         Rel(9, L"comments", L"../comments/comment2.xml")},
};

TEST(EditorRelationshipsWriter, TextsAndNumbers)
{
    for (const RelsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CRelationshipsWriter writer;
        EXPECT_EQ(c.run(writer), c.returned);
        EXPECT_EQ(writer.GetText(), c.text);
    }
}

TEST(EditorRelationshipsWriter, PicturesThroughTheRegistry)
{
    EditorTest::WorkFolder work;
    CImageManager2 registry;
    registry.Init();
    registry.SetSrcMedia(EditorTest::Fixture("media"));
    registry.SetDstMedia(work.Sub(L"media"));
    registry.SetDstEmbed(work.Sub(L"embeddings"));

    CRelationshipsWriter writer(&registry);
    writer.StartNotesRels(0);
    const CRelsPicture first = writer.WriteImage(L"picture.png", L"", L"");
    const CRelsPicture again = writer.WriteImage(L"picture.png", L"", L"");
    const CRelsPicture ole = writer.WriteImage(L"display5image3.svg", L"", L"");
    // Outside the media folder or not a plain name: no relationship at all.
    const CRelsPicture hostile = writer.WriteImage(L"file:///etc/passwd", L"", L"");
    writer.EndRels();

    EXPECT_EQ(first.imageId, 3);
    EXPECT_EQ(first.oleId, -1);
    EXPECT_EQ(again.imageId, 3);
    EXPECT_EQ(first.mediaFilePath, again.mediaFilePath);
    EXPECT_EQ(ole.imageId, 4);
    EXPECT_EQ(ole.oleId, 5);
    EXPECT_EQ(hostile.imageId, -1);
    EXPECT_FALSE(writer.HasFailed());
    const std::wstring text = writer.GetText();
    EXPECT_NE(text.find(Rel(3, L"image", L"../media/image1.png")), std::wstring::npos);
    EXPECT_NE(text.find(Rel(4, L"image", L"../media/image2.wmf") +
                        Rel(5, L"oleObject", L"../embeddings/oleObject1.bin")),
              std::wstring::npos);
    EXPECT_EQ(text.find(L"rId6"), std::wstring::npos);

    // Written as UTF-8 without a byte-order mark, and well-formed.
    const std::wstring path = work.Path() + L"/slide1.xml.rels";
    ASSERT_TRUE(writer.WriteRelsFile(path));
    const std::vector<unsigned char> bytes = EditorTest::Bytes(path);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "<?xml");
    int status = -1;
    const std::string lint =
        EditorTest::RunCommand("xmllint --noout '" + NSCommon::ToNativePath(path) + "' 2>&1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lint, "");

    // A media file that cannot be written: no relationship, and the part says so.
    registry.SetDstMedia(work.Path() + L"/no/such/media");
    EXPECT_EQ(writer.WriteImage(L"picture.png", L"", L"other key").imageId, -1);
    EXPECT_TRUE(writer.HasFailed());

    // A relationships file that cannot be written is reported.
    EXPECT_FALSE(writer.WriteRelsFile(work.Path() + L"/missing/folder/x.rels"));
}

} // namespace
