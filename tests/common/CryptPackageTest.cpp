#include "common/CryptPackage.h"
#include "common/CompoundStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

using namespace CRYPT;
namespace fs = std::filesystem;

namespace {

const std::string kDataDir = std::string(DORVEX_TEST_DATA) + "/crypt/";
const wchar_t* const kPassword = L"password";

struct Fixture
{
    const char* encrypted;
    const char* plain;
};
const Fixture kFixtures[] = {
    {"agile-sha512-aes256.docx", "plain.docx"}, // three segments, the last one short
    {"standard-aes128-sha1.xlsx", "plain.xlsx"},
};

std::wstring Wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

ByteBuffer ReadFileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteBuffer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ByteBuffer ReadStream(const std::string& file, const char* name)
{
    NSCommon::CompoundStorage storage(Wide(kDataDir + file));
    EXPECT_TRUE(storage.open(false, false)) << file;
    NSCommon::CompoundStream stream(storage, name);
    EXPECT_TRUE(stream.isValid()) << file << " " << name;
    ByteBuffer bytes(static_cast<std::size_t>(stream.size()));
    if (!bytes.empty())
        stream.read(bytes.data(), bytes.size());
    return bytes;
}

// A private folder for the outputs of one test, removed with all it holds.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "dorvex-crypt-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!m_path.empty())
            fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    bool IsEmpty() const { return fs::is_empty(m_path); }

private:
    fs::path m_path;
};

} // namespace

TEST(CryptPackage, DecryptsFixturesByteForByte)
{
    for (const auto& f : kFixtures) {
        ScratchFolder folder;
        const fs::path out = folder.Path() / "out.zip";
        DecryptStatus status = DecryptStatus::Corrupt;
        ASSERT_TRUE(
            DecryptEncryptedPackage(Wide(kDataDir + f.encrypted), Wide(out.string()), kPassword, &status))
            << f.encrypted;
        EXPECT_EQ(status, DecryptStatus::Ok);
        EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(kDataDir + f.plain)) << f.encrypted;
        // Only the destination is there: the temporary name was renamed.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    }
}

TEST(CryptPackage, WrongPasswordsWriteNothing)
{
    const wchar_t* const wrong[] = {L"", L"Password", L"passwor", L"password ", L"p\u00e4ssword"};
    for (const auto& f : kFixtures) {
        for (const wchar_t* password : wrong) {
            ScratchFolder folder;
            DecryptStatus status = DecryptStatus::Ok;
            EXPECT_FALSE(DecryptEncryptedPackage(
                Wide(kDataDir + f.encrypted), Wide((folder.Path() / "out.zip").string()), password, &status));
            EXPECT_EQ(status, DecryptStatus::WrongPassword) << f.encrypted;
            EXPECT_TRUE(folder.IsEmpty()) << f.encrypted;
        }
    }
}

// Producers may leave the provider name out of a standard header (header
// size 32). Such a package decrypts with the right password and reports a
// wrong one as wrong, like one with the name.
TEST(CryptPackage, StandardHeaderWithoutProviderName)
{
    const ByteBuffer info = ReadStream("standard-aes128-sha1.xlsx", "EncryptionInfo");
    const ByteBuffer package = ReadStream("standard-aes128-sha1.xlsx", "EncryptedPackage");
    ASSERT_GT(info.size(), 12u + 32u);
    const uint32_t headerSize = info[8] | (info[9] << 8) | (info[10] << 16) | (uint32_t(info[11]) << 24);
    ASSERT_GT(headerSize, 32u);
    ByteBuffer shortInfo(info.begin(), info.begin() + 8);
    for (uint32_t v : {32u, 0u, 0u, 0u})
        shortInfo.push_back(static_cast<unsigned char>(v));
    shortInfo.insert(shortInfo.end(), info.begin() + 12, info.begin() + 12 + 32);
    shortInfo.insert(shortInfo.end(), info.begin() + 12 + headerSize, info.end());

    ScratchFolder folder;
    const fs::path source = folder.Path() / "no-provider.xlsx";
    {
        NSCommon::CompoundStorage storage(Wide(source.string()));
        ASSERT_TRUE(storage.open(true, true));
        const std::pair<const char*, const ByteBuffer*> streams[] = {{"EncryptionInfo", &shortInfo},
                                                                     {"EncryptedPackage", &package}};
        for (const auto& [name, bytes] : streams) {
            NSCommon::CompoundStream stream(storage, name, true);
            ASSERT_EQ(stream.write(bytes->data(), bytes->size()), bytes->size());
        }
    }
    struct Case
    {
        const wchar_t* password;
        DecryptStatus status;
    };
    const Case cases[] = {{kPassword, DecryptStatus::Ok}, {L"wrong", DecryptStatus::WrongPassword}};
    for (const auto& c : cases) {
        const fs::path out = folder.Path() / "out.zip";
        DecryptStatus status = DecryptStatus::Corrupt;
        EXPECT_EQ(c.status == DecryptStatus::Ok,
                  DecryptEncryptedPackage(Wide(source.string()), Wide(out.string()), c.password, &status));
        EXPECT_EQ(status, c.status);
        if (c.status == DecryptStatus::Ok) {
            EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(kDataDir + "plain.xlsx"));
        } else {
            EXPECT_FALSE(fs::exists(out));
        }
        fs::remove(out);
    }
}

TEST(CryptPackage, UnreadableSourcesAndDestinations)
{
    ScratchFolder folder;
    const std::wstring out = Wide((folder.Path() / "out.zip").string());
    struct Case
    {
        const char* what;
        std::wstring source;
        std::wstring destination;
        DecryptStatus status;
    };
    const Case cases[] = {
        {"missing source", Wide(kDataDir + "no-such-file.docx"), out, DecryptStatus::ReadFailed},
        {"zip, not a compound file", Wide(kDataDir + "plain.docx"), out, DecryptStatus::Corrupt},
        {"destination folder missing", Wide(kDataDir + kFixtures[1].encrypted),
         Wide((folder.Path() / "missing" / "out.zip").string()), DecryptStatus::WriteFailed},
        {"empty destination", Wide(kDataDir + kFixtures[1].encrypted), L"", DecryptStatus::WriteFailed},
    };
    for (const auto& c : cases) {
        DecryptStatus status = DecryptStatus::Ok;
        EXPECT_FALSE(DecryptEncryptedPackage(c.source, c.destination, kPassword, &status)) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_TRUE(folder.IsEmpty()) << c.what;
    }
}

TEST(CryptPackage, DamagedStreams)
{
    const std::string agile = kFixtures[0].encrypted;
    const std::string standard = kFixtures[1].encrypted;
    const ByteBuffer agileInfo = ReadStream(agile, "EncryptionInfo");
    const ByteBuffer agilePackage = ReadStream(agile, "EncryptedPackage");
    const ByteBuffer standardInfo = ReadStream(standard, "EncryptionInfo");
    const ByteBuffer standardPackage = ReadStream(standard, "EncryptedPackage");

    auto flipped = [](ByteBuffer b, std::size_t at) {
        b[at] ^= 0x01;
        return b;
    };
    auto withSize = [](ByteBuffer b, uint64_t size) {
        for (int i = 0; i < 8; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<unsigned char>(size >> (8 * i));
        return b;
    };
    auto infoWith = [&](const std::string& from, const std::string& to) {
        std::string text(agileInfo.begin(), agileInfo.end());
        const auto pos = text.find(from);
        EXPECT_NE(pos, std::string::npos) << from;
        text.replace(pos, from.size(), to);
        return ByteBuffer(text.begin(), text.end());
    };
    // Writers that leave out the data-integrity element are still read.
    ByteBuffer withoutIntegrity;
    {
        std::string text(agileInfo.begin(), agileInfo.end());
        const auto start = text.find("<dataIntegrity ");
        EXPECT_NE(start, std::string::npos);
        text.erase(start, text.find("/>", start) + 2 - start);
        withoutIntegrity.assign(text.begin(), text.end());
    }
    ByteBuffer extensible = standardInfo;
    extensible[2] = 3; // version 4.3
    ByteBuffer standardPadded = standardPackage;
    standardPadded.insert(standardPadded.end(), 5, 0); // bytes after the last whole block

    struct Case
    {
        const char* what;
        ByteBuffer info;
        ByteBuffer package;
        DecryptStatus status;
    };
    const Case cases[] = {
        {"agile as made", agileInfo, agilePackage, DecryptStatus::Ok},
        {"standard as made", standardInfo, standardPackage, DecryptStatus::Ok},
        {"agile ciphertext changed", agileInfo, flipped(agilePackage, agilePackage.size() - 1),
         DecryptStatus::Corrupt},
        {"agile size field changed", agileInfo, withSize(agilePackage, 100), DecryptStatus::Corrupt},
        {"agile without integrity data", withoutIntegrity, agilePackage, DecryptStatus::Ok},
        {"declared size past the data", standardInfo, withSize(standardPackage, standardPackage.size()),
         DecryptStatus::Corrupt},
        {"declared size of 4 GiB and more", standardInfo, withSize(standardPackage, 0x100000010ull),
         DecryptStatus::Corrupt},
        {"declared size 0", standardInfo, withSize(standardPackage, 0), DecryptStatus::Ok},
        {"padding after the last block", standardInfo, standardPadded, DecryptStatus::Ok},
        {"package of 7 bytes", standardInfo, ByteBuffer(7, 0), DecryptStatus::Corrupt},
        {"no package", agileInfo, ByteBuffer(), DecryptStatus::Corrupt},
        {"extensible encryption", extensible, standardPackage, DecryptStatus::Unsupported},
        {"spin count over the cap", infoWith("spinCount=\"100000\"", "spinCount=\"10000001\""), agilePackage,
         DecryptStatus::Unsupported},
        {"CFB chaining", infoWith("ChainingModeCBC", "ChainingModeCFB"), agilePackage,
         DecryptStatus::Unsupported},
        {"another key encryptor prefix", infoWith("<p:encryptedKey", "<c:encryptedKey"), agilePackage,
         DecryptStatus::Corrupt},
        {"empty info", ByteBuffer(), agilePackage, DecryptStatus::Corrupt},
    };
    for (const auto& c : cases) {
        ByteBuffer plain = {1};
        EXPECT_EQ(DecryptEncryptedStreams(c.info, c.package, kPassword, plain), c.status) << c.what;
        if (c.status == DecryptStatus::Ok) {
            const uint64_t declared =
                c.package[0] | (uint64_t(c.package[1]) << 8) | (uint64_t(c.package[2]) << 16);
            EXPECT_EQ(plain.size(), declared) << c.what;
        } else {
            EXPECT_TRUE(plain.empty()) << c.what;
        }
    }
    // The password is checked before the package: a wrong one is reported as such.
    ByteBuffer plain;
    EXPECT_EQ(DecryptEncryptedStreams(agileInfo, ByteBuffer(), L"wrong", plain),
              DecryptStatus::WrongPassword);
}

TEST(CryptPackage, InPlaceDecryptionLeavesThePlaintextInTheCallersBuffer)
{
    for (const auto& f : kFixtures) {
        const ByteBuffer info = ReadStream(f.encrypted, "EncryptionInfo");
        ByteBuffer package = ReadStream(f.encrypted, "EncryptedPackage");
        const ByteBuffer plain = ReadFileBytes(kDataDir + f.plain);

        EcmaCryptData cryptData;
        ASSERT_EQ(ReadEncryptionInfo(info.data(), info.size(), cryptData), DecryptStatus::Ok) << f.encrypted;
        ECMADecryptor decryptor;
        decryptor.SetCryptData(cryptData);
        ASSERT_TRUE(decryptor.CheckPass(kPassword)) << f.encrypted;
        EXPECT_TRUE(decryptor.CheckDataIntegrity(package.data(), package.size())) << f.encrypted;

        unsigned char* data = package.data() + 8;
        const std::size_t size = (package.size() - 8) / 16 * 16;
        Decryptor& base = decryptor;
        ASSERT_TRUE(base.Decrypt(data, size, 0)) << f.encrypted;
        ASSERT_GE(size, plain.size());
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), data)) << f.encrypted;
    }
}
