// The part container and factory: loading by relationships, sharing, writing
// with unique names, the factory hook, and the spreadsheet numbering.
#include "PackageTestSupport.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Styles.h"

#include <gtest/gtest.h>

namespace {

using namespace PackageTest;

const char kTypes[] =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.ms-word.document.macroEnabled.main+xml\"/>"
    "<Override PartName=\"/word/vbaProject.bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>"
    "</Types>";

std::string Rels(const std::string& body)
{
    return "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
           "relationships\">" +
           body + "</Relationships>";
}

std::string Rel(const std::string& id, const std::string& type, const std::string& target,
                const std::string& mode = std::string())
{
    std::string text = "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"";
    if (!mode.empty())
        text += " TargetMode=\"" + mode + "\"";
    return text + "/>";
}

const std::string R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A small package: main document with styles (strict namespaces), a
// macro project of a type no factory knows, a header and a footer.
void MakeSmallPackage(const std::wstring& folder)
{
    PutFile(folder, L"[Content_Types].xml", kTypes);
    PutFile(folder, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "/word/document.xml")));
    PutFile(folder, L"word/document.xml", kMainDocument);
    PutFile(folder, L"word/_rels/document.xml.rels",
            Rels(Rel("rId1", "http://purl.oclc.org/ooxml/officeDocument/relationships/styles", "styles.xml") +
                 Rel("rId2", "http://schemas.microsoft.com/office/2006/relationships/vbaProject",
                     "vbaProject.bin") +
                 Rel("rId10", R + "header", "header1.xml") + Rel("rId7x", R + "footer", "footer1.xml")));
    PutFile(folder, L"word/styles.xml",
            "<w:styles xmlns:w=\"http://purl.oclc.org/ooxml/wordprocessingml/main\">"
            "<w:style w:styleId=\"A\"/></w:styles>");
    PutFile(folder, L"word/vbaProject.bin", std::string("\xD0\xCF\x11\xE0\0\1", 6));
    PutFile(folder, L"word/header1.xml", kHeader);
    PutFile(folder, L"word/footer1.xml", kFooter);
}

TEST(IFileContainer, LoadsKnownAndKeepsUnknownParts)
{
    ScratchFolder scratch;
    MakeSmallPackage(scratch.Path());
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(scratch.Path())));
    ASSERT_NE(docx.m_pDocument, nullptr);
    // The strict namespace ends in "/styles" too.
    ASSERT_NE(docx.m_pStyles, nullptr);
    ASSERT_EQ(docx.m_pStyles->m_arrStyle.size(), 1u);
    EXPECT_EQ(*docx.m_pStyles->m_arrStyle[0]->m_sStyleId, L"A");
    EXPECT_EQ(docx.m_pNumbering, nullptr);
    EXPECT_EQ(docx.m_pApp, nullptr);
    EXPECT_EQ(docx.m_pDocument->PackageContentType(),
              L"application/vnd.ms-word.document.macroEnabled.main+xml");

    const auto vba = docx.m_pDocument->Find(OOX::RId(L"rId2")).smart_dynamic_cast<OOX::COpaqueFile>();
    ASSERT_TRUE(vba.IsInit());
    EXPECT_EQ(vba->type().RelationType(),
              L"http://schemas.microsoft.com/office/2006/relationships/vbaProject");
    EXPECT_EQ(vba->PackageContentType(), L"application/vnd.ms-office.vbaProject");
    EXPECT_EQ(vba->Bytes().size(), 6u);

    // Identifiers that are not canonical numbers stay as written.
    EXPECT_NE(docx.GetHeaderOrFooter(OOX::RId(L"rId7x")), nullptr);
    EXPECT_EQ(docx.GetHeaderOrFooter(OOX::RId(L"rId7")), nullptr);
    EXPECT_EQ(docx.m_pDocument->GetMaxRIdNumber(), 10u);
    // Find by identifier never answers with an empty pointer.
    EXPECT_TRUE(docx.m_pDocument->Find(OOX::RId(L"rId99")).IsInit());
    EXPECT_TRUE(docx.m_pDocument->Find(OOX::FileTypes::Numbering)->type().RelationType().empty());

    // Written back: the macro document stays one, the unknown part is kept.
    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    EXPECT_EQ(GetFile(out + L"/word/vbaProject.bin"), GetFile(scratch / L"word/vbaProject.bin"));
    const std::string types = GetFile(out + L"/[Content_Types].xml");
    EXPECT_NE(types.find("PartName=\"/word/document.xml\" "
                         "ContentType=\"application/vnd.ms-word.document.macroEnabled.main+xml\""),
              std::string::npos);
    EXPECT_NE(
        types.find("PartName=\"/word/vbaProject.bin\" ContentType=\"application/vnd.ms-office.vbaProject\""),
        std::string::npos);
    const std::string rels = GetFile(out + L"/word/_rels/document.xml.rels");
    // Written in identifier-text order.
    const std::size_t rId10 = rels.find("Id=\"rId10\"");
    const std::size_t rId2 = rels.find("Id=\"rId2\"");
    const std::size_t rId7x = rels.find("Id=\"rId7x\"");
    EXPECT_LT(rId10, rId2);
    EXPECT_LT(rId2, rId7x);
    EXPECT_NE(rels.find("Target=\"vbaProject.bin\""), std::string::npos);
}

TEST(IFileContainer, MissingMainDocumentFails)
{
    ScratchFolder scratch;
    OOX::CDocx empty;
    EXPECT_FALSE(empty.Read(OOX::CFilePath(scratch.Path())));
    EXPECT_EQ(empty.m_pDocument, nullptr);
    EXPECT_EQ(empty.m_pStyles, nullptr);

    // Styles related from the root, not from the main document.
    PutFile(scratch.Path(), L"_rels/.rels",
            Rels(Rel("rId1", R + "officeDocument", "word/document.xml") +
                 Rel("rId2", R + "styles", "styles.xml")));
    PutFile(scratch.Path(), L"word/document.xml", kMainDocument);
    PutFile(scratch.Path(), L"styles.xml",
            "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/"
            "wordprocessingml/2006/main\"/>");
    OOX::CDocx docx;
    EXPECT_TRUE(docx.Read(OOX::CFilePath(scratch.Path())));
    EXPECT_EQ(docx.m_pStyles, nullptr);

    // A damaged relationship part fails the load.
    PutFile(scratch.Path(), L"word/_rels/document.xml.rels", "<Relationships><Relationship");
    OOX::CDocx damaged;
    EXPECT_FALSE(damaged.Read(OOX::CFilePath(scratch.Path())));
    EXPECT_NE(damaged.m_pDocument, nullptr);
}

TEST(IFileContainer, NewPartsGetUniqueNamesAndRelationships)
{
    ScratchFolder scratch;
    OOX::CDocx docx;
    auto document = std::make_shared<OOX::CDocument>();
    for (int i = 0; i < 3; ++i) {
        auto header = std::make_shared<OOX::Word::CHdrFtr>();
        header->m_eType = OOX::Word::CHdrFtr::kHeader;
        document->Add(OOX::RId(static_cast<uint32_t>(i + 1)), NSCommon::smart_ptr<OOX::File>(header));
    }
    auto picture = std::make_shared<OOX::Image>(OOX::CFilePath(scratch / L"my picture"));
    PutFile(scratch.Path(), L"my picture", "GIF89a");
    document->Add(OOX::RId(4u), NSCommon::smart_ptr<OOX::File>(picture));
    docx.Add(OOX::RId(1u), NSCommon::smart_ptr<OOX::File>(document));

    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    for (const wchar_t* name : {L"word/document.xml", L"word/header.xml", L"word/header2.xml",
                                L"word/header3.xml", L"word/media/my_picture.wmf"})
        EXPECT_TRUE(NSCommon::FileExists(out + L"/" + name)) << Utf8(name);
    const std::string rels = GetFile(out + L"/word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Target=\"header3.xml\""), std::string::npos);
    EXPECT_NE(rels.find("Target=\"media/my_picture.wmf\""), std::string::npos);
    int status = -1;
    ASSERT_TRUE(Pack(out, scratch / L"new.docx"));
    const std::string faults = RunCommand("/usr/bin/python3 " + ScriptPath("check_package.py") + " '" +
                                              Native(scratch / L"new.docx") + "'",
                                          &status);
    EXPECT_EQ(status, 0) << faults;
}

TEST(IFileContainer, WritingIntoAnUnwritableFolderFails)
{
    ScratchFolder scratch;
    MakeSmallPackage(scratch / L"in");
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(scratch / L"in")));
    ASSERT_TRUE(PutFile(scratch.Path(), L"file", "x"));
    // Below a regular file nothing can be made, not even by root.
    EXPECT_FALSE(docx.Write(OOX::CFilePath(scratch / L"file/out")));
    // A media file that has gone away fails the write too.
    auto picture = std::make_shared<OOX::Image>(OOX::CFilePath(scratch / L"gone.png"));
    docx.m_pDocument->Add(OOX::RId(20u), NSCommon::smart_ptr<OOX::File>(picture));
    EXPECT_FALSE(docx.Write(OOX::CFilePath(scratch / L"out")));
}

// A factory of a library above the package: it makes the styles part (as a
// part kept as bytes, with a mark), and refuses to read the header.
class TestFactory : public OOX::IPartFactory
{
public:
    NSCommon::smart_ptr<OOX::File> CreatePart(const OOX::Rels::CRelationShip& relation,
                                              const OOX::CFilePath& path,
                                              NSCommon::Status& problem) const override
    {
        ++calls;
        const std::wstring tail = OOX::RelationTypeTail(relation.Type());
        if (tail == L"/header")
            problem = NSCommon::Status(NSCommon::StatusCode::NotWellFormed);
        if (tail != L"/styles")
            return NSCommon::smart_ptr<OOX::File>();
        auto part = std::make_shared<OOX::COpaqueFile>(OOX::FileTypes::Styles);
        part->read(path);
        part->SetBytes({'X'});
        return NSCommon::smart_ptr<OOX::File>(part);
    }
    mutable int calls = 0;
};

TEST(IFileContainer, FactoryHookComesFirstAndReportsWhatItCannotRead)
{
    ScratchFolder scratch;
    MakeSmallPackage(scratch.Path());
    const TestFactory factory;
    OOX::CLoadContext context(OOX::CFilePath(scratch.Path()), OOX::CLoadLimits(), &factory);
    OOX::IFileContainer root;
    context.LoadRelationships(root, L"");
    // Asked for each part inside the package: the document and its four.
    EXPECT_EQ(factory.calls, 5);
    const auto document = root.Find(OOX::FileTypes::Document).smart_dynamic_cast<OOX::COpaqueFile>();
    ASSERT_TRUE(document.IsInit());
    const auto styles = document->Find(OOX::FileTypes::Styles).smart_dynamic_cast<OOX::COpaqueFile>();
    ASSERT_TRUE(styles.IsInit());
    EXPECT_EQ(styles->Bytes(), std::vector<unsigned char>{'X'});
    // The header it could not read: the load is incomplete, the failure names
    // the part, and the part keeps its bytes.
    EXPECT_FALSE(context.IsComplete());
    EXPECT_EQ(context.FirstFailure().Message(), "word/header1.xml: not well-formed");
    const auto header = document->Find(OOX::RId(L"rId10")).smart_dynamic_cast<OOX::COpaqueFile>();
    ASSERT_TRUE(header.IsInit());
    EXPECT_EQ(std::string(header->Bytes().begin(), header->Bytes().end()), kHeader);
    EXPECT_EQ(header->type(), OOX::FileTypes::Header);

    // Without a factory every part of the word model is kept as its bytes.
    OOX::CLoadContext plain(OOX::CFilePath(scratch.Path()));
    OOX::IFileContainer plainRoot;
    plain.LoadRelationships(plainRoot, L"");
    EXPECT_TRUE(plain.IsComplete());
    EXPECT_TRUE(plainRoot.Find(OOX::FileTypes::Document).smart_dynamic_cast<OOX::COpaqueFile>().IsInit());
}

TEST(IFileContainer, CreateFileAndReadOnTheirOwn)
{
    ScratchFolder scratch;
    MakeSmallPackage(scratch.Path());
    const OOX::CFilePath root(scratch.Path() + L"/");
    // A rooted target resolves against the package root, a plain one against
    // the folder.
    struct Case
    {
        const char* xml;
        const wchar_t* folder;
        const wchar_t* partName; // nullptr: an unknown part
    };
    const Case cases[] = {
        {"<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"/word/document.xml\"/>", L"word",
         L"word/document.xml"},
        {"<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"document.xml\"/>", L"word",
         L"word/document.xml"},
        {"<Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"document.xml\"/>", L"", nullptr},
        {"<Relationship Id=\"rId1\" Type=\"x/styles\" Target=\"../../styles.xml\"/>", L"word", nullptr},
    };
    for (const Case& c : cases) {
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(NSCommon::Utf8ToWide(c.xml)));
        ASSERT_TRUE(reader.ReadNextElement());
        const OOX::Rels::CRelationShip relation(reader);
        const auto part = OOX::CreateFile(root, OOX::CFilePath(scratch.Path() + L"/" + c.folder), &relation);
        ASSERT_TRUE(part.IsInit());
        if (c.partName == nullptr) {
            EXPECT_TRUE(part->type().RelationType().empty()) << c.xml;
        } else {
            EXPECT_EQ(part->GetPartName(), c.partName) << c.xml;
        }
    }
    EXPECT_TRUE(OOX::CreateFile(root, root, nullptr)->type().RelationType().empty());

    OOX::IFileContainer document;
    EXPECT_TRUE(document.Read(root, OOX::CFilePath(scratch / L"word/document.xml")));
    EXPECT_EQ(document.GetContainer().size(), 4u);
    EXPECT_EQ(document.Find(OOX::FileTypes::Header)->GetPartName(), L"word/header1.xml");
}

// Spreadsheet numbering: per container, or across the package writer's
// containers for the globally numbered types.
class Worksheet : public OOX::COpaqueFile
{
public:
    Worksheet() : COpaqueFile(OOX::Spreadsheet::FileTypes::Worksheet) {}
};
class Chart : public OOX::FileGlobalEnumerated
{
public:
    bool read(const OOX::CFilePath&) override { return true; }
    bool write(const OOX::CFilePath&, const OOX::CFilePath&, OOX::CContentTypes&) const override
    {
        return true;
    }
    OOX::FileType type() const override { return OOX::Spreadsheet::FileTypes::Chart; }
};

TEST(SpreadsheetContainer, NumbersParts)
{
    OOX::Spreadsheet::IFileContainer workbook;
    std::vector<std::wstring> names;
    for (int i = 0; i < 3; ++i) {
        auto sheet = std::make_shared<Worksheet>();
        workbook.Add(NSCommon::smart_ptr<OOX::File>(sheet));
        names.push_back(sheet->m_sOutputFilename);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"sheet1.xml", L"sheet2.xml", L"sheet3.xml"}));
    EXPECT_EQ(workbook.GetMaxRId().ToString(), L"rId3");

    auto numbering = std::make_shared<OOX::Spreadsheet::CGlobalNumbering>();
    OOX::Spreadsheet::IFileContainer drawing1, drawing2;
    drawing1.SetGlobalNumbering(numbering);
    drawing2.SetGlobalNumbering(numbering);
    auto chart1 = std::make_shared<Chart>();
    auto chart2 = std::make_shared<Chart>();
    drawing1.Add(NSCommon::smart_ptr<OOX::File>(chart1));
    drawing2.Add(NSCommon::smart_ptr<OOX::File>(chart2));
    EXPECT_EQ(chart1->m_sOutputFilename, L"chart1.xml");
    EXPECT_EQ(chart2->m_sOutputFilename, L"chart2.xml");
    EXPECT_EQ(chart2->GetGlobalNumber(), 2);
    EXPECT_EQ(drawing1.GetGlobalNumber(OOX::Spreadsheet::FileTypes::Chart.OverrideType()), 2);

    // A new package writer starts again.
    OOX::Spreadsheet::IFileContainer other;
    other.SetGlobalNumbering(std::make_shared<OOX::Spreadsheet::CGlobalNumbering>());
    auto chart3 = std::make_shared<Chart>();
    other.Add(NSCommon::smart_ptr<OOX::File>(chart3));
    EXPECT_EQ(chart3->m_sOutputFilename, L"chart1.xml");

    std::map<std::wstring, NSCommon::smart_ptr<OOX::File>> found;
    workbook.FindAllByType(OOX::Spreadsheet::FileTypes::Worksheet, found);
    EXPECT_EQ(found.size(), 3u);
    auto link = std::make_shared<OOX::HyperLink>(OOX::CFilePath(L"http://a/", false));
    workbook.Add(OOX::RId(L"rId9"), NSCommon::smart_ptr<OOX::File>(link));
    EXPECT_EQ(workbook.GetHyperlinkRId(NSCommon::smart_ptr<OOX::HyperLink>(
                  std::make_shared<OOX::HyperLink>(OOX::CFilePath(L"http://a/", false)))),
              L"rId9");
}

} // namespace

// Diagram parts keep their relationship type, the content type they were
// read with and their own relationships.
TEST(IFileContainer, DiagramPartsKeepTheirTypes)
{
    struct Case
    {
        const char* relationType;
        const char* contentType;
    };
    const Case cases[] = {
        {"diagramData", "application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml"},
        {"diagramLayout", "application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml"},
        {"diagramColors", "application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relationType);
        ScratchFolder scratch;
        const std::wstring in = scratch / L"in";
        PutFile(in, L"[Content_Types].xml",
                std::string("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                            "<Override PartName=\"/word/diagrams/part1.xml\" ContentType=\"") +
                    c.contentType + "\"/></Types>");
        PutFile(in, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "word/document.xml")));
        PutFile(in, L"word/document.xml", kMainDocument);
        PutFile(in, L"word/_rels/document.xml.rels",
                Rels(Rel("rId4", R + c.relationType, "diagrams/part1.xml")));
        PutFile(in, L"word/diagrams/part1.xml", "<dgm/>");
        PutFile(in, L"word/diagrams/_rels/part1.xml.rels", Rels(Rel("rId1", R + "image", "../media/p.png")));
        PutFile(in, L"word/media/p.png", "PNG");

        OOX::CDocx docx;
        ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
        const std::wstring out = scratch / L"out";
        ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
        EXPECT_NE(
            GetFile(out + L"/[Content_Types].xml")
                .find(std::string("PartName=\"/word/diagrams/part1.xml\" ContentType=\"") + c.contentType),
            std::string::npos);
        EXPECT_NE(GetFile(out + L"/word/_rels/document.xml.rels")
                      .find("Type=\"" + R + c.relationType + "\" Target=\"diagrams/part1.xml\""),
                  std::string::npos);
        EXPECT_NE(GetFile(out + L"/word/diagrams/_rels/part1.xml.rels").find("Target=\"../media/p.png\""),
                  std::string::npos);
        EXPECT_EQ(GetFile(out + L"/word/media/p.png"), "PNG");
    }
}
