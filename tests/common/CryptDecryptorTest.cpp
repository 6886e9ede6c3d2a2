#include "common/CryptDecryptor.h"

#include <gtest/gtest.h>

#include <string>

using namespace CRYPT;

namespace {

ByteBuffer FromHex(const std::string& hex)
{
    ByteBuffer out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

ByteBuffer FromText(const std::string& text)
{
    return ByteBuffer(text.begin(), text.end());
}

ByteBuffer Sequence(std::size_t size)
{
    ByteBuffer out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(i);
    return out;
}

} // namespace

TEST(CryptHash, DigestsOfSplitInput)
{
    struct Case
    {
        int32_t hash;
        const char* hex;
    };
    const Case cases[] = {
        {HashSha1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashSha224, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {HashSha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashSha384, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
                     "8086072ba1e7cc2358baeca134c825a7"},
        {HashSha512, "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        const ByteBuffer expected = FromHex(c.hex);
        EXPECT_EQ(HashConcat(FromText("a"), FromText("bc"), c.hash), expected) << c.hash;
        EXPECT_EQ(HashConcat(FromText("abc"), {}, c.hash), expected) << c.hash;
        EXPECT_EQ(HashDigestSize(c.hash), expected.size()) << c.hash;
    }
}

TEST(CryptPassword, BytesAreUtf16LittleEndian)
{
    EXPECT_EQ(PasswordBytes(L"pw"), FromHex("70007700"));
    EXPECT_EQ(PasswordBytes(L""), ByteBuffer());
    // U+1F600 is held as a surrogate pair and enters as its two code units.
    EXPECT_EQ(PasswordBytes(std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}), FromHex("3dd800de"));
}

TEST(CryptKeys, DerivationsMatchIndependentComputation)
{
    // Expected values computed with Python's hashlib, spin count 3.
    const ByteBuffer salt = Sequence(16);
    const ByteBuffer password = PasswordBytes(L"pw");
    // A SHA-1 digest is shorter than a 32-byte key: padded with 0x36.
    EXPECT_EQ(GenerateAgileKey(salt, password, FromHex("fea7d2763b4b9e79"), 32, 3, HashSha1),
              FromHex("babc0722bd884b9aede4191d6e1ac808f5e1595e363636363636363636363636"));
    // A SHA-512 digest is cut to the key size.
    EXPECT_EQ(GenerateAgileKey(salt, password, FromHex("146e0be7abacd0d6"), 32, 3, HashSha512),
              FromHex("5e6bad046bb573e3753d11f75e672be4b4489344a46302e90c32ca70500648d1"));
    EXPECT_EQ(GenerateStandardKey(salt, password, 16, 3, HashSha1),
              FromHex("61ad4f8c3e2b5b5ab18e31de50d79f5f"));
    // A 32-byte standard key runs on from X1 into X2.
    EXPECT_EQ(GenerateStandardKey(salt, password, 32, 3, HashSha1),
              FromHex("61ad4f8c3e2b5b5ab18e31de50d79f5f7961303e090d43e3c3bad20b5de2da69"));
}

TEST(CryptKeys, RefusedDerivations)
{
    const ByteBuffer salt = Sequence(16);
    const ByteBuffer password = PasswordBytes(L"pw");
    EXPECT_TRUE(GenerateAgileKey(salt, password, {}, 32, kMaxSpinCount + 1, HashSha512).empty());
    EXPECT_TRUE(GenerateStandardKey(salt, password, 16, kMaxSpinCount + 1, HashSha1).empty());
    EXPECT_TRUE(GenerateAgileKey(salt, password, {}, 16, 1, 9).empty());
    // X1 and X2 of SHA-1 give 40 bytes at most.
    EXPECT_TRUE(GenerateStandardKey(salt, password, 48, 1, HashSha1).empty());
}

TEST(CryptCipher, AesModesAndRefusals)
{
    // FIPS-197 appendix C.1: AES-128, key 00..0f.
    const ByteBuffer key = Sequence(16);
    const ByteBuffer plain = FromHex("00112233445566778899aabbccddeeff");
    const ByteBuffer cipherBlock = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    const ByteBuffer zeroIv(16, 0);

    ByteBuffer out;
    ASSERT_TRUE(DecryptCipher(key, {}, cipherBlock, out, CipherAesEcb));
    EXPECT_EQ(out, plain);
    // CBC with a zero IV equals ECB for the first block; the IV is XORed in after.
    ASSERT_TRUE(DecryptCipher(key, zeroIv, cipherBlock, out, CipherAesCbc));
    EXPECT_EQ(out, plain);
    ByteBuffer iv(16, 0);
    iv[0] = 0xFF;
    ASSERT_TRUE(DecryptCipher(key, iv, cipherBlock, out, CipherAesCbc));
    EXPECT_EQ(out[0], plain[0] ^ 0xFF);
    ASSERT_TRUE(DecryptCipher(key, {}, ByteBuffer(), out, CipherAesEcb));
    EXPECT_TRUE(out.empty());

    struct Refusal
    {
        const char* what;
        ByteBuffer key;
        ByteBuffer iv;
        ByteBuffer input;
        int32_t cipher;
    };
    const Refusal refusals[] = {
        {"rc4", key, zeroIv, cipherBlock, CipherRC4},
        {"cfb", key, zeroIv, cipherBlock, CipherAesCfb},
        {"unknown cipher", key, zeroIv, cipherBlock, 0},
        {"15-byte key", Sequence(15), zeroIv, cipherBlock, CipherAesEcb},
        {"empty key", {}, zeroIv, cipherBlock, CipherAesCbc},
        {"short iv", key, Sequence(15), cipherBlock, CipherAesCbc},
        {"partial block", key, zeroIv, Sequence(17), CipherAesEcb},
    };
    for (const auto& r : refusals) {
        ByteBuffer untouched = {1, 2, 3};
        EXPECT_FALSE(DecryptCipher(r.key, r.iv, r.input, untouched, r.cipher)) << r.what;
        EXPECT_EQ(untouched, ByteBuffer({1, 2, 3})) << r.what;
    }
}

TEST(CryptDecryptor, UnsupportedParametersNeverMatch)
{
    EcmaCryptData good;
    good.saltValue = Sequence(16);
    good.encryptedVerifierInput = Sequence(16);
    good.encryptedVerifierValue = Sequence(32);
    good.encryptedKeyValue = Sequence(32);
    good.spinCount = 1;

    struct Case
    {
        const char* what;
        void (*change)(EcmaCryptData&);
    };
    const Case cases[] = {
        {"rc4", [](EcmaCryptData& d) { d.cipher = CipherRC4; }},
        {"cfb", [](EcmaCryptData& d) { d.cipher = CipherAesCfb; }},
        {"unknown hash", [](EcmaCryptData& d) { d.hash = 7; }},
        {"key size 20", [](EcmaCryptData& d) { d.keySize = 20; }},
        {"spin count over the cap", [](EcmaCryptData& d) { d.spinCount = kMaxSpinCount + 1; }},
        {"short salt", [](EcmaCryptData& d) { d.saltValue.resize(8); }},
        {"no key value", [](EcmaCryptData& d) { d.encryptedKeyValue.clear(); }},
        {"no verifier", [](EcmaCryptData& d) { d.encryptedVerifierInput.clear(); }},
        {"standard with cbc", [](EcmaCryptData& d) { d.bAgile = false; }},
    };
    ECMADecryptor decryptor;
    decryptor.SetCryptData(good);
    EXPECT_TRUE(decryptor.IsSupported());
    for (const auto& c : cases) {
        EcmaCryptData d = good;
        c.change(d);
        decryptor.SetCryptData(d);
        EXPECT_FALSE(decryptor.IsSupported()) << c.what;
        EXPECT_FALSE(decryptor.CheckPass(L"password")) << c.what;
        ByteBuffer out;
        ByteBuffer data(32, 0);
        EXPECT_FALSE(decryptor.DecryptPackage(data.data(), data.size(), out)) << c.what;
    }
}
