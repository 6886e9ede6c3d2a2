#include "common/CryptEncryptionInfo.h"
#include "common/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace CRYPT;

namespace {

ByteBuffer Bytes(const std::string& text)
{
    return ByteBuffer(text.begin(), text.end());
}

void PutU32(ByteBuffer& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A standard descriptor (the bytes after version and flags) as written for AES.
ByteBuffer StandardDescriptor(uint32_t algorithm, uint32_t keyBits = 128, uint32_t providerType = 0x18,
                              uint32_t saltSize = 16,
                              const std::string& providerName = std::string("AES\0", 4))
{
    ByteBuffer header;
    for (uint32_t v : {0x24u, 0u, algorithm, 0x8004u, keyBits, providerType, 0u, 0u})
        PutU32(header, v);
    for (char c : providerName) {
        header.push_back(static_cast<unsigned char>(c));
        header.push_back(0);
    }
    ByteBuffer out;
    PutU32(out, static_cast<uint32_t>(header.size()));
    out.insert(out.end(), header.begin(), header.end());
    PutU32(out, saltSize);
    for (uint32_t i = 0; i < 16; ++i)
        out.push_back(static_cast<unsigned char>(0xA0 + i)); // salt
    for (uint32_t i = 0; i < 16; ++i)
        out.push_back(static_cast<unsigned char>(0xB0 + i)); // verifier
    PutU32(out, 20);
    const std::size_t hashLength = providerType == 1 ? 20 : 32;
    for (std::size_t i = 0; i < hashLength; ++i)
        out.push_back(static_cast<unsigned char>(0xC0 + i));
    return out;
}

ByteBuffer WithVersion(uint16_t major, uint16_t minor, const ByteBuffer& descriptor)
{
    ByteBuffer out;
    out.reserve(8 + descriptor.size());
    for (unsigned v : {unsigned(major & 0xFF), unsigned(major >> 8), unsigned(minor & 0xFF),
                       unsigned(minor >> 8), 0x40u, 0u, 0u, 0u})
        out.push_back(static_cast<unsigned char>(v));
    out.insert(out.end(), descriptor.begin(), descriptor.end());
    return out;
}

const char* const kAgileXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<encryption xmlns=\"http://schemas.microsoft.com/office/2006/encryption\" "
    "xmlns:p=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\">"
    "<keyData saltSize=\"16\" blockSize=\"16\" keyBits=\"256\" hashSize=\"64\" cipherAlgorithm=\"AES\" "
    "cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\" saltValue=\"AAECAwQFBgcICQoLDA0ODw==\"/>"
    "<dataIntegrity encryptedHmacKey=\"QUJD\" encryptedHmacValue=\"REVG\"/>"
    "<keyEncryptors><keyEncryptor uri=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\">"
    "<p:encryptedKey spinCount=\"100000\" saltSize=\"16\" blockSize=\"16\" keyBits=\"256\" hashSize=\"64\" "
    "cipherAlgorithm=\"AES\" cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\" "
    "saltValue=\"EBESExQVFhcYGRobHB0eHw==\" encryptedVerifierHashInput=\"SW5w\" "
    "encryptedVerifierHashValue=\"VmFs\" encryptedKeyValue=\"S2V5\"/>"
    "<p:encryptedKey spinCount=\"7\" saltValue=\"AA==\"/>"
    "</keyEncryptor></keyEncryptors></encryption>";

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    if (pos != std::string::npos)
        text.replace(pos, from.size(), to);
    return text;
}

bool ReadAgile(const std::string& xml, EcmaCryptData& d)
{
    const ByteBuffer bytes = Bytes(xml);
    return ReadAgileEncryptionInfo(bytes.data(), bytes.size(), d);
}

} // namespace

TEST(CryptBase64, SkipsEverythingOutsideTheAlphabet)
{
    struct Case
    {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"QUJD", "ABC"},
        {"QUJDRA==", "ABCD"},
        {"QUJDREU=", "ABCDE"},
        {"QU\r\nJD RA\n==", "ABCD"}, // broken over lines
        {"QQ", "A"},
        {"", ""},
        {"====", ""},
        {std::string("QUJD\0REVG", 9), "ABC"}, // a zero byte ends the text
        {"Q", ""},                             // a lone character holds no whole byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSCommon::Base64Decode(c.text), Bytes(c.bytes)) << c.text;
}

TEST(CryptStandardInfo, AlgorithmDecidesCipherAndKeySize)
{
    struct Case
    {
        uint32_t algorithm;
        uint32_t keyBits;
        uint32_t provider;
        int32_t cipher;
        int32_t keySize;
    };
    const Case cases[] = {
        {0x660E, 128, 0x18, CipherAesEcb, 16}, {0x660F, 192, 0x18, CipherAesEcb, 24},
        {0x6610, 256, 0x18, CipherAesEcb, 32}, {0x6801, 40, 1, CipherRC4, 5},
        {0x1234, 128, 0x18, CipherAesCbc, 16}, // unknown: the record keeps its defaults
    };
    for (const auto& c : cases) {
        const ByteBuffer bytes = StandardDescriptor(c.algorithm, c.keyBits, c.provider);
        EcmaCryptData d;
        ASSERT_TRUE(ReadStandardEncryptionInfo(bytes.data(), bytes.size(), d)) << c.algorithm;
        EXPECT_EQ(d.cipher, c.cipher) << c.algorithm;
        EXPECT_EQ(d.keySize, c.keySize) << c.algorithm;
        EXPECT_FALSE(d.bAgile);
        EXPECT_EQ(d.spinCount, 50000u);
        EXPECT_EQ(d.hash, HashSha1);
        EXPECT_EQ(d.saltValue.size(), 16u);
        EXPECT_EQ(d.saltValue.front(), 0xA0);
        EXPECT_EQ(d.encryptedVerifierInput.front(), 0xB0);
        EXPECT_EQ(d.encryptedVerifierValue.size(), c.provider == 1 ? 20u : 32u);
        EXPECT_EQ(d.hashSize, 20);
    }
}

// The header size says where the verifier starts, whatever the provider
// name holds: none at all (a header of 32 bytes), a name without its zero
// character, or bytes after the zero.
TEST(CryptStandardInfo, HeaderSizeDecidesWhereTheVerifierStarts)
{
    const std::string names[] = {std::string(), std::string("AES\0", 4), "AB",
                                 std::string("Microsoft Enhanced RSA and AES Cryptographic Provider\0", 54),
                                 std::string("X\0\0\0junk", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const ByteBuffer bytes = StandardDescriptor(0x660E, 128, 0x18, 16, name);
        EcmaCryptData d;
        ASSERT_TRUE(ReadStandardEncryptionInfo(bytes.data(), bytes.size(), d));
        EXPECT_EQ(d.saltSize, 16);
        ASSERT_EQ(d.saltValue.size(), 16u);
        EXPECT_EQ(d.saltValue[0], 0xA0);
        ASSERT_EQ(d.encryptedVerifierInput.size(), 16u);
        EXPECT_EQ(d.encryptedVerifierInput[0], 0xB0);
        EXPECT_EQ(d.hashSize, 20);
        ASSERT_EQ(d.encryptedVerifierValue.size(), 32u);
        EXPECT_EQ(d.encryptedVerifierValue[0], 0xC0);
        EXPECT_EQ(d.keySize, 16);
    }
    // A header size below the fixed words is no header.
    ByteBuffer shortHeader = StandardDescriptor(0x660E, 128, 0x18, 16, std::string());
    shortHeader[0] = 28;
    EcmaCryptData d;
    EXPECT_FALSE(ReadStandardEncryptionInfo(shortHeader.data(), shortHeader.size(), d));
}

TEST(CryptStandardInfo, EveryTruncationFails)
{
    const ByteBuffer bytes = StandardDescriptor(0x660E);
    EcmaCryptData d;
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ReadStandardEncryptionInfo(bytes.data(), size, d)) << size;
    // A salt size larger than what follows is not cut short but refused.
    const ByteBuffer hugeSalt = StandardDescriptor(0x660E, 128, 0x18, 0xFFFFFFF0u);
    EXPECT_FALSE(ReadStandardEncryptionInfo(hugeSalt.data(), hugeSalt.size(), d));
    // A header size beyond the stream is refused.
    ByteBuffer noTerminator(44, 'A');
    EXPECT_FALSE(ReadStandardEncryptionInfo(noTerminator.data(), noTerminator.size(), d));
}

TEST(CryptAgileInfo, ReadsTheFirstPasswordKeyEncryptor)
{
    EcmaCryptData d;
    ASSERT_TRUE(ReadAgile(kAgileXml, d));
    EXPECT_TRUE(d.bAgile);
    EXPECT_EQ(d.cipher, CipherAesCbc);
    EXPECT_EQ(d.hash, HashSha512);
    EXPECT_EQ(d.spinCount, 100000u);
    EXPECT_EQ(d.keySize, 32);
    EXPECT_EQ(d.hashSize, 64);
    EXPECT_EQ(d.blockSize, 16);
    EXPECT_EQ(d.saltSize, 16);
    EXPECT_EQ(d.dataSaltValue.size(), 16u);
    EXPECT_EQ(d.dataSaltValue[15], 15);
    EXPECT_EQ(d.saltValue[0], 0x10);
    EXPECT_EQ(d.encryptedVerifierInput, Bytes("Inp"));
    EXPECT_EQ(d.encryptedVerifierValue, Bytes("Val"));
    EXPECT_EQ(d.encryptedKeyValue, Bytes("Key"));
    EXPECT_EQ(d.encryptedHmacKey, Bytes("ABC"));
    EXPECT_EQ(d.encryptedHmacValue, Bytes("DEF"));
}

TEST(CryptAgileInfo, Variants)
{
    const uint32_t spinMax = std::numeric_limits<uint32_t>::max();
    struct Case
    {
        const char* what;
        std::string xml;
        bool ok;
        int32_t cipher;
        int32_t hash;
        uint32_t spinCount;
    };
    const std::string xml = kAgileXml;
    const Case cases[] = {
        {"as written", xml, true, CipherAesCbc, HashSha512, 100000},
        {"SHA1",
         Replace(xml, "hashAlgorithm=\"SHA512\" saltValue=\"AAEC", "hashAlgorithm=\"SHA1\" saltValue=\"AAEC"),
         true, CipherAesCbc, HashSha1, 100000},
        {"SHA384", Replace(xml, "\"SHA512\" saltValue=\"AAEC", "\"SHA384\" saltValue=\"AAEC"), true,
         CipherAesCbc, HashSha384, 100000},
        {"unknown hash keeps SHA-1", Replace(xml, "\"SHA512\" saltValue=\"AAEC", "\"MD5\" saltValue=\"AAEC"),
         true, CipherAesCbc, HashSha1, 100000},
        {"CFB",
         Replace(xml, "ChainingModeCBC\" hashAlgorithm=\"SHA512\" saltValue=\"AAEC",
                 "ChainingModeCFB\" hashAlgorithm=\"SHA512\" saltValue=\"AAEC"),
         true, CipherAesCfb, HashSha512, 100000},
        {"not AES",
         Replace(xml, "\"AES\" cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\" saltValue=\"AAEC",
                 "\"RC2\" cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\" saltValue=\"AAEC"),
         true, 0, HashSha512, 100000},
        {"negative spin count", Replace(xml, "100000", "-5"), true, CipherAesCbc, HashSha512, spinMax},
        {"huge spin count", Replace(xml, "100000", "99999999999"), true, CipherAesCbc, HashSha512, spinMax},
        {"zero padding after the root", xml + std::string("\0\0garbage<", 10), true, CipherAesCbc, HashSha512,
         100000},
        {"no data integrity",
         Replace(xml, "<dataIntegrity encryptedHmacKey=\"QUJD\" encryptedHmacValue=\"REVG\"/>", ""), true,
         CipherAesCbc, HashSha512, 100000},
        {"another prefix",
         Replace(Replace(xml, "<p:encryptedKey spinCount=\"100000\"",
                         "<q:encryptedKey "
                         "xmlns:q=\"urn:x\" spinCount=\"100000\""),
                 "<p:encryptedKey spinCount=\"7\" saltValue=\"AA==\"/>", ""),
         false, 0, 0, 0},
        {"key encryptor outside keyEncryptors", Replace(xml, "<keyEncryptors>", "<other>"), false, 0, 0, 0},
        {"keyData without attributes", Replace(xml, "<keyData saltSize", "<keyData/><x saltSize"), false, 0,
         0, 0},
        {"dataIntegrity without attributes",
         Replace(xml, "<dataIntegrity encryptedHmacKey=\"QUJD\" encryptedHmacValue=\"REVG\"/>",
                 "<dataIntegrity/>"),
         false, 0, 0, 0},
        {"key encryptor without attributes",
         Replace(xml, "<p:encryptedKey spinCount=\"100000\"", "<p:encryptedKey/><p:x spinCount=\"100000\""),
         false, 0, 0, 0},
        {"malformed", xml.substr(0, xml.size() / 2), false, 0, 0, 0},
        {"empty root", "<encryption/>", false, 0, 0, 0},
        {"no root", "<?xml version=\"1.0\"?>", false, 0, 0, 0},
        {"external entity in an attribute is refused, not loaded",
         Replace(Replace(xml, "QUJD", "&x;"), "\r\n<encryption",
                 "\r\n<!DOCTYPE encryption [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><encryption"),
         false, 0, 0, 0},
        {"internal entity in an attribute",
         Replace(Replace(xml, "\"QUJD\"", "\"&x;\""), "\r\n<encryption",
                 "\r\n<!DOCTYPE encryption [<!ENTITY x \"QUJD\">]><encryption"),
         true, CipherAesCbc, HashSha512, 100000},
    };
    for (const auto& c : cases) {
        EcmaCryptData d;
        ASSERT_EQ(ReadAgile(c.xml, d), c.ok) << c.what;
        if (!c.ok)
            continue;
        EXPECT_EQ(d.cipher, c.cipher) << c.what;
        EXPECT_EQ(d.hash, c.hash) << c.what;
        EXPECT_EQ(d.spinCount, c.spinCount) << c.what;
    }
}

TEST(CryptEncryptionInfo, VersionChoosesTheDescriptor)
{
    const ByteBuffer standard = StandardDescriptor(0x660E);
    const ByteBuffer agile = Bytes(kAgileXml);
    struct Case
    {
        uint16_t major;
        uint16_t minor;
        const ByteBuffer* descriptor;
        DecryptStatus status;
        bool agile;
    };
    const Case cases[] = {
        {4, 4, &agile, DecryptStatus::Ok, true},
        {4, 2, &standard, DecryptStatus::Ok, false},
        {3, 2, &standard, DecryptStatus::Ok, false},
        {4, 4, &standard, DecryptStatus::Corrupt, false},
        {4, 2, &agile, DecryptStatus::Corrupt, false},
        {4, 3, &standard, DecryptStatus::Unsupported, false}, // extensible encryption
        {3, 3, &standard, DecryptStatus::Unsupported, false},
        {2, 2, &standard, DecryptStatus::Unsupported, false},
        {1, 1, &agile, DecryptStatus::Unsupported, false},
    };
    for (const auto& c : cases) {
        const ByteBuffer bytes = WithVersion(c.major, c.minor, *c.descriptor);
        EcmaCryptData d;
        EXPECT_EQ(ReadEncryptionInfo(bytes.data(), bytes.size(), d), c.status) << c.major << "." << c.minor;
        if (c.status == DecryptStatus::Ok) {
            EXPECT_EQ(d.bAgile, c.agile) << c.major << "." << c.minor;
        }
    }
    EcmaCryptData d;
    const ByteBuffer shortStream = {4, 0, 4, 0, 0x40, 0, 0};
    EXPECT_EQ(ReadEncryptionInfo(shortStream.data(), shortStream.size(), d), DecryptStatus::Corrupt);
    EXPECT_EQ(ReadEncryptionInfo(nullptr, 0, d), DecryptStatus::Corrupt);
    const ByteBuffer headerOnly = WithVersion(4, 4, {});
    EXPECT_EQ(ReadEncryptionInfo(headerOnly.data(), headerOnly.size(), d), DecryptStatus::Corrupt);
}
