// Text written straight into a DOCX file: the same parts, byte for byte, as
// the unpacked package the other text directions read.
#include "common/ArchiveHelper.h"
#include "common/NativePath.h"
#include "common/Status.h"
#include "txt/TxtXmlFile.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using NSCommon::StatusCode;
using TxtXml::CTxtXmlFile;
namespace fs = std::filesystem;

namespace {

class TxtStreamedPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("dorvex-txt-package-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

std::wstring Wide(const fs::path& path)
{
    return NSCommon::FromNativePath(path.string());
}

// Every file below folder by its path relative to it, with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(item.path(), folder).string()] = bytes.str();
    }
    return files;
}

} // namespace

TEST_F(TxtStreamedPackage, StreamedPackageHoldsTheUnpackedPackagesParts)
{
    struct Case
    {
        const char* fixture;
        int level;
        int strategy;
    };
    const Case cases[] = {
        {"unicode-utf8.txt", -1, Z_DEFAULT_STRATEGY},    {"unicode-utf16le.txt", 1, Z_DEFAULT_STRATEGY},
        {"unicode-utf16be.txt", 6, Z_FILTERED},          {"unicode-utf32le.txt", 3, Z_RLE},
        {"unicode-utf32be.txt", -1, Z_DEFAULT_STRATEGY}, {"cp1251.txt", -1, Z_DEFAULT_STRATEGY},
        {"cp932.txt", -1, Z_DEFAULT_STRATEGY},           {"cp950.txt", -1, Z_DEFAULT_STRATEGY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const fs::path source = fs::path(DORVEX_TEST_DATA) / "txt" / c.fixture;
        const fs::path unpacked = m_dir / "unpacked";
        const fs::path streamed = m_dir / "streamed";
        fs::create_directories(streamed);
        CTxtXmlFile folderWriter;
        ASSERT_TRUE(folderWriter.TxtToDocx(Wide(source), Wide(unpacked), L"").ok());
        CTxtXmlFile packageWriter;
        const NSCommon::Status status = packageWriter.TxtToDocxPackage(
            Wide(source), Wide(m_dir / "out.docx"), Wide(m_dir / "work"), L"", c.level, c.strategy);
        ASSERT_TRUE(status.ok()) << status.Message();
        CArchiveHelper archive;
        ASSERT_EQ(archive.UnpackToFolder(Wide(m_dir / "out.docx"), Wide(streamed)), 0);

        const auto expected = FolderFiles(unpacked);
        const auto actual = FolderFiles(streamed);
        ASSERT_GT(expected.count("word/document.xml"), 0u);
        EXPECT_EQ(actual.size(), expected.size());
        for (const auto& [name, bytes] : expected) {
            const auto found = actual.find(name);
            ASSERT_NE(found, actual.end()) << name;
            EXPECT_TRUE(found->second == bytes) << name;
        }
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
}

TEST_F(TxtStreamedPackage, FailuresLeaveNoPackage)
{
    const fs::path text = fs::path(DORVEX_TEST_DATA) / "txt" / "unicode-utf8.txt";
    struct Case
    {
        const char* what;
        fs::path source;
        fs::path destination;
        StatusCode code;
    };
    const Case cases[] = {
        {"missing source", m_dir / "missing.txt", m_dir / "out.docx", StatusCode::NotFound},
        {"destination folder missing", text, m_dir / "no" / "out.docx", StatusCode::CannotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTxtXmlFile writer;
        const NSCommon::Status status =
            writer.TxtToDocxPackage(Wide(c.source), Wide(c.destination), Wide(m_dir / "work"), L"");
        EXPECT_EQ(status.code(), c.code) << status.Message();
        EXPECT_FALSE(fs::exists(c.destination));
        for (const auto& item : fs::directory_iterator(m_dir))
            EXPECT_TRUE(item.is_directory()) << item.path();
    }
}
