// Real packages written by LibreOffice and pandoc: what dorvex loads equals
// what an independent reader of the zip finds, and a package written back is
// complete and opens with the same text.
#include "PackageTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace PackageTest;

// The XML parts are written from their models, so their length may change;
// media are copied byte for byte.
std::string WithoutXmlPartSizes(const std::string& dump)
{
    std::string out;
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t end = dump.find('\n', start);
        if (end == std::string::npos)
            end = dump.size();
        std::string line = dump.substr(start, end - start);
        const std::size_t tab = line.rfind('\t');
        if (line.compare(0, 5, "part\t") == 0 && tab > 4 && line.compare(tab - 4, 4, ".xml") == 0)
            line = line.substr(0, tab + 1) + "*";
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

std::wstring Fixture(const char* name)
{
    return NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/package/" + name);
}

struct FixtureCase
{
    const char* file;
    bool hasHeaderAndFooter;
    bool hasNumbering;
};

class DocxFixture : public ::testing::TestWithParam<FixtureCase>
{
};

TEST_P(DocxFixture, LoadedPartsEqualIndependentDump)
{
    ScratchFolder scratch;
    const std::wstring folder = scratch / L"in";
    ASSERT_TRUE(Unpack(Fixture(GetParam().file), folder));

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(folder)));
    ASSERT_NE(docx.m_pDocument, nullptr);
    EXPECT_NE(docx.m_pStyles, nullptr);
    EXPECT_NE(docx.m_pFootnotes, nullptr);
    EXPECT_NE(docx.m_pComments, nullptr);
    EXPECT_NE(docx.m_pSettings, nullptr);
    EXPECT_NE(docx.m_pCore, nullptr);
    EXPECT_NE(docx.m_pApp, nullptr);
    EXPECT_EQ(docx.m_pNumbering != nullptr, GetParam().hasNumbering);

    int status = -1;
    const std::string expected = RunCommand("/usr/bin/python3 " + ScriptPath("dump_package.py") + " '" +
                                                Native(Fixture(GetParam().file)) + "'",
                                            &status);
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DumpPackage(docx, folder), expected);
}

TEST_P(DocxFixture, WrittenPackageIsCompleteAndEqual)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    const std::wstring out = scratch / L"out/package";
    ASSERT_TRUE(Unpack(Fixture(GetParam().file), in));
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));

    const std::wstring archive = scratch / L"written.docx";
    ASSERT_TRUE(Pack(out, archive));
    int status = -1;
    const std::string faults = RunCommand(
        "/usr/bin/python3 " + ScriptPath("check_package.py") + " '" + Native(archive) + "'", &status);
    EXPECT_EQ(status, 0) << faults;

    // The same parts under the same names and identifiers, media as long.
    const std::string original = RunCommand("/usr/bin/python3 " + ScriptPath("dump_package.py") + " '" +
                                            Native(Fixture(GetParam().file)) + "'");
    const std::string rewritten =
        RunCommand("/usr/bin/python3 " + ScriptPath("dump_package.py") + " '" + Native(archive) + "'");
    EXPECT_EQ(WithoutXmlPartSizes(rewritten), WithoutXmlPartSizes(original));

    // Loading the written package finds the same parts again.
    OOX::CDocx again;
    ASSERT_TRUE(again.Read(OOX::CFilePath(out)));
    EXPECT_EQ(again.GetHeaderOrFooter(OOX::RId(L"rId5")) != nullptr,
              docx.GetHeaderOrFooter(OOX::RId(L"rId5")) != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Packages, DocxFixture,
                         ::testing::Values(FixtureCase{"lo_basic.docx", true, false},
                                           FixtureCase{"lo_links.docx", true, false},
                                           FixtureCase{"pandoc.docx", false, true}),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(DocxFixture, SharedPictureIsOnePartWrittenOnce)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    ASSERT_TRUE(Unpack(Fixture("lo_links.docx"), in));
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_NE(docx.m_pDocument, nullptr);
    // Two relationships to one picture file share one part.
    const auto first = docx.m_pDocument->image(OOX::RId(L"rId2"));
    const auto second = docx.m_pDocument->image(OOX::RId(L"rId4"));
    ASSERT_TRUE(first.IsInit());
    EXPECT_EQ(first.GetPointer(), second.GetPointer());
    ASSERT_TRUE(docx.m_pDocument->hyperlink(OOX::RId(L"rId3")).IsInit());
    EXPECT_EQ(docx.m_pDocument->hyperlink(OOX::RId(L"rId3"))->Uri().GetPath(),
              L"https://example.org/a?b=1&c=2");
    EXPECT_NE(docx.GetHeaderOrFooter(OOX::RId(L"rId5")), nullptr);
    EXPECT_NE(docx.GetHeaderOrFooter(OOX::RId(L"rId6")), nullptr);
    EXPECT_EQ(docx.GetHeaderOrFooter(OOX::RId(L"rId7")), nullptr); // the footnotes
    EXPECT_EQ(docx.GetHeaderOrFooter(OOX::RId(L"rId99")), nullptr);

    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    std::vector<std::wstring> files = NSCommon::GetFilesInFolder(out + L"/word/media", false);
    EXPECT_EQ(files.size(), 1u);
}

// LibreOffice reads the written package with the same text as the original.
// One conversion of each costs a few seconds.
TEST(DocxFixture, LibreOfficeReadsTheWrittenPackage)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(Unpack(Fixture("lo_links.docx"), in));
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    ASSERT_TRUE(NSCommon::CopyBinaryFile(Fixture("lo_links.docx"), scratch / L"original.docx"));
    ASSERT_TRUE(Pack(out, scratch / L"rewritten.docx"));

    const std::string profile = Native(scratch / L"profile");
    const std::string outdir = Native(scratch / L"text");
    for (const char* name : {"original.docx", "rewritten.docx"}) {
        const std::string command =
            "timeout 180 soffice --headless --norestore -env:UserInstallation=file://" + profile +
            " --convert-to txt:Text --outdir '" + outdir + "' '" +
            Native(scratch / NSCommon::Utf8ToWide(name)) + "' >/dev/null 2>&1";
        RunCommand(command);
    }
    const std::string original = GetFile(scratch / L"text/original.txt");
    const std::string rewritten = GetFile(scratch / L"text/rewritten.txt");
    ASSERT_FALSE(original.empty()) << "soffice wrote no text for the original";
    EXPECT_NE(original.find("Body of lo_links"), std::string::npos);
    EXPECT_EQ(WithoutXmlPartSizes(rewritten), WithoutXmlPartSizes(original));
}

} // namespace
