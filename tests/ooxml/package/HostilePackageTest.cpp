// Packages made to hurt: targets leaving the package, external objects,
// links out of it, cycles and relationship diamonds. Each finishes quickly,
// opens nothing outside the package and writes a package that is complete.
#include "PackageTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace PackageTest;

const std::string R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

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

// A file outside the package that no part may ever hold.
struct Secret
{
    ScratchFolder folder;
    std::wstring path = folder / L"secret.txt";
    Secret() { PutFile(folder.Path(), L"secret.txt", "TOP-SECRET-CONTENT"); }
};

void ExpectCompletePackage(const std::wstring& folder, const ScratchFolder& scratch)
{
    const std::wstring archive = scratch / L"checked.docx";
    ASSERT_TRUE(Pack(folder, archive));
    int status = -1;
    const std::string faults = RunCommand(
        "/usr/bin/python3 " + ScriptPath("check_package.py") + " '" + Native(archive) + "'", &status);
    EXPECT_EQ(status, 0) << faults;
}

void ExpectNoSecretIn(const std::wstring& folder)
{
    for (const std::wstring& file : NSCommon::GetFilesInFolder(folder, true))
        EXPECT_EQ(GetFile(file).find("TOP-SECRET"), std::string::npos) << Utf8(file);
}

TEST(HostilePackage, TargetsOutsideThePackageAreNeverOpened)
{
    Secret secret;
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    const std::string secretPath = Native(secret.path);
    const std::string climb = "../../../../../../../../../../../.." + secretPath;
    PutFile(in, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "word/document.xml")));
    PutFile(in, L"word/document.xml", kMainDocument);
    PutFile(in, L"word/_rels/document.xml.rels",
            Rels(Rel("rId1", R + "image", climb) +      // climbs out
                 Rel("rId2", R + "image", secretPath) + // absolute
                 Rel("rId3", R + "oleObject", "file://" + secretPath, "External") +
                 Rel("rId4", R + "oleObject", "\\\\host\\share\\x.bin", "External") +
                 Rel("rId5", R + "image", "media/link.png") + // link out of the package
                 Rel("rId6", R + "styles", "..\\..\\..\\etc\\passwd") +
                 Rel("rId7", R + "oleObject", "C:\\Windows\\win.ini") +
                 Rel("rId8", R + "image", "media") +                       // a folder
                 Rel("rId9", R + "hyperlink", "../../../../etc/passwd"))); // a URI only
    NSCommon::CreateDirectories(in + L"/word/media/media");
    ASSERT_EQ(symlink(secretPath.c_str(), Native(in + L"/word/media/link.png").c_str()), 0);

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_NE(docx.m_pDocument, nullptr);
    for (const wchar_t* id : {L"rId1", L"rId2", L"rId5", L"rId6", L"rId7", L"rId8"})
        EXPECT_TRUE(docx.m_pDocument->Find(OOX::RId(std::wstring(id)))->type().RelationType().empty())
            << Utf8(id);
    EXPECT_FALSE(docx.m_pDocument->oleObject(OOX::RId(L"rId3")).IsInit());
    const auto external = docx.m_pDocument->Find(OOX::RId(L"rId3")).smart_dynamic_cast<OOX::External>();
    ASSERT_TRUE(external.IsInit());
    EXPECT_EQ(external->type().RelationType(), NSCommon::Utf8ToWide(R + "oleObject"));
    EXPECT_FALSE(docx.Problems().empty());

    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    ExpectNoSecretIn(out);
    ExpectCompletePackage(out, scratch);
    // External relationships are kept as external ones.
    const std::string rels = GetFile(out + L"/word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Id=\"rId3\" Type=\"" + R + "oleObject\" Target=\"file://" + secretPath +
                        "\" TargetMode=\"External\""),
              std::string::npos);
    EXPECT_EQ(rels.find("rId1\""), std::string::npos);
}

// A chain of parts where each part relates the next one twice: 2^depth paths,
// one part each.
void MakeDiamond(const std::wstring& folder, int depth)
{
    const std::string type = "http://example.org/relationships/next";
    PutFile(folder, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "word/document.xml")));
    PutFile(folder, L"word/document.xml", kMainDocument);
    PutFile(folder, L"word/_rels/document.xml.rels",
            Rels(Rel("rId1", type, "p0.xml") + Rel("rId2", type, "./p0.xml")));
    for (int i = 0; i < depth; ++i) {
        const std::wstring name = L"word/p" + std::to_wstring(i) + L".xml";
        PutFile(folder, name, "<p n=\"" + std::to_string(i) + "\"/>");
        const std::string next = "p" + std::to_string(i + 1) + ".xml";
        if (i + 1 < depth)
            PutFile(folder, L"word/_rels/p" + std::to_wstring(i) + L".xml.rels",
                    Rels(Rel("rId1", type, next) + Rel("rId2", type, "../word/" + next)));
    }
}

TEST(HostilePackage, DiamondLoadsEachPartOnce)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    const int depth = 48; // 2^48 paths
    MakeDiamond(in, depth);
    const auto start = std::chrono::steady_clock::now();
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    const auto first = docx.m_pDocument->Find(OOX::RId(L"rId1"));
    EXPECT_EQ(first.GetPointer(), docx.m_pDocument->Find(OOX::RId(L"rId2")).GetPointer());
    // One file per part: the document, 48 parts, their 47 relationship parts.
    EXPECT_EQ(NSCommon::GetFilesInFolder(out + L"/word", false).size(), 1u + depth);
    ExpectCompletePackage(out, scratch);
}

TEST(HostilePackage, TooDeepFailsQuickly)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    MakeDiamond(in, 40);
    OOX::CLoadLimits limits;
    limits.maxDepth = 16;
    OOX::CDocx docx;
    EXPECT_FALSE(docx.Read(OOX::CFilePath(in), limits));
    limits = OOX::CLoadLimits();
    limits.maxParts = 10;
    EXPECT_FALSE(docx.Read(OOX::CFilePath(in), limits));
    EXPECT_TRUE(docx.Read(OOX::CFilePath(in)));
}

TEST(HostilePackage, CyclesEndAndAreWrittenBack)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    PutFile(in, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "word/document.xml")));
    PutFile(in, L"word/document.xml", kMainDocument);
    PutFile(
        in, L"word/_rels/document.xml.rels",
        Rels(Rel("rId1", R + "header", "header1.xml") + Rel("rId2", R + "officeDocument", "document.xml")));
    PutFile(in, L"word/header1.xml", kHeader);
    PutFile(in, L"word/_rels/header1.xml.rels",
            Rels(Rel("rId1", R + "officeDocument", "/word/document.xml") +
                 Rel("rId2", R + "header", "header1.xml")));

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    ASSERT_NE(docx.m_pDocument, nullptr);
    auto* header = docx.GetHeaderOrFooter(OOX::RId(L"rId1"));
    ASSERT_NE(header, nullptr);
    const auto back = header->Find(OOX::RId(L"rId1")).smart_dynamic_cast<OOX::CPartLink>();
    ASSERT_TRUE(back.IsInit());
    EXPECT_EQ(back->Target().GetPointer(), static_cast<OOX::File*>(docx.m_pDocument));

    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    ExpectCompletePackage(out, scratch);
    EXPECT_NE(GetFile(out + L"/word/_rels/header1.xml.rels").find("Target=\"document.xml\""),
              std::string::npos);
    EXPECT_EQ(NSCommon::GetFilesInFolder(out + L"/word", false).size(), 2u);
}

TEST(HostilePackage, DamagedPartsGiveAWellFormedResult)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    PutFile(in, L"[Content_Types].xml", "<Types><Default Extension=");
    PutFile(in, L"_rels/.rels",
            Rels(Rel("rId1", R + "officeDocument", "word/document.xml") +
                 Rel("rId2", R + "extended-properties", "docProps/app.xml") +
                 Rel("rId3", R + "officeDocument", "word/other.xml") +
                 "<Relationship/><Relationship Id=\"x&quot;y\" Type=\"a&lt;b\" Target=\"q&amp;r.xml\"/>"));
    PutFile(in, L"word/document.xml", kMainDocument);
    PutFile(in, L"docProps/app.xml", "<Properties");
    PutFile(in, L"q&r.xml", "<q/>");

    OOX::CDocx docx;
    EXPECT_TRUE(docx.Read(OOX::CFilePath(in)));
    EXPECT_EQ(docx.m_pApp, nullptr);
    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    ExpectCompletePackage(out, scratch);
    EXPECT_NE(GetFile(out + L"/_rels/.rels").find("Id=\"x&quot;y\" Type=\"a&lt;b\" Target=\"q&amp;r.xml\""),
              std::string::npos);
}

} // namespace

// The links of a cycle are met on write in another order than on load (the
// root's relationships are written in identifier order): a part whose link
// is written before its target still keeps that relationship.
TEST(HostilePackage, CycleWrittenFromItsOtherEndKeepsEveryRelationship)
{
    ScratchFolder scratch;
    const std::wstring in = scratch / L"in";
    PutFile(in, L"_rels/.rels",
            Rels(Rel("rId2", R + "officeDocument", "word/document.xml") +
                 Rel("rId1", "urn:dorvex:test/custom", "custom/b.xml")));
    PutFile(in, L"word/document.xml", kMainDocument);
    PutFile(in, L"word/_rels/document.xml.rels",
            Rels(Rel("rId1", "urn:dorvex:test/custom", "../custom/b.xml")));
    PutFile(in, L"custom/b.xml", "<b/>");
    PutFile(in, L"custom/_rels/b.xml.rels", Rels(Rel("rId1", R + "officeDocument", "../word/document.xml")));

    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
    const std::wstring out = scratch / L"out";
    ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
    ExpectCompletePackage(out, scratch);
    EXPECT_NE(GetFile(out + L"/custom/_rels/b.xml.rels").find("Target=\"../word/document.xml\""),
              std::string::npos);
    EXPECT_NE(GetFile(out + L"/word/_rels/document.xml.rels").find("Target=\"../custom/b.xml\""),
              std::string::npos);
    const std::string root = GetFile(out + L"/_rels/.rels");
    EXPECT_NE(root.find("Id=\"rId1\""), std::string::npos);
    EXPECT_NE(root.find("Id=\"rId2\""), std::string::npos);
}

// Part names compare without regard to case: a target that differs from the
// file's name in case only is the same part, kept on write; a target that is
// truly missing is reported.
TEST(HostilePackage, TargetsMatchPartNamesWithoutRegardToCase)
{
    const char* targets[] = {"Media/Image1.PNG", "MEDIA/image1.png", "/WORD/media/Image1.png"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        ScratchFolder scratch;
        const std::wstring in = scratch / L"in";
        PutFile(in, L"_rels/.rels", Rels(Rel("rId1", R + "officeDocument", "word/document.xml")));
        PutFile(in, L"word/document.xml", kMainDocument);
        PutFile(in, L"word/_rels/document.xml.rels",
                Rels(Rel("rId1", R + "image", target) + Rel("rId2", R + "image", "media/none.png")));
        PutFile(in, L"word/media/image1.png", "PNG-BYTES");

        OOX::CDocx docx;
        ASSERT_TRUE(docx.Read(OOX::CFilePath(in)));
        ASSERT_NE(docx.m_pDocument, nullptr);
        EXPECT_TRUE(docx.m_pDocument->image(OOX::RId(L"rId1")).IsInit());
        const auto& problems = docx.Problems();
        EXPECT_EQ(problems.size(), 1u);
        EXPECT_NE(std::find(problems.begin(), problems.end(), L"missing part: word/media/none.png"),
                  problems.end());

        const std::wstring out = scratch / L"out";
        ASSERT_TRUE(docx.Write(OOX::CFilePath(out)));
        ExpectCompletePackage(out, scratch);
        EXPECT_EQ(GetFile(out + L"/word/media/image1.png"), "PNG-BYTES");
        EXPECT_NE(GetFile(out + L"/word/_rels/document.xml.rels").find("Id=\"rId1\""), std::string::npos);
    }
}
