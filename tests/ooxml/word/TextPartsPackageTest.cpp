// Whole packages made by LibreOffice and pandoc read through the part
// container with the numbering, styles, notes, header and footer and comment
// parts in the model, and written back through it.
#include "PackageTestSupport.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "common/XmlNode.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using DorvexTest::ExpectWellFormed;
using DorvexTest::FilesUnder;

class TempFolder
{
public:
    TempFolder() : m_path(NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"text-parts-")) {}
    ~TempFolder()
    {
        if (!m_path.empty())
            NSCommon::DeleteDirectory(m_path, true);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

std::wstring Fixture(const std::string& name)
{
    return NSCommon::Utf8ToWide(std::string(DORVEX_TEST_DATA) + "/word/parts/" + name);
}

std::string Narrow(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

std::vector<unsigned char> Bytes(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    NSCommon::ReadAllBytes(path, bytes);
    return bytes;
}

// Loads the package in `in` and writes it into `out`.
void RoundTrip(const std::wstring& in, const std::wstring& out, OOX::CDocx& docx)
{
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
}

// Every relationship part's internal targets exist in the written package.
void ExpectTargetsPresent(const std::wstring& folder)
{
    for (const std::wstring& file : FilesUnder(folder)) {
        if (file.size() < 5 || file.compare(file.size() - 5, 5, L".rels") != 0)
            continue;
        XmlUtils::CXmlNode rels;
        ASSERT_TRUE(rels.FromXmlFile(folder + L"/" + file)) << Narrow(file);
        // "word/_rels/document.xml.rels" -> targets are relative to "word/".
        std::wstring base = file.substr(0, file.rfind(L"_rels/"));
        XmlUtils::CXmlNodeList relationships;
        rels.GetNodes(L"*", relationships);
        for (const XmlUtils::CXmlNode& relationship : relationships) {
            if (relationship.GetAttribute(L"TargetMode") == L"External")
                continue;
            std::wstring target = relationship.GetAttribute(L"Target");
            const std::wstring path =
                !target.empty() && target[0] == L'/' ? folder + target : folder + L"/" + base + target;
            EXPECT_TRUE(NSCommon::FileExistsAtPath(path)) << Narrow(file) << " -> " << Narrow(target);
        }
    }
}

class TextPartsPackage : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TextPartsPackage, ReadsThroughTheModelAndWritesTheSameSecondTime)
{
    TempFolder work;
    ASSERT_FALSE(work.Path().empty());
    const std::wstring source = work.Path() + L"/source";
    const std::wstring first = work.Path() + L"/first";
    const std::wstring second = work.Path() + L"/second";
    CArchiveHelper archive;
    ASSERT_TRUE(NSCommon::CreateDirectories(source));
    ASSERT_EQ(archive.UnpackToFolder(Fixture(GetParam()), source), 0);

    OOX::CDocx docx;
    RoundTrip(source, first, docx);
    // The parts are the model's, not kept bytes.
    ASSERT_NE(docx.m_pStyles, nullptr);
    ASSERT_NE(docx.m_pNumbering, nullptr);
    ASSERT_NE(docx.m_pFootnotes, nullptr);
    ASSERT_NE(docx.m_pComments, nullptr);
    EXPECT_FALSE(docx.m_pStyles->m_arrStyle.empty());
    EXPECT_FALSE(docx.m_pNumbering->m_arrAbstractNum.empty());
    EXPECT_GE(docx.m_pFootnotes->m_arrNotes.size(), 1u);
    EXPECT_GE(docx.m_pComments->m_arrComments.size(), 1u);

    ExpectTargetsPresent(first);
    ExpectWellFormed(first);

    OOX::CDocx again;
    RoundTrip(first, second, again);
    const std::vector<std::wstring> files = FilesUnder(first);
    EXPECT_EQ(files, FilesUnder(second));
    for (const std::wstring& file : files)
        EXPECT_EQ(Bytes(first + L"/" + file), Bytes(second + L"/" + file)) << Narrow(file);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TextPartsPackage,
                         ::testing::Values("libreoffice-parts.docx", "pandoc-parts.docx",
                                           "replies-parts.docx"));

TEST(TextPartsPackage, KeepsRepliesPeopleAndHeadersOfEveryKind)
{
    TempFolder work;
    const std::wstring source = work.Path() + L"/source";
    CArchiveHelper archive;
    ASSERT_TRUE(NSCommon::CreateDirectories(source));
    ASSERT_EQ(archive.UnpackToFolder(Fixture("replies-parts.docx"), source), 0);
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(source)));

    const OOX::Word::CCommentsExt* extended = docx.m_pCommentsExt;
    ASSERT_NE(extended, nullptr);
    ASSERT_EQ(extended->m_arrComments.size(), 2u);
    EXPECT_EQ(extended->m_arrComments[1]->m_oParaIdParent->ToString(), L"1A2B3C01");
    EXPECT_TRUE(extended->m_arrComments[1]->m_oDone->ToBool());
    const OOX::Word::CPeople* people = docx.m_pPeople;
    ASSERT_NE(people, nullptr);
    ASSERT_EQ(people->m_arrPeoples.size(), 2u);
    EXPECT_EQ(*people->m_arrPeoples[1]->m_oAuthor, L"Author & Co");

    int headers = 0;
    int footers = 0;
    for (const auto& entry : docx.m_pDocument->GetContainer()) {
        const auto* part = dynamic_cast<const OOX::Word::CHdrFtr*>(entry.second.GetPointer());
        if (part == nullptr)
            continue;
        EXPECT_FALSE(part->m_arrItems.empty());
        (part->m_eType == OOX::Word::CHdrFtr::kHeader ? headers : footers)++;
    }
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(footers, 3);
}

// One LibreOffice run per format over every fixture and its written copy.
TEST(TextPartsPackage, LibreOfficeSeesTheSameDocument)
{
    if (std::system("command -v soffice > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    TempFolder work;
    CArchiveHelper archive;
    std::string arguments;
    for (const char* name : {"libreoffice-parts.docx", "pandoc-parts.docx", "replies-parts.docx"}) {
        const std::wstring stem = NSCommon::Utf8ToWide(name).substr(0, std::string(name).size() - 5);
        const std::wstring source = work.Path() + L"/" + stem + L"-in";
        const std::wstring written = work.Path() + L"/" + stem + L"-out";
        ASSERT_TRUE(NSCommon::CreateDirectories(source));
        ASSERT_EQ(archive.UnpackToFolder(Fixture(name), source), 0);
        OOX::CDocx docx;
        RoundTrip(source, written, docx);
        const std::wstring package = work.Path() + L"/" + stem + L"-written.docx";
        ASSERT_EQ(archive.PackFolderOrFile(written, package), 0);
        arguments += " '" + Narrow(Fixture(name)) + "' '" + Narrow(package) + "'";
    }
    const std::string command = "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) +
                                "/tests/ooxml/word/parts_oracle.py' '" + Narrow(work.Path()) + "'" +
                                arguments;
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(TextPartsPackage, WriteUnderARegularFileFails)
{
    TempFolder work;
    const std::wstring source = work.Path() + L"/source";
    CArchiveHelper archive;
    ASSERT_TRUE(NSCommon::CreateDirectories(source));
    ASSERT_EQ(archive.UnpackToFolder(Fixture("pandoc-parts.docx"), source), 0);
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(source)));
    const std::wstring blocker = work.Path() + L"/blocker";
    std::ofstream(Narrow(blocker)) << "x";
    EXPECT_FALSE(docx.Write(OOX::CFilePath(blocker + L"/out")));
}

} // namespace
