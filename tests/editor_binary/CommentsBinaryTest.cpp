// Comments both ways through the document binary: the plain text a comment's
// content gives, the comments section written from the three comment parts
// and read back into the store, the store's parts, and whole documents
// through dorvex checked with Python's XML reader.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "EditorTestFiles.h"

#include "common/File.h"
#include "editor_binary/document/CommentsReader.h"
#include "editor_binary/document/CommentsWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/Comments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
namespace fs = std::filesystem;

const std::string kNamespaces = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
                                "xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\"";

std::wstring Wide(const std::string& text)
{
    return NSCommon::Utf8ToWide(text);
}

struct PlainTextCase
{
    const char* name;
    const char* content; // inside w:comment
    std::wstring text;
};

TEST(CommentPlainText, ContentGivesItsText)
{
    const PlainTextCase cases[] = {
        {"empty comment", "", L""},
        {"two paragraphs", "<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>", L"a\nb"},
        {"table of two cells",
         "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>y</w:t></w:r></"
         "w:p>"
         "</w:tc></w:tr></w:tbl>",
         L"x\ny"},
        {"tab between texts", "<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r></w:p>", L"a b"},
        {"breaks", "<w:p><w:r><w:t>a</w:t><w:br/><w:t>b</w:t><w:cr/></w:r></w:p>", L"a\nb\n"},
        {"symbol-font code gives its low byte",
         "<w:p><w:r><w:sym w:font=\"Symbol\" w:char=\"F041\"/></w:r></w:p>", L"A"},
        {"other symbol codes stay whole",
         "<w:p><w:r><w:sym w:char=\"0020\"/><w:sym w:char=\"2013\"/><w:sym w:font=\"Symbol\"/></w:r></w:p>",
         L" \u2013"},
        {"non-breaking hyphen", "<w:p><w:r><w:t>a</w:t><w:noBreakHyphen/><w:t>b</w:t></w:r></w:p>",
         L"a\u2011b"},
        {"field instruction gives only the line feed",
         "<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:instrText>PAGE</w:instrText></w:r></w:p>", L"a\n"},
        {"deleted text gives nothing",
         "<w:p><w:del w:id=\"1\" "
         "w:author=\"x\"><w:r><w:delText>gone</w:delText></w:r></w:del><w:r><w:t>kept</w:t>"
         "</w:r></w:p>",
         L"kept"},
        {"links and content controls are entered",
         "<w:p><w:hyperlink w:anchor=\"m\"><w:r><w:t>l</w:t></w:r></w:hyperlink><w:sdt><w:sdtContent><w:r>"
         "<w:t>s</w:t></w:r></w:sdtContent></w:sdt></w:p><w:sdt><w:sdtContent><w:p><w:r><w:t>p</w:t></w:r></"
         "w:p>"
         "</w:sdtContent></w:sdt>",
         L"ls\np"},
    };
    for (const PlainTextCase& c : cases) {
        OOX::CComment comment;
        OOX::Logic::ReadXmlThroughReader(
            Wide("<w:comment " + kNamespaces + " w:id=\"0\">" + c.content + "</w:comment>"),
            [&comment](XmlUtils::CXmlLiteReader& reader) { comment.fromXML(reader); });
        EXPECT_EQ(comment.GetPlainText(), c.text) << c.name;
    }
}

// The three parts written as files and read by the model.
struct CommentParts
{
    OOX::Word::CComments comments;
    OOX::Word::CCommentsExt extended;
    OOX::Word::CPeople people;
};

void ReadParts(const EditorTest::WorkFolder& work, const std::string& comments, const std::string& extended,
               const std::string& people, CommentParts& parts)
{
    const auto put = [&](const wchar_t* name, const std::string& xml) {
        const std::wstring path = work.Path() + L"/" + name;
        EXPECT_TRUE(NSCommon::WriteAllBytes(path, xml.data(), xml.size()));
        return OOX::CFilePath(path);
    };
    EXPECT_TRUE(
        parts.comments.read(put(L"c.xml", "<w:comments " + kNamespaces + ">" + comments + "</w:comments>")));
    EXPECT_TRUE(parts.extended.read(
        put(L"e.xml", "<w15:commentsEx " + kNamespaces + ">" + extended + "</w15:commentsEx>")));
    EXPECT_TRUE(
        parts.people.read(put(L"p.xml", "<w15:people " + kNamespaces + ">" + people + "</w15:people>")));
}

// The section body written from the parts, read back into store.
int WriteAndRead(const CommentParts& parts, std::set<int32_t>& replyIds, CCommentsStore& store)
{
    CBinaryStreamWriter stream;
    CCommentsWriter writer(stream);
    writer.Write(parts.comments, &parts.extended, &parts.people, replyIds);
    const std::vector<uint8_t> bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition());
    CBinaryStreamReader input;
    if (!bytes.empty())
        input.Init(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    CRecordReader reader(input);
    CBinaryCommentsTableReader comments(reader, store);
    return reader.ReadRecordsLoop(
        static_cast<int32_t>(bytes.size()),
        [&comments](uint8_t type, int32_t length) { return comments.ReadItem(type, length); });
}

// "id:text:user:done" per comment, replies in brackets after their comment.
std::string Summary(const std::vector<std::unique_ptr<CCommentRecord>>& records)
{
    std::string out;
    for (const auto& record : records) {
        if (!out.empty())
            out += ' ';
        out += (record->m_oId ? std::to_string(*record->m_oId) : std::string("-")) + ":" +
               NSCommon::WideToUtf8(record->m_sText) + ":" + NSCommon::WideToUtf8(record->m_sUserId) + ":" +
               (record->m_oDone ? (*record->m_oDone ? "1" : "0") : "-");
        if (!record->m_arrReplies.empty())
            out += "[" + Summary(record->m_arrReplies) + "]";
    }
    return out;
}

std::string Comment(int id, const char* author, const std::string& paragraphs)
{
    return "<w:comment w:id=\"" + std::to_string(id) + "\" w:author=\"" + author + "\">" + paragraphs +
           "</w:comment>";
}

std::string Para(const char* paraId, const char* text)
{
    return std::string("<w:p w14:paraId=\"") + paraId + "\"><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string Ex(const char* paraId, const char* parent, const char* done = nullptr)
{
    std::string out = std::string("<w15:commentEx w15:paraId=\"") + paraId + "\"";
    if (parent != nullptr)
        out += std::string(" w15:paraIdParent=\"") + parent + "\"";
    if (done != nullptr)
        out += std::string(" w15:done=\"") + done + "\"";
    return out + "/>";
}

struct SectionCase
{
    const char* name;
    std::string comments, extended, people;
    std::set<int32_t> replyIds;
    std::string summary;
};

TEST(CommentsSection, RepliesTravelInsideTheirComment)
{
    const std::string people =
        "<w15:person w15:author=\"A\"><w15:presenceInfo w15:providerId=\"Corvane\" w15:userId=\"u1\"/>"
        "</w15:person><w15:person w15:author=\"B\"><w15:presenceInfo w15:providerId=\"AD\" "
        "w15:userId=\"u2\"/>"
        "</w15:person>";
    const SectionCase cases[] = {
        {"a reply of a reply nests twice; another provider gives no user id",
         Comment(0, "A", Para("1", "a") + Para("2", "b")) + Comment(1, "B", Para("3", "r")) +
             Comment(2, "A", Para("4", "rr")) + Comment(3, "C", Para("5", "d")),
         Ex("2", nullptr, "1") + Ex("3", "2", "0") + Ex("4", "3"),
         people,
         {1, 2},
         "0:a\nb:u1:1[1:r::0[2:rr:u1:-]] 3:d::-"},
        {"comments without an identifier are not written",
         "<w:comment w:author=\"A\">" + Para("1", "a") + "</w:comment>",
         "",
         "",
         {},
         ""},
        {"an unknown paragraph changes nothing; a loop of answers is cut",
         Comment(0, "C", Para("1", "a")) + Comment(1, "C", Para("2", "b")),
         Ex("9", "1", "1") + Ex("1", "2") + Ex("2", "1"),
         "",
         {0},
         "1:b::-[0:a::-]"},
        {"a reply whose parent is never written stays at the top",
         "<w:comment w:author=\"C\">" + Para("1", "a") + "</w:comment>" + Comment(5, "C", Para("2", "b")),
         Ex("2", "1"),
         "",
         {},
         "5:b::-"},
    };
    for (const SectionCase& c : cases) {
        EditorTest::WorkFolder work;
        CommentParts parts;
        ReadParts(work, c.comments, c.extended, c.people, parts);
        std::set<int32_t> replyIds;
        CCommentsStore store;
        EXPECT_EQ(WriteAndRead(parts, replyIds, store), kRecordRead) << c.name;
        EXPECT_EQ(replyIds, c.replyIds) << c.name;
        EXPECT_EQ(Summary(store.Comments()), c.summary) << c.name;
    }
}

// A chain of answers far deeper than the reader follows still reads back
// whole: below the nesting bound the replies are listed under the last
// comment that may nest.
TEST(CommentsSection, LongChainOfAnswersStaysReadable)
{
    constexpr int kChain = 40;
    std::string comments, extended;
    for (int i = 0; i < kChain; ++i) {
        const std::string id = std::to_string(i + 1), parent = std::to_string(i);
        comments += Comment(i, "C", Para(id.c_str(), id.c_str()));
        extended += Ex(id.c_str(), i == 0 ? nullptr : parent.c_str());
    }
    EditorTest::WorkFolder work;
    CommentParts parts;
    ReadParts(work, comments, extended, "", parts);
    std::set<int32_t> replyIds;
    CCommentsStore store;
    ASSERT_EQ(WriteAndRead(parts, replyIds, store), kRecordRead);
    EXPECT_EQ(replyIds.size(), std::size_t(kChain - 1));
    ASSERT_EQ(store.Comments().size(), 1u);
    int count = 0, depth = 0;
    const CCommentRecord* level = store.Comments().front().get();
    while (!level->m_arrReplies.empty()) {
        ++depth;
        level = level->m_arrReplies.front().get();
    }
    store.Comments().front()->ForThread([&count](CCommentRecord&) { ++count; });
    EXPECT_EQ(count, kChain);
    EXPECT_EQ(depth, kMaxReplyDepth);
}

// Bytes of the comments section, built item by item.
std::vector<uint8_t> Long(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

std::vector<uint8_t> Item(uint8_t type, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out{type};
    const std::vector<uint8_t> length = Long(static_cast<int32_t>(body.size()));
    out.insert(out.end(), length.begin(), length.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Text(CommentItemType type, const std::u16string& text)
{
    std::vector<uint8_t> body;
    for (char16_t c : text) {
        body.push_back(uint8_t(c));
        body.push_back(uint8_t(c >> 8));
    }
    return Item(static_cast<uint8_t>(type), body);
}

std::vector<uint8_t> Id(int32_t id)
{
    return Item(static_cast<uint8_t>(CommentItemType::Id), Long(id));
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

int ReadSection(const std::vector<uint8_t>& bytes, CCommentsStore& store)
{
    CBinaryStreamReader input;
    input.Init(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    CRecordReader reader(input);
    CBinaryCommentsTableReader comments(reader, store);
    return reader.ReadRecordsLoop(
        static_cast<int32_t>(bytes.size()),
        [&comments](uint8_t type, int32_t length) { return comments.ReadItem(type, length); });
}

TEST(CommentsStore, KeepsTheFirstOfAnIdentifierAndDropsCommentsWithout)
{
    using T = CommentItemType;
    const std::vector<uint8_t> bytes =
        Cat({Item(0, Cat({Id(7), Text(T::Text, u"first")})), Item(0, Cat({Id(7), Text(T::Text, u"second")})),
             Item(0, Cat({Text(T::Text, u"no id"),
                          Item(9, Item(0, Cat({Id(8), Text(T::Text, u"reply of a dropped comment")})))})),
             Item(0, Cat({Id(9), Text(T::Text, u"t"), Item(9, Item(0, Text(T::Text, u"reply without id")))})),
             Item(3, {1, 2, 3}), Item(0, Cat({Id(10), Item(static_cast<uint8_t>(T::Id), {1})}))});
    CCommentsStore store;
    ASSERT_EQ(ReadSection(bytes, store), kRecordRead);
    EXPECT_EQ(Summary(store.Comments()), "7:first::- 9:t::-[-:reply without id::-] 10:::-");
    EXPECT_EQ(store.Find(8), nullptr);
    EXPECT_NE(store.Find(9), nullptr);

    // A cut comment stops the read with the loop's answer.
    const std::vector<uint8_t> cut = Cat({Item(0, Cat({Id(1), {6}, Long(100)}))});
    CCommentsStore other;
    EXPECT_EQ(ReadSection(cut, other), kReadCut);
}

TEST(CommentsStore, WritesTheThreeParts)
{
    using T = CommentItemType;
    const auto done = [](uint8_t value) { return Item(static_cast<uint8_t>(T::Done), {value}); };
    const std::vector<uint8_t> bytes = Cat({
        Item(0, Cat({Id(5), Text(T::Author, u" alpha  beta   gamma "), Text(T::Date, u"2024-01-01T00:00:00Z"),
                     Text(T::Text, u"a\r\nb<&\x01"), Text(T::UserId, u"old"), done(1),
                     Item(9, Cat({Item(0, Cat({Text(T::Author, u"   "), Text(T::Text, u"x\n")})),
                                  Item(0, Cat({Text(T::Author, u"Bo"), Text(T::UserId, u"b"),
                                               Item(9, Item(0, Text(T::Text, u"deep")))}))}))})),
        Item(0, Cat({Id(2), Text(T::Author, u" alpha  beta   gamma "), Text(T::UserId, u"new"), done(0)})),
    });
    CCommentsStore store;
    ASSERT_EQ(ReadSection(bytes, store), kRecordRead);
    // The body marks the second comment first: it is numbered first.
    EXPECT_EQ(store.RangeMarkersToXml(2, L"w:commentRangeStart"), L"<w:commentRangeStart w:id=\"0\"/>");
    EXPECT_EQ(store.RangeMarkersToXml(5, L"w:commentReference"),
              L"<w:commentReference w:id=\"1\"/><w:commentReference w:id=\"2\"/>"
              L"<w:commentReference w:id=\"3\"/><w:commentReference w:id=\"4\"/>");
    EXPECT_EQ(store.RangeMarkersToXml(5, L"w:commentRangeEnd").substr(0, 32),
              L"<w:commentRangeEnd w:id=\"1\"/><w:");
    EXPECT_EQ(store.RangeMarkersToXml(99, L"w:commentRangeStart"), L"");
    EXPECT_EQ(store.RangeMarkersToXml(2, L"w:commentRangeStart"), L""); // once

    const std::string comments = NSCommon::WideToUtf8(store.WriteComments());
    const std::string paragraph =
        "<w:p w14:paraId=\"%\" w14:textId=\"%\"><w:pPr><w:spacing w:line=\"240\" "
        "w:after=\"0\" w:lineRule=\"auto\" w:before=\"0\"/><w:ind w:firstLine=\"0\" "
        "w:left=\"0\" w:right=\"0\"/><w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr>"
        "<w:rFonts w:eastAsia=\"Arial\" w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
        "<w:sz w:val=\"22\"/></w:rPr><w:t xml:space=\"preserve\">";
    const auto p = [&paragraph](const char* id, const char* text) {
        std::string out = paragraph;
        out.replace(out.find('%'), 1, id);
        out.replace(out.find('%'), 1, id);
        return out + text + "</w:t></w:r></w:p>";
    };
    EXPECT_EQ(comments,
              "<w:comment w:id=\"1\" w:author=\" alpha  beta   gamma \" w:date=\"2024-01-01T00:00:00Z\" "
              "w:initials=\"abg\">" +
                  p("00000001", "a") + p("00000002", "b&lt;&amp; ") +
                  "</w:comment><w:comment w:id=\"2\" w:author=\"   \">" + p("00000003", "x") +
                  p("00000004", "") + "</w:comment><w:comment w:id=\"3\" w:author=\"Bo\" w:initials=\"B\">" +
                  p("00000005", "") + "</w:comment><w:comment w:id=\"4\">" + p("00000006", "deep") +
                  "</w:comment><w:comment w:id=\"0\" w:author=\" alpha  beta   gamma \" w:initials=\"abg\">"
                  "</w:comment>");
    // A comment without text gets a paragraph only when a reply names it;
    // the reply of a reply names its own parent.
    EXPECT_EQ(NSCommon::WideToUtf8(store.WriteCommentsExtended()),
              "<w15:commentEx w15:paraId=\"00000001\" w15:done=\"1\"/>"
              "<w15:commentEx w15:paraId=\"00000003\" w15:paraIdParent=\"00000001\" w15:done=\"0\"/>"
              "<w15:commentEx w15:paraId=\"00000005\" w15:paraIdParent=\"00000001\" w15:done=\"0\"/>"
              "<w15:commentEx w15:paraId=\"00000006\" w15:paraIdParent=\"00000005\" w15:done=\"0\"/>");
    EXPECT_EQ(NSCommon::WideToUtf8(store.WritePeople()),
              "<w15:person w15:author=\" alpha  beta   gamma \"><w15:presenceInfo w15:providerId=\"Corvane\" "
              "w15:userId=\"new\"/></w15:person><w15:person w15:author=\"Bo\"><w15:presenceInfo "
              "w15:providerId=\"Corvane\" w15:userId=\"b\"/></w15:person>");
}

class CommentsRun : public EditorTest::BinaryConversionTest
{
protected:
    static std::string Data(const std::string& name)
    {
        return std::string(DORVEX_TEST_DATA) + "/editor_binary/comments/" + name;
    }
    std::string Dump(const std::string& docx)
    {
        return EditorTest::RunCommand("/usr/bin/python3 " + EndToEndSupport::Quote(DORVEX_SOURCE_DIR) +
                                      "/tools/fixtures/comments_dump.py " +
                                      EndToEndSupport::Quote((m_dir / docx).string()));
    }
    std::vector<uint8_t> Decoded(const std::string& name)
    {
        return EditorTest::DecodedDocumentBinary(m_dir / name);
    }
};

struct TripCase
{
    const char* fixture;
    const char* back; // the dump of the package after one trip
};

// DOCX to binary to DOCX, three times: the comments, their authors, texts,
// done flags and parents come back, replies are marked with their comment
// (their own marks elsewhere are gone), the people part is written, and from
// the first package on (which has the settings and styles the sources lack)
// the binary is a fixed point.
TEST_F(CommentsRun, DocumentsKeepTheirComments)
{
    const TripCase cases[] = {
        {"pandoc", "comment Ann Lee|paragraph|0|-\ncomment Bob|Check & fix|0|-\nmarks S0 E0 R0 S1 E1 R1\n"},
        {"threads",
         "comment Ann Lee|Needs a source./See the notes & list.|0|-\ncomment Bob|Added one.|1|0\n"
         "comment Ann Lee|Thanks.|0|1\ncomment Cy|Later.|1|-\nperson Ann Lee|Corvane|ann@example.org\n"
         "marks S0 S1 S2 E0 E1 E2 R0 R1 R2 S3 E3 R3\n"},
    };
    for (const TripCase& c : cases) {
        const std::string name = c.fixture;
        ASSERT_TRUE(ThroughBinaryThreeTimes(Data(name + ".docx"), name + "-", LastPass::Docx));
        EXPECT_EQ(Dump(name + "-back.docx"), c.back) << name;
        EXPECT_EQ(Dump(name + "-back3.docx"), c.back) << name;
    }
    // The first binary of the hand-written package is the one kept beside it.
    const std::string golden = EndToEndSupport::ReadText(Data("threads.bin"));
    EXPECT_EQ(Decoded("threads-1.bin"), std::vector<uint8_t>(golden.begin(), golden.end()));

    // The comment parts are well-formed, typed and related.
    const auto entries = EndToEndSupport::PackageEntries(m_dir / "threads-back.docx", m_dir / "unpacked");
    for (const char* part : {"word/comments.xml", "word/commentsExtended.xml", "word/people.xml"}) {
        ASSERT_TRUE(entries.count(part)) << part;
        EndToEndSupport::WriteText(m_dir / "part.xml", entries.at(part));
        int status = 0;
        EXPECT_EQ(EditorTest::RunCommand("xmllint --noout " +
                                             EndToEndSupport::Quote((m_dir / "part.xml").string()) + " 2>&1",
                                         &status),
                  "")
            << part;
        EXPECT_EQ(status, 0) << part;
        const std::string file = std::string(part).substr(5);
        EXPECT_NE(entries.at("word/_rels/document.xml.rels").find("Target=\"" + file + "\""),
                  std::string::npos)
            << part;
        EXPECT_NE(entries.at("[Content_Types].xml").find("PartName=\"/" + std::string(part) + "\""),
                  std::string::npos)
            << part;
    }

    // LibreOffice as the reader of the result: four comments, with their
    // done flags, in thread order.
    const std::string command = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                                " && timeout 120 soffice --headless -env:UserInstallation=file://" +
                                (m_dir / "profile").string() +
                                " --convert-to odt threads-back.docx >/dev/null 2>&1";
    std::system(command.c_str());
    ASSERT_TRUE(fs::exists(m_dir / "threads-back.odt"));
    const auto odt = EndToEndSupport::PackageEntries(m_dir / "threads-back.odt", m_dir / "unpacked-odt");
    const std::string content = odt.count("content.xml") ? odt.at("content.xml") : std::string();
    std::string resolved;
    for (std::size_t at = content.find("<office:annotation "); at != std::string::npos;
         at = content.find("<office:annotation ", at + 1)) {
        const std::size_t flag = content.find("loext:resolved=\"", at);
        resolved += flag < content.find('>', at) ? content.substr(flag + 16, 1) : "?";
    }
    EXPECT_EQ(resolved, "ftft") << content;
}

} // namespace
