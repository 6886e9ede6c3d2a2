#pragma once
// Password check and decryption of Office documents protected with the
// ECMA-376 document encryption (MS-OFFCRYPTO), standard form (AES-ECB with a
// fixed header) and agile form (XML descriptor, AES-CBC over 4096-byte
// segments). The parameters come from the file (see CryptEncryptionInfo.h);
// hashing and AES come from Crypto++. Nothing here throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace CRYPT {

using ByteBuffer = std::vector<unsigned char>;

enum CipherKind : int32_t {
    CipherRC4 = 1,
    CipherAesCbc = 2,
    CipherAesCfb = 3,
    CipherAesEcb = 4,
};

enum HashKind : int32_t {
    HashSha1 = 0,
    HashSha224 = 1,
    HashSha256 = 2,
    HashSha384 = 3,
    HashSha512 = 4,
};

// A key derivation runs the hash this many times per key; a file asking for
// more is refused instead of keeping the process busy for hours.
constexpr uint32_t kMaxSpinCount = 10000000;
constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kAgileSegmentSize = 4096;

// The encryption parameters of one file. Defaults are those of a new record.
struct EcmaCryptData
{
    int32_t cipher = CipherAesCbc;
    int32_t hash = HashSha1;
    uint32_t spinCount = 100000;
    int32_t keySize = 16;   // bytes
    int32_t hashSize = 20;  // bytes
    int32_t blockSize = 16; // bytes
    int32_t saltSize = 16;  // bytes

    ByteBuffer dataSaltValue;     // agile: salt of the package key
    ByteBuffer saltValue;         // salt of the password key
    ByteBuffer encryptedKeyValue; // agile: package key encrypted with the password key
    ByteBuffer encryptedVerifierInput;
    ByteBuffer encryptedVerifierValue;
    ByteBuffer encryptedHmacKey; // agile data integrity, may be empty
    ByteBuffer encryptedHmacValue;

    bool bAgile = true;
};

// The UTF-16LE bytes of a password held as UTF-16 code units, no terminator.
ByteBuffer PasswordBytes(const std::wstring& password);

// Digest length in bytes of a HashKind, 0 for an unknown one.
std::size_t HashDigestSize(int32_t hash);

// The digest of a followed by b with the given HashKind; empty for an unknown kind.
ByteBuffer HashConcat(const ByteBuffer& a, const ByteBuffer& b, int32_t hash);

// Agile password key for one block key, padded with 0x36 or cut to keySize.
// Empty when the hash is unknown or the spin count is above kMaxSpinCount.
ByteBuffer GenerateAgileKey(const ByteBuffer& salt, const ByteBuffer& password, const ByteBuffer& blockKey,
                            int32_t keySize, uint32_t spinCount, int32_t hash);

// Standard (CryptoAPI style) password key: the first keySize bytes of X1 || X2.
ByteBuffer GenerateStandardKey(const ByteBuffer& salt, const ByteBuffer& password, int32_t keySize,
                               uint32_t spinCount, int32_t hash);

// AES decryption without padding: CipherAesCbc with the first 16 bytes of iv,
// CipherAesEcb without. Fails for other ciphers, a key that is not 16, 24 or
// 32 bytes, a short IV, or input that is not a whole number of blocks; output
// then stays as it was. An empty output is sized to the input first.
bool DecryptCipher(const ByteBuffer& key, const ByteBuffer& iv, const unsigned char* input, std::size_t size,
                   ByteBuffer& output, int32_t cipher);

inline bool DecryptCipher(const ByteBuffer& key, const ByteBuffer& iv, const ByteBuffer& input,
                          ByteBuffer& output, int32_t cipher)
{
    return DecryptCipher(key, iv, input.data(), input.size(), output, cipher);
}

// The interface the legacy RC4 decryptors of the binary readers share.
class Decryptor
{
public:
    virtual ~Decryptor() = default;
    // Decrypts size bytes in place; false leaves them unchanged.
    virtual bool Decrypt(unsigned char* data, std::size_t size, unsigned long blockIndex) = 0;
};

class ECMADecryptor : public Decryptor
{
public:
    ECMADecryptor() = default;

    void SetCryptData(const EcmaCryptData& data);
    const EcmaCryptData& GetCryptData() const { return m_cryptData; }

    // Whether the parameters name a cipher, hash, key size and salts this
    // decryptor can use. When false no password can ever match, so a caller
    // can report an unsupported file rather than a wrong password.
    bool IsSupported() const;

    // Stores the password and tells whether it matches the file's verifier.
    bool CheckPass(const std::wstring& password);

    // Decrypts the package bytes (after the 8-byte size of the stream) with
    // the last password given. The output has the input's length.
    bool DecryptPackage(const unsigned char* data, std::size_t size, ByteBuffer& output);

    // In-place form of DecryptPackage; blockIndex is not used.
    bool Decrypt(unsigned char* data, std::size_t size, unsigned long blockIndex) override;

    // Agile files carry an HMAC of the whole "EncryptedPackage" stream (size
    // field included); true when it matches, or when the file has none
    // (standard form, or no data-integrity element).
    bool CheckDataIntegrity(const unsigned char* stream, std::size_t size);

private:
    // The agile package key, or the standard key, for the current password.
    // Derived once per password: each derivation runs the full spin count.
    const ByteBuffer& PackageKey();

    EcmaCryptData m_cryptData;
    std::wstring m_password;
    ByteBuffer m_packageKey;
    bool m_packageKeyValid = false;
};

} // namespace CRYPT
