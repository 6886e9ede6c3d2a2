#include "common/CryptDecryptor.h"

#include <crypto++/aes.h>
#include <crypto++/cryptlib.h>
#include <crypto++/hmac.h>
#include <crypto++/modes.h>
#include <crypto++/sha.h>

#include <algorithm>
#include <memory>

namespace CRYPT {

namespace {

// Block keys of the agile form (MS-OFFCRYPTO 2.3.4.11 to 2.3.4.14).
const ByteBuffer kBlockKeyVerifierInput = {0xFE, 0xA7, 0xD2, 0x76, 0x3B, 0x4B, 0x9E, 0x79};
const ByteBuffer kBlockKeyVerifierValue = {0xD7, 0xAA, 0x0F, 0x6D, 0x30, 0x61, 0x34, 0x4E};
const ByteBuffer kBlockKeyEncryptedKey = {0x14, 0x6E, 0x0B, 0xE7, 0xAB, 0xAC, 0xD0, 0xD6};
const ByteBuffer kBlockKeyIntegrityKey = {0x5F, 0xB2, 0xAD, 0x01, 0x0C, 0xB9, 0xE1, 0xF6};
const ByteBuffer kBlockKeyIntegrityValue = {0xA0, 0x67, 0x7F, 0x02, 0xB2, 0x2C, 0x84, 0x33};

constexpr unsigned char kKeyPad = 0x36;

std::unique_ptr<CryptoPP::HashTransformation> MakeHash(int32_t hash)
{
    switch (hash) {
    case HashSha1:
        return std::make_unique<CryptoPP::SHA1>();
    case HashSha224:
        return std::make_unique<CryptoPP::SHA224>();
    case HashSha256:
        return std::make_unique<CryptoPP::SHA256>();
    case HashSha384:
        return std::make_unique<CryptoPP::SHA384>();
    case HashSha512:
        return std::make_unique<CryptoPP::SHA512>();
    default:
        return nullptr;
    }
}

void AppendLittleEndian32(ByteBuffer& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

bool IsAesKeySize(std::size_t size)
{
    return size == 16 || size == 24 || size == 32;
}

// H0 = hash(salt + password), then Hn = hash(LE32(n - 1) + Hn-1), spinCount times.
// Shared by every key of one password: the block key is added afterwards.
ByteBuffer IteratedPasswordHash(const ByteBuffer& salt, const ByteBuffer& password, uint32_t spinCount,
                                int32_t hash)
{
    if (spinCount > kMaxSpinCount)
        return {};
    auto h = MakeHash(hash);
    if (!h)
        return {};
    ByteBuffer digest(h->DigestSize());
    h->Update(salt.data(), salt.size());
    h->Update(password.data(), password.size());
    h->Final(digest.data());
    unsigned char counter[4];
    for (uint32_t i = 0; i < spinCount; ++i) {
        for (int b = 0; b < 4; ++b)
            counter[b] = static_cast<unsigned char>(i >> (8 * b));
        h->Update(counter, sizeof counter);
        h->Update(digest.data(), digest.size());
        h->Final(digest.data());
    }
    return digest;
}

ByteBuffer FitToSize(ByteBuffer bytes, std::size_t size)
{
    bytes.resize(size, kKeyPad);
    return bytes;
}

ByteBuffer FinishAgileKey(const ByteBuffer& iterated, const ByteBuffer& blockKey, int32_t keySize,
                          int32_t hash)
{
    if (iterated.empty() || keySize <= 0)
        return {};
    ByteBuffer h = HashConcat(iterated, blockKey, hash);
    if (h.empty())
        return {};
    return FitToSize(std::move(h), static_cast<std::size_t>(keySize));
}

ByteBuffer FinishStandardKey(const ByteBuffer& iterated, int32_t keySize, int32_t hash)
{
    if (iterated.empty() || keySize <= 0)
        return {};
    const ByteBuffer h = HashConcat(iterated, ByteBuffer(4, 0), hash);
    auto derive = [&](unsigned char pad) {
        ByteBuffer buffer(64, pad);
        for (std::size_t i = 0; i < h.size() && i < buffer.size(); ++i)
            buffer[i] = static_cast<unsigned char>(h[i] ^ pad);
        return HashConcat(buffer, {}, hash);
    };
    ByteBuffer key = derive(0x36);
    const ByteBuffer x2 = derive(0x5C);
    key.insert(key.end(), x2.begin(), x2.end());
    if (key.size() < static_cast<std::size_t>(keySize))
        return {};
    key.resize(static_cast<std::size_t>(keySize));
    return key;
}

template <class Hash>
void ComputeHmac(const ByteBuffer& key, const unsigned char* data, std::size_t size, ByteBuffer& out)
{
    CryptoPP::HMAC<Hash> mac(key.data(), key.size());
    mac.Update(data, size);
    mac.Final(out.data());
}

// Whether the first |expected| bytes of actual equal expected (neither empty).
bool PrefixMatches(const ByteBuffer& expected, const ByteBuffer& actual)
{
    return !expected.empty() && actual.size() >= expected.size() &&
           std::equal(expected.begin(), expected.end(), actual.begin());
}

} // namespace

ByteBuffer PasswordBytes(const std::wstring& password)
{
    ByteBuffer bytes;
    bytes.reserve(password.size() * 2);
    for (wchar_t c : password) {
        // Wide text holds UTF-16 code units, so each unit is two bytes.
        const auto unit = static_cast<uint16_t>(c);
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return bytes;
}

std::size_t HashDigestSize(int32_t hash)
{
    auto h = MakeHash(hash);
    return h ? h->DigestSize() : 0;
}

ByteBuffer HashConcat(const ByteBuffer& a, const ByteBuffer& b, int32_t hash)
{
    auto h = MakeHash(hash);
    if (!h)
        return {};
    ByteBuffer digest(h->DigestSize());
    h->Update(a.data(), a.size());
    h->Update(b.data(), b.size());
    h->Final(digest.data());
    return digest;
}

ByteBuffer GenerateAgileKey(const ByteBuffer& salt, const ByteBuffer& password, const ByteBuffer& blockKey,
                            int32_t keySize, uint32_t spinCount, int32_t hash)
{
    return FinishAgileKey(IteratedPasswordHash(salt, password, spinCount, hash), blockKey, keySize, hash);
}

ByteBuffer GenerateStandardKey(const ByteBuffer& salt, const ByteBuffer& password, int32_t keySize,
                               uint32_t spinCount, int32_t hash)
{
    return FinishStandardKey(IteratedPasswordHash(salt, password, spinCount, hash), keySize, hash);
}

bool DecryptCipher(const ByteBuffer& key, const ByteBuffer& iv, const unsigned char* input, std::size_t size,
                   ByteBuffer& output, int32_t cipher)
{
    if (cipher != CipherAesCbc && cipher != CipherAesEcb)
        return false;
    if (!IsAesKeySize(key.size()) || size % kAesBlockSize != 0)
        return false;
    if (cipher == CipherAesCbc && iv.size() < kAesBlockSize)
        return false;
    if (size > 0 && input == nullptr)
        return false;
    ByteBuffer plain(size);
    try {
        if (size > 0) {
            if (cipher == CipherAesCbc) {
                CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption aes;
                aes.SetKeyWithIV(key.data(), key.size(), iv.data(), kAesBlockSize);
                aes.ProcessData(plain.data(), input, size);
            } else {
                CryptoPP::ECB_Mode<CryptoPP::AES>::Decryption aes;
                aes.SetKey(key.data(), key.size());
                aes.ProcessData(plain.data(), input, size);
            }
        }
    } catch (const CryptoPP::Exception&) {
        return false;
    }
    output = std::move(plain);
    return true;
}

void ECMADecryptor::SetCryptData(const EcmaCryptData& data)
{
    m_cryptData = data;
    m_packageKey.clear();
    m_packageKeyValid = false;
}

bool ECMADecryptor::IsSupported() const
{
    const EcmaCryptData& d = m_cryptData;
    if (HashDigestSize(d.hash) == 0 || d.spinCount > kMaxSpinCount)
        return false;
    if (d.keySize < 0 || !IsAesKeySize(static_cast<std::size_t>(d.keySize)))
        return false;
    if (d.encryptedVerifierInput.empty() || d.encryptedVerifierValue.empty())
        return false;
    if (d.bAgile)
        return d.cipher == CipherAesCbc && d.saltValue.size() >= kAesBlockSize &&
               !d.encryptedKeyValue.empty();
    return d.cipher == CipherAesEcb;
}

bool ECMADecryptor::CheckPass(const std::wstring& password)
{
    m_password = password;
    m_packageKey.clear();
    m_packageKeyValid = false;
    if (!IsSupported())
        return false;

    const EcmaCryptData& d = m_cryptData;
    const ByteBuffer iterated =
        IteratedPasswordHash(d.saltValue, PasswordBytes(password), d.spinCount, d.hash);
    if (iterated.empty())
        return false;

    ByteBuffer verifier;
    ByteBuffer verifierHash;
    if (d.bAgile) {
        const ByteBuffer inputKey = FinishAgileKey(iterated, kBlockKeyVerifierInput, d.keySize, d.hash);
        const ByteBuffer valueKey = FinishAgileKey(iterated, kBlockKeyVerifierValue, d.keySize, d.hash);
        if (!DecryptCipher(inputKey, d.saltValue, d.encryptedVerifierInput, verifier, d.cipher))
            return false;
        if (!DecryptCipher(valueKey, d.saltValue, d.encryptedVerifierValue, verifierHash, d.cipher))
            return false;
        if (!PrefixMatches(HashConcat(verifier, {}, d.hash), verifierHash))
            return false;

        // The package key comes from the same iterated hash; keep it for the data.
        const ByteBuffer keyKey = FinishAgileKey(iterated, kBlockKeyEncryptedKey, d.keySize, d.hash);
        // On failure the password is still right; DecryptPackage reports the broken key.
        if (!DecryptCipher(keyKey, d.saltValue, d.encryptedKeyValue, m_packageKey, d.cipher))
            m_packageKey.clear();
        m_packageKeyValid = true;
        return true;
    }

    const ByteBuffer key = FinishStandardKey(iterated, d.keySize, d.hash);
    if (!DecryptCipher(key, {}, d.encryptedVerifierInput, verifier, d.cipher))
        return false;
    if (!DecryptCipher(key, {}, d.encryptedVerifierValue, verifierHash, d.cipher))
        return false;
    if (!PrefixMatches(HashConcat(verifier, {}, d.hash), verifierHash))
        return false;
    m_packageKey = key;
    m_packageKeyValid = true;
    return true;
}

const ByteBuffer& ECMADecryptor::PackageKey()
{
    if (!m_packageKeyValid) {
        // Decrypting without a successful check: derive from the stored password.
        const EcmaCryptData& d = m_cryptData;
        m_packageKey.clear();
        if (IsSupported()) {
            const ByteBuffer iterated =
                IteratedPasswordHash(d.saltValue, PasswordBytes(m_password), d.spinCount, d.hash);
            if (d.bAgile) {
                const ByteBuffer keyKey = FinishAgileKey(iterated, kBlockKeyEncryptedKey, d.keySize, d.hash);
                if (!DecryptCipher(keyKey, d.saltValue, d.encryptedKeyValue, m_packageKey, d.cipher))
                    m_packageKey.clear();
            } else {
                m_packageKey = FinishStandardKey(iterated, d.keySize, d.hash);
            }
        }
        m_packageKeyValid = true;
    }
    return m_packageKey;
}

bool ECMADecryptor::DecryptPackage(const unsigned char* data, std::size_t size, ByteBuffer& output)
{
    output.clear();
    const ByteBuffer& key = PackageKey();
    if (key.empty())
        return false;
    const EcmaCryptData& d = m_cryptData;
    if (!d.bAgile)
        return DecryptCipher(key, {}, data, size, output, d.cipher);

    ByteBuffer plain(size);
    ByteBuffer segment;
    ByteBuffer indexBytes;
    for (std::size_t offset = 0, index = 0; offset < size; offset += kAgileSegmentSize, ++index) {
        const std::size_t length = std::min(kAgileSegmentSize, size - offset);
        indexBytes.clear();
        AppendLittleEndian32(indexBytes, static_cast<uint32_t>(index));
        const ByteBuffer iv = FitToSize(HashConcat(d.dataSaltValue, indexBytes, d.hash), kAesBlockSize);
        segment.clear();
        if (!DecryptCipher(key, iv, data + offset, length, segment, d.cipher))
            return false;
        std::copy(segment.begin(), segment.end(), plain.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    output = std::move(plain);
    return true;
}

bool ECMADecryptor::Decrypt(unsigned char* data, std::size_t size, unsigned long /*blockIndex*/)
{
    ByteBuffer plain;
    if (!DecryptPackage(data, size, plain))
        return false;
    std::copy(plain.begin(), plain.end(), data);
    return true;
}

bool ECMADecryptor::CheckDataIntegrity(const unsigned char* stream, std::size_t size)
{
    const EcmaCryptData& d = m_cryptData;
    if (!d.bAgile || (d.encryptedHmacKey.empty() && d.encryptedHmacValue.empty()))
        return true;
    const ByteBuffer& key = PackageKey();
    if (key.empty() || (size > 0 && stream == nullptr))
        return false;

    const std::size_t digestSize = HashDigestSize(d.hash);
    auto ivFor = [&](const ByteBuffer& blockKey) {
        return FitToSize(HashConcat(d.dataSaltValue, blockKey, d.hash), kAesBlockSize);
    };
    ByteBuffer hmacKey;
    ByteBuffer expected;
    if (!DecryptCipher(key, ivFor(kBlockKeyIntegrityKey), d.encryptedHmacKey, hmacKey, d.cipher))
        return false;
    if (!DecryptCipher(key, ivFor(kBlockKeyIntegrityValue), d.encryptedHmacValue, expected, d.cipher))
        return false;
    // Both are padded to the block size; the digest length is what counts.
    if (hmacKey.size() < digestSize || expected.size() < digestSize)
        return false;
    hmacKey.resize(digestSize);
    expected.resize(digestSize);

    ByteBuffer actual(digestSize);
    try {
        switch (d.hash) {
        case HashSha1:
            ComputeHmac<CryptoPP::SHA1>(hmacKey, stream, size, actual);
            break;
        case HashSha224:
            ComputeHmac<CryptoPP::SHA224>(hmacKey, stream, size, actual);
            break;
        case HashSha256:
            ComputeHmac<CryptoPP::SHA256>(hmacKey, stream, size, actual);
            break;
        case HashSha384:
            ComputeHmac<CryptoPP::SHA384>(hmacKey, stream, size, actual);
            break;
        case HashSha512:
            ComputeHmac<CryptoPP::SHA512>(hmacKey, stream, size, actual);
            break;
        default:
            return false;
        }
    } catch (const CryptoPP::Exception&) {
        return false;
    }
    return actual == expected;
}

} // namespace CRYPT
