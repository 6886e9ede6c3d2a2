// The XLSX package object over real packages (openpyxl, python3-xlsxwriter,
// LibreOffice, and a Strict rewrite), over hand-made edge cases and over
// hostile relationship graphs.
#include "ooxml/sheet/SheetPartFactory.h"
#include "ooxml/sheet/Xlsx.h"

#include "../../common/TestTempFolder.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/package/PartName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using NSCommon::smart_ptr;
using OOX::File;
namespace Sheet = OOX::Spreadsheet;

std::string Utf8(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

void Put(const std::wstring& folder, const std::wstring& name, const std::string& text)
{
    const std::wstring path = folder + L"/" + name;
    ASSERT_TRUE(NSCommon::CreateDirectories(NSCommon::GetFolderOfPath(path)));
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, text.data(), text.size()));
}

const std::string kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Rels(const std::string& body)
{
    return "<?xml version=\"1.0\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           body + "</Relationships>";
}

std::string Rel(const std::string& id, const std::string& tail, const std::string& target,
                bool external = false)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kR + tail + "\" Target=\"" + target + "\"" +
           (external ? " TargetMode=\"External\"" : "") + "/>";
}

std::string Tail(const std::string& type)
{
    const std::size_t slash = type.rfind('/');
    return slash == std::string::npos ? type : type.substr(slash);
}

// What a part is, as the tests tell kinds apart.
std::string Kind(const File& part)
{
    if (dynamic_cast<const Sheet::CSheetPart*>(&part) != nullptr)
        return "sheet-part";
    if (dynamic_cast<const Sheet::ExternalLinkPath*>(&part) != nullptr)
        return "link-path";
    if (dynamic_cast<const OOX::External*>(&part) != nullptr)
        return "external";
    if (dynamic_cast<const OOX::Media*>(&part) != nullptr)
        return "media";
    if (dynamic_cast<const OOX::COpaqueFile*>(&part) != nullptr)
        return "opaque";
    if (dynamic_cast<const OOX::UnknowTypeFile*>(&part) != nullptr)
        return "unknown";
    return "model";
}

struct DumpOptions
{
    bool tails = false; // relationship types by their last segment only
    bool kinds = false; // the class of each part too
};

// Every relationship of the loaded package in the format of the dump.
void DumpContainer(const OOX::IFileContainer& container, const std::wstring& source,
                   const DumpOptions& options, std::set<const File*>& seen, std::set<std::string>& lines)
{
    for (const auto& entry : container.GetContainer()) {
        smart_ptr<File> part = entry.second;
        if (const auto* link = dynamic_cast<const OOX::CPartLink*>(part.GetPointer()))
            part = link->Target();
        if (!part.IsInit() || part->type().RelationType().empty())
            continue;
        std::string type = Utf8(part->type().RelationType());
        if (options.tails)
            type = Tail(type);
        std::string line = "rel\t" + Utf8(source) + "\t" + Utf8(entry.first) + "\t" + type + "\t";
        if (const auto* external = dynamic_cast<const OOX::External*>(part.GetPointer()))
            line += "external\t" + Utf8(external->Uri().GetPath());
        else
            line += Utf8(part->GetPartName());
        if (options.kinds)
            line += "\t" + Kind(*part);
        lines.insert(line);
        const auto* inner = dynamic_cast<const OOX::IFileContainer*>(part.GetPointer());
        if (inner != nullptr && seen.insert(part.GetPointer()).second)
            DumpContainer(*inner, part->GetPartName(), options, seen, lines);
    }
}

std::string Dump(const Sheet::CXlsx& xlsx, const DumpOptions& options = DumpOptions())
{
    std::set<const File*> seen;
    std::set<std::string> lines;
    DumpContainer(xlsx, L"", options, seen, lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string TailsOnly(const std::string& dump)
{
    std::string out;
    std::size_t start = 0;
    while (start < dump.size()) {
        const std::size_t end = dump.find('\n', start);
        std::vector<std::string> fields;
        std::size_t from = start;
        for (std::size_t tab; (tab = dump.find('\t', from)) < end; from = tab + 1)
            fields.push_back(dump.substr(from, tab - from));
        fields.push_back(dump.substr(from, end - from));
        if (fields.size() > 3)
            fields[3] = Tail(fields[3]);
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += (i == 0 ? "" : "\t") + fields[i];
        out += "\n";
        start = end + 1;
    }
    return out;
}

struct PipeCloser
{
    void operator()(FILE* pipe) const { pclose(pipe); }
};

// The relationship lines of the package tests' independent dump, which
// reads the zip and its .rels parts with Python's zipfile.
std::string PythonDump(const std::string& package)
{
    const std::string command = "/usr/bin/python3 " + std::string(DORVEX_SOURCE_DIR) +
                                "/tests/ooxml/package/dump_package.py '" + package + "'";
    std::unique_ptr<FILE, PipeCloser> pipe(popen(command.c_str(), "r"));
    std::string output;
    if (!pipe)
        return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, got);
    EXPECT_EQ(pclose(pipe.release()), 0) << command;
    std::string relationships;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        if (output.compare(start, 4, "rel\t") == 0)
            relationships += output.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return relationships;
}

std::string FixturePath(const char* name)
{
    return std::string(DORVEX_TEST_DATA) + "/sheet/" + name;
}

// Unpacks a fixture into folder/name and loads it.
void LoadFixture(const TestTempFolder& folder, const char* name, Sheet::CXlsx& xlsx)
{
    const std::wstring unpacked = folder / NSCommon::Utf8ToWide(name);
    ASSERT_TRUE(NSCommon::CreateDirectories(unpacked));
    CArchiveHelper archive;
    ASSERT_EQ(archive.UnpackToFolder(NSCommon::Utf8ToWide(FixturePath(name)), unpacked), 0);
    EXPECT_TRUE(xlsx.Read(OOX::CFilePath(unpacked))) << xlsx.ReadStatus().Message();
}

struct FixtureCase
{
    const char* file;
    bool strict;
    std::size_t sheets;
    bool hasTheme;
    bool hasSharedStrings; // openpyxl writes its strings into the cells
};

class XlsxFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(XlsxFixture, PartTypesEqualIndependentDump)
{
    const FixtureCase& c = GetParam();
    TestTempFolder folder;
    Sheet::CXlsx xlsx;
    LoadFixture(folder, c.file, xlsx);
    ASSERT_TRUE(xlsx.workbook.IsInit());
    EXPECT_EQ(xlsx.workbook->type(), Sheet::FileTypes::Workbook);
    EXPECT_EQ(xlsx.sharedStrings.IsInit(), c.hasSharedStrings);
    EXPECT_TRUE(xlsx.styles.IsInit());
    EXPECT_EQ(xlsx.theme.IsInit(), c.hasTheme);
    EXPECT_FALSE(xlsx.calcChain.IsInit());
    EXPECT_EQ(xlsx.worksheets.size(), c.sheets);

    // A Strict package names the same kinds in another namespace: the model
    // answers with its descriptors, so only the last segments compare.
    const std::string expected = PythonDump(FixturePath(c.file));
    ASSERT_FALSE(expected.empty());
    DumpOptions options;
    options.tails = c.strict;
    EXPECT_EQ(Dump(xlsx, options), c.strict ? TailsOnly(expected) : expected);
}

INSTANTIATE_TEST_SUITE_P(Producers, XlsxFixture,
                         ::testing::Values(FixtureCase{"openpyxl.xlsx", false, 2, true, false},
                                           FixtureCase{"xlsxwriter.xlsx", false, 3, true, true},
                                           FixtureCase{"libreoffice.xlsx", false, 2, false, true},
                                           FixtureCase{"strict.xlsx", true, 2, false, true}));

TEST(Xlsx, StrictPackageLoadsTheSameObjects)
{
    TestTempFolder folder;
    Sheet::CXlsx transitional;
    Sheet::CXlsx strict;
    LoadFixture(folder, "libreoffice.xlsx", transitional);
    LoadFixture(folder, "strict.xlsx", strict);
    DumpOptions options;
    options.tails = true;
    options.kinds = true;
    const std::string expected = Dump(transitional, options);
    // Every kind the factory makes is there (sheets, drawings, comments,
    // VML, table, chart, styles, strings), and one picture.
    EXPECT_NE(expected.find("/table\txl/tables/table1.xml\tsheet-part"), std::string::npos);
    EXPECT_NE(expected.find("/image\txl/media/image1.png\tmedia"), std::string::npos);
    EXPECT_EQ(Dump(strict, options), expected);
    EXPECT_EQ(strict.worksheets.size(), transitional.worksheets.size());
    EXPECT_EQ(strict.sharedStrings->type(), Sheet::FileTypes::SharedStrings);
}

// Hand-made packages: a workbook and what its cases add.
struct Package
{
    std::string rootRels = Rels(Rel("rId1", "officeDocument", "xl/workbook.xml"));
    std::string workbookRels;
    std::vector<std::pair<std::wstring, std::string>> files;
};

void Make(const std::wstring& folder, const Package& package)
{
    Put(folder, L"_rels/.rels", package.rootRels);
    Put(folder, L"xl/workbook.xml", "<workbook/>");
    Put(folder, L"xl/_rels/workbook.xml.rels", Rels(package.workbookRels));
    for (const auto& file : package.files)
        Put(folder, file.first, file.second);
}

TEST(Xlsx, FindsSheetsAndWorkbookPartsByRelationship)
{
    TestTempFolder folder;
    Package package;
    // A rooted target from the package root; sheets under the ids of
    // relationships 2 and 10 and a chartsheet; a calculation chain.
    package.rootRels = Rels(Rel("rId1", "officeDocument", "/xl/workbook.xml"));
    package.workbookRels = Rel("rId2", "worksheet", "worksheets/sheet1.xml") +
                           Rel("rId10", "worksheet", "worksheets/sheet2.xml") +
                           Rel("rId3", "chartsheet", "chartsheets/sheet1.xml") +
                           Rel("rId4", "calcChain", "calcChain.xml") +
                           Rel("rId5", "theme", "theme/theme1.xml");
    package.files = {{L"xl/worksheets/sheet1.xml", "<worksheet/>"},
                     {L"xl/worksheets/sheet2.xml", "<worksheet/>"},
                     {L"xl/chartsheets/sheet1.xml", "<chartsheet/>"},
                     {L"xl/calcChain.xml", "<calcChain/>"},
                     {L"xl/theme/theme1.xml", "<a:theme/>"}};
    Make(folder.Path(), package);

    Sheet::CXlsx xlsx;
    ASSERT_TRUE(xlsx.Read(OOX::CFilePath(folder.Path())));
    ASSERT_TRUE(xlsx.workbook.IsInit());
    EXPECT_EQ(xlsx.workbook->GetPartName(), L"xl/workbook.xml");
    ASSERT_EQ(xlsx.worksheets.size(), 3u);
    EXPECT_EQ(xlsx.worksheets.at(L"rId2")->GetPartName(), L"xl/worksheets/sheet1.xml");
    EXPECT_EQ(xlsx.worksheets.at(L"rId10")->GetPartName(), L"xl/worksheets/sheet2.xml");
    EXPECT_EQ(xlsx.worksheets.at(L"rId3")->type(), Sheet::FileTypes::Chartsheet);
    ASSERT_TRUE(xlsx.calcChain.IsInit());
    EXPECT_EQ(xlsx.calcChain->type(), Sheet::FileTypes::CalcChain);
    ASSERT_TRUE(xlsx.theme.IsInit());
    EXPECT_EQ(xlsx.theme->type(), OOX::FileTypes::Theme);
    EXPECT_FALSE(xlsx.styles.IsInit());
    EXPECT_FALSE(xlsx.sharedStrings.IsInit());
    // The kept bytes are the file's.
    const auto* sheet = dynamic_cast<const Sheet::CSheetPart*>(xlsx.worksheets.at(L"rId2").GetPointer());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(std::string(sheet->Bytes().begin(), sheet->Bytes().end()), "<worksheet/>");

    // Read again: nothing of the first load stays.
    TestTempFolder empty;
    EXPECT_TRUE(xlsx.Read(OOX::CFilePath(empty.Path())));
    EXPECT_FALSE(xlsx.workbook.IsInit());
    EXPECT_TRUE(xlsx.worksheets.empty());
    EXPECT_TRUE(xlsx.GetContainer().empty());
}

TEST(Xlsx, LinkPathsAndPicturesKeepTheirTargets)
{
    TestTempFolder folder;
    Package package;
    package.workbookRels = Rel("rId1", "worksheet", "worksheets/sheet1.xml") +
                           Rel("rId2", "externalLink", "externalLinks/link1.xml");
    package.files = {
        {L"xl/worksheets/sheet1.xml", "<worksheet/>"},
        {L"xl/worksheets/_rels/sheet1.xml.rels", Rels(Rel("rId1", "drawing", "../drawings/drawing1.xml"))},
        {L"xl/drawings/drawing1.xml", "<xdr:wsDr/>"},
        {L"xl/drawings/_rels/drawing1.xml.rels", Rels(Rel("rId1", "image", "../media/Photo%201.png"))},
        {L"xl/media/Photo 1.png", "png"},
        {L"xl/externalLinks/link1.xml", "<externalLink/>"},
        // With and without the external mode: the path is kept as written.
        {L"xl/externalLinks/_rels/link1.xml.rels",
         Rels(Rel("rId1", "externalLinkPath", "file:///C:/Books/Other.xlsx", true) +
              Rel("rId2", "externalLinkPath", "../Other%20Book.xlsx"))},
    };
    Make(folder.Path(), package);

    Sheet::CXlsx xlsx;
    ASSERT_TRUE(xlsx.Read(OOX::CFilePath(folder.Path())));
    const auto* book = dynamic_cast<const OOX::IFileContainer*>(xlsx.workbook.GetPointer());
    ASSERT_NE(book, nullptr);
    const auto* link = dynamic_cast<const OOX::IFileContainer*>(book->Find(OOX::RId(L"rId2")).GetPointer());
    ASSERT_NE(link, nullptr);
    const struct
    {
        const wchar_t* id;
        const wchar_t* target;
    } paths[] = {{L"rId1", L"file:///C:/Books/Other.xlsx"}, {L"rId2", L"../Other%20Book.xlsx"}};
    for (const auto& path : paths) {
        const auto linkPath = link->Find(OOX::RId(path.id)).smart_dynamic_cast<Sheet::ExternalLinkPath>();
        ASSERT_TRUE(linkPath.IsInit()) << Utf8(path.id);
        EXPECT_EQ(linkPath->Uri().GetPath(), path.target);
        EXPECT_EQ(linkPath->type(), Sheet::FileTypes::ExternalLinkPath);
    }

    const auto* sheet = dynamic_cast<const OOX::IFileContainer*>(xlsx.worksheets.at(L"rId1").GetPointer());
    ASSERT_NE(sheet, nullptr);
    const auto* drawing =
        dynamic_cast<const OOX::IFileContainer*>(sheet->Find(OOX::RId(L"rId1")).GetPointer());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(sheet->Find(OOX::RId(L"rId1"))->type(), Sheet::FileTypes::Drawing);
    const auto picture = drawing->Find(OOX::RId(L"rId1")).smart_dynamic_cast<Sheet::Image>();
    ASSERT_TRUE(picture.IsInit());
    EXPECT_EQ(picture->DefaultFileName().GetPath(), L"Photo 1.png");
}

TEST(Xlsx, NumbersPartsPerPackage)
{
    // Parts numbered across a package: VML drawings and embedded packages
    // have no content type of their own and so draw from one counter.
    Sheet::CXlsx first;
    Sheet::IFileContainer sheet;
    sheet.SetGlobalNumbering(first.GlobalNumbering());
    auto vml = std::make_shared<Sheet::CSheetPart>(Sheet::FileTypes::VmlDrawing);
    auto embedded = std::make_shared<Sheet::CSheetPart>(Sheet::FileTypes::ChartEmbeddedWorksheet);
    sheet.Add(smart_ptr<File>(vml));
    sheet.Add(smart_ptr<File>(embedded));
    EXPECT_EQ(vml->m_sOutputFilename, L"vmlDrawing1.vml");
    EXPECT_EQ(embedded->m_sOutputFilename, L"Microsoft_Excel_Worksheet2.xlsx");

    // Another package, and a container of none, count on their own.
    Sheet::CXlsx second;
    Sheet::IFileContainer other;
    other.SetGlobalNumbering(second.GlobalNumbering());
    Sheet::IFileContainer alone;
    for (Sheet::IFileContainer* container : {&other, &alone}) {
        auto part = std::make_shared<Sheet::CSheetPart>(Sheet::FileTypes::VmlDrawing);
        container->Add(smart_ptr<File>(part));
        EXPECT_EQ(part->m_sOutputFilename, L"vmlDrawing1.vml");
    }
}

TEST(Xlsx, CreateFileUsesTheSpreadsheetFactory)
{
    TestTempFolder folder;
    Put(folder.Path(), L"xl/styles.xml", "<styleSheet/>");
    const struct
    {
        const char* xml;
        const char* kind;
    } cases[] = {
        {"<Relationship Id=\"rId1\" Type=\"x/styles\" Target=\"styles.xml\"/>", "sheet-part"},
        {"<Relationship Id=\"rId1\" Type=\"x/styles\" Target=\"../../styles.xml\"/>", "unknown"},
        {"<Relationship Id=\"rId1\" Type=\"x/styles\" Target=\"missing.xml\"/>", "unknown"},
        {"<Relationship Id=\"rId1\" Type=\"x/externalLinkPath\" Target=\"a.xlsx\"/>", "link-path"},
    };
    const OOX::CFilePath root(folder.Path());
    for (const auto& c : cases) {
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(NSCommon::Utf8ToWide(c.xml)));
        ASSERT_TRUE(reader.ReadNextElement());
        const OOX::Rels::CRelationShip relation(reader);
        const auto part = Sheet::CreateFile(root, OOX::CFilePath(folder / L"xl"), &relation);
        ASSERT_TRUE(part.IsInit());
        EXPECT_EQ(Kind(*part), c.kind) << c.xml;
    }
    EXPECT_EQ(Kind(*Sheet::CreateFile(root, root, nullptr)), "unknown");
}

// Every file a loaded part refers to lies inside the package.
void ExpectNothingOutside(const OOX::IFileContainer& container, const std::wstring& folder,
                          std::set<const File*>& seen)
{
    for (const auto& entry : container.GetContainer()) {
        const File* part = entry.second.GetPointer();
        if (part == nullptr || !seen.insert(part).second)
            continue;
        if (const auto* media = dynamic_cast<const OOX::Media*>(part)) {
            const std::wstring path = OOX::FilePathText(media->filename());
            EXPECT_EQ(path.compare(0, folder.size() + 1, folder + L"/"), 0) << Utf8(path);
        }
        if (const auto* inner = dynamic_cast<const OOX::IFileContainer*>(part))
            ExpectNothingOutside(*inner, folder, seen);
    }
}

TEST(Xlsx, HostileRelationshipsEndAndStayInside)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::wstring, std::string>> files; // beside the one worksheet
        std::size_t parts;                                       // distinct parts below the workbook
    };
    std::vector<Case> cases;
    // sheet -> drawing -> sheet.
    cases.push_back(
        {"cycle",
         {{L"xl/worksheets/_rels/sheet1.xml.rels", Rels(Rel("rId1", "drawing", "../drawings/d.xml"))},
          {L"xl/drawings/d.xml", "<wsDr/>"},
          {L"xl/drawings/_rels/d.xml.rels", Rels(Rel("rId1", "worksheet", "../worksheets/sheet1.xml"))}},
         2});
    // Pictures outside the package, by climbing, from the root, and
    // through a link; a picture that is external.
    cases.push_back({"outside",
                     {{L"xl/worksheets/_rels/sheet1.xml.rels",
                       Rels(Rel("rId1", "image", "../../../../../../etc/passwd") +
                            Rel("rId2", "image", "/../secret.png") + Rel("rId3", "image", "link.png") +
                            Rel("rId4", "image", "file:///etc/passwd", true))}},
                     1});
    // 2^24 ways down through 48 parts: each level's two parts both lead to
    // both parts of the next.
    Case diamond{"diamond", {}, 1};
    const int levels = 24;
    std::string first;
    for (int level = 0; level < levels; ++level) {
        const std::string next = Rel("rId1", "drawing", "../drawings/d" + std::to_string(level) + "a.xml") +
                                 Rel("rId2", "drawing", "../drawings/d" + std::to_string(level) + "b.xml");
        if (level == 0)
            first = next;
        for (const char* side : {"a", "b"}) {
            const std::wstring name = L"xl/drawings/d" + std::to_wstring(level) + NSCommon::Utf8ToWide(side);
            diamond.files.push_back({name + L".xml", "<wsDr/>"});
            if (level + 1 < levels) {
                const std::string below = Rel("rId1", "drawing", "d" + std::to_string(level + 1) + "a.xml") +
                                          Rel("rId2", "drawing", "d" + std::to_string(level + 1) + "b.xml");
                diamond.files.push_back({L"xl/drawings/_rels/d" + std::to_wstring(level) +
                                             NSCommon::Utf8ToWide(side) + L".xml.rels",
                                         Rels(below)});
            }
        }
    }
    diamond.files.push_back({L"xl/worksheets/_rels/sheet1.xml.rels", Rels(first)});
    diamond.parts += 2 * levels;
    cases.push_back(diamond);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTempFolder scratch;
        const std::wstring folder = scratch / L"package";
        Put(scratch.Path(), L"secret.png", "secret");
        Package package;
        package.workbookRels = Rel("rId1", "worksheet", "worksheets/sheet1.xml");
        package.files = c.files;
        package.files.push_back({L"xl/worksheets/sheet1.xml", "<worksheet/>"});
        Make(folder, package);
        NSCommon::CreateDirectories(folder + L"/xl/worksheets");
        ASSERT_EQ(symlink("/etc/passwd", Utf8(folder + L"/xl/worksheets/link.png").c_str()), 0);

        Sheet::CXlsx xlsx;
        EXPECT_TRUE(xlsx.Read(OOX::CFilePath(folder))) << xlsx.ReadStatus().Message();
        ASSERT_EQ(xlsx.worksheets.size(), 1u);
        std::set<const File*> seen;
        ExpectNothingOutside(xlsx, folder, seen);
        std::set<std::wstring> names;
        std::set<const File*> walked;
        std::vector<const OOX::IFileContainer*> todo = {
            dynamic_cast<const OOX::IFileContainer*>(xlsx.workbook.GetPointer())};
        while (!todo.empty()) {
            const OOX::IFileContainer* container = todo.back();
            todo.pop_back();
            for (const auto& entry : container->GetContainer()) {
                const File* part = entry.second.GetPointer();
                if (!part->GetPartName().empty())
                    names.insert(part->GetPartName());
                const auto* inner = dynamic_cast<const OOX::IFileContainer*>(part);
                if (inner != nullptr && walked.insert(part).second)
                    todo.push_back(inner);
            }
        }
        EXPECT_EQ(names.size(), c.parts);
    }
}

TEST(Xlsx, ChainsDeeperThanTheLimitFail)
{
    TestTempFolder folder;
    Package package;
    package.workbookRels = Rel("rId1", "worksheet", "d0.xml");
    for (int i = 0; i < 12; ++i) {
        const std::wstring name = L"xl/d" + std::to_wstring(i) + L".xml";
        package.files.push_back({name, "<x/>"});
        package.files.push_back({L"xl/_rels/d" + std::to_wstring(i) + L".xml.rels",
                                 Rels(Rel("rId1", "drawing", "d" + std::to_string(i + 1) + ".xml"))});
    }
    Make(folder.Path(), package);
    OOX::CLoadLimits limits;
    limits.maxDepth = 8;
    Sheet::CXlsx xlsx;
    EXPECT_FALSE(xlsx.Read(OOX::CFilePath(folder.Path()), limits));
    EXPECT_NE(xlsx.ReadStatus().Message().find("nested too deep"), std::string::npos);
    // What was reached is kept.
    EXPECT_TRUE(xlsx.workbook.IsInit());
    EXPECT_EQ(xlsx.worksheets.size(), 1u);
}

TEST(Xlsx, PackageWithoutWorkbookLoadsEmpty)
{
    TestTempFolder folder;
    Put(folder.Path(), L"_rels/.rels", Rels(Rel("rId1", "extended-properties", "docProps/app.xml")));
    Put(folder.Path(), L"docProps/app.xml", "<Properties/>");
    Sheet::CXlsx xlsx(OOX::CFilePath(folder.Path()));
    EXPECT_TRUE(xlsx.ReadStatus().ok());
    EXPECT_FALSE(xlsx.workbook.IsInit());
    EXPECT_FALSE(xlsx.styles.IsInit());
    EXPECT_TRUE(xlsx.worksheets.empty());
    EXPECT_EQ(xlsx.GetContainer().size(), 1u);
}

} // namespace
