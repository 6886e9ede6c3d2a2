#include "common/CryptEncryptionInfo.h"

#include "common/Base64.h"

#include "common/EnumTable.h"
#include "common/NumberText.h"
#include "common/WideString.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace NSCommon {
template <> struct EnumTable<CRYPT::HashKind>
{
    static constexpr EnumRow<CRYPT::HashKind> rows[] = {
        {CRYPT::HashSha1, L"SHA1"},     {CRYPT::HashSha224, L"SHA224"}, {CRYPT::HashSha256, L"SHA256"},
        {CRYPT::HashSha384, L"SHA384"}, {CRYPT::HashSha512, L"SHA512"},
    };
};
} // namespace NSCommon
static_assert(NSCommon::EnumLiteralsUnique<CRYPT::HashKind>());

namespace CRYPT {

namespace {

// Little-endian reader over a bounded buffer: a short read fails instead of
// yielding zeros.
class ByteReader
{
public:
    ByteReader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t Remaining() const { return m_size - m_pos; }

    bool Skip(std::size_t count)
    {
        if (count > Remaining())
            return false;
        m_pos += count;
        return true;
    }

    bool ReadU16(uint16_t& value)
    {
        if (Remaining() < 2)
            return false;
        value = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return true;
    }

    bool ReadU32(uint32_t& value)
    {
        if (Remaining() < 4)
            return false;
        value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_data[m_pos + static_cast<std::size_t>(i)];
        m_pos += 4;
        return true;
    }

    bool ReadBytes(std::size_t count, ByteBuffer& out)
    {
        if (count > Remaining())
            return false;
        out.assign(m_data + m_pos, m_data + m_pos + count);
        m_pos += count;
        return true;
    }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Algorithm identifiers of the standard header (CryptoAPI ALG_ID values).
constexpr uint32_t kAlgAes128 = 0x660E;
constexpr uint32_t kAlgAes192 = 0x660F;
constexpr uint32_t kAlgAes256 = 0x6610;
constexpr uint32_t kAlgRc4 = 0x6801;
constexpr uint32_t kProviderRc4 = 1;
constexpr uint32_t kStandardSpinCount = 50000;
constexpr std::size_t kStandardVerifierSize = 16;

struct XmlReaderDeleter
{
    void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};
using XmlReaderHolder = std::unique_ptr<xmlTextReader, XmlReaderDeleter>;

std::string_view ToView(const xmlChar* text)
{
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

int32_t AttributeInt32(std::string_view value)
{
    return static_cast<int32_t>(NSCommon::ParseInteger(value, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
}

// Every attribute of the current element; false when it has none.
template <class Handler> bool ForEachAttribute(xmlTextReaderPtr reader, Handler&& handler)
{
    if (xmlTextReaderHasAttributes(reader) != 1)
        return false;
    while (xmlTextReaderMoveToNextAttribute(reader) == 1)
        handler(ToView(xmlTextReaderConstName(reader)), ToView(xmlTextReaderConstValue(reader)));
    xmlTextReaderMoveToElement(reader);
    return true;
}

bool ReadKeyData(xmlTextReaderPtr reader, EcmaCryptData& d)
{
    std::string cipherAlgorithm;
    std::string chaining;
    const bool any = ForEachAttribute(reader, [&](std::string_view name, std::string_view value) {
        if (name == "saltValue")
            d.dataSaltValue = NSCommon::Base64Decode(value);
        else if (name == "cipherAlgorithm")
            cipherAlgorithm = std::string(value);
        else if (name == "cipherChaining")
            chaining = std::string(value);
        else if (name == "hashAlgorithm")
            d.hash =
                NSCommon::ParseEnum<HashKind>(NSCommon::Utf8ToWide(value), static_cast<HashKind>(d.hash));
        // saltSize, blockSize, keyBits and hashSize of keyData repeat those of
        // the key encryptor; the key encryptor's are the ones used.
    });
    if (cipherAlgorithm == "AES") {
        if (chaining == "ChainingModeCBC")
            d.cipher = CipherAesCbc;
        else if (chaining == "ChainingModeCFB")
            d.cipher = CipherAesCfb;
    } else if (!cipherAlgorithm.empty()) {
        d.cipher = 0; // RC2, DES and the like: never decrypted with AES by mistake
    }
    return any;
}

bool ReadDataIntegrity(xmlTextReaderPtr reader, EcmaCryptData& d)
{
    return ForEachAttribute(reader, [&](std::string_view name, std::string_view value) {
        if (name == "encryptedHmacKey")
            d.encryptedHmacKey = NSCommon::Base64Decode(value);
        else if (name == "encryptedHmacValue")
            d.encryptedHmacValue = NSCommon::Base64Decode(value);
    });
}

bool ReadPasswordKeyEncryptor(xmlTextReaderPtr reader, EcmaCryptData& d)
{
    return ForEachAttribute(reader, [&](std::string_view name, std::string_view value) {
        if (name == "spinCount") {
            const int64_t spin = NSCommon::ParseInteger(value, std::numeric_limits<int64_t>::min(),
                                                        std::numeric_limits<int64_t>::max());
            // Out of range (negative included) counts as too many spins.
            d.spinCount = (spin < 0 || spin > std::numeric_limits<uint32_t>::max())
                              ? std::numeric_limits<uint32_t>::max()
                              : static_cast<uint32_t>(spin);
        } else if (name == "saltSize")
            d.saltSize = AttributeInt32(value);
        else if (name == "blockSize")
            d.blockSize = AttributeInt32(value);
        else if (name == "keyBits")
            d.keySize = AttributeInt32(value) / 8;
        else if (name == "hashSize")
            d.hashSize = AttributeInt32(value);
        else if (name == "saltValue")
            d.saltValue = NSCommon::Base64Decode(value);
        else if (name == "encryptedVerifierHashInput")
            d.encryptedVerifierInput = NSCommon::Base64Decode(value);
        else if (name == "encryptedVerifierHashValue")
            d.encryptedVerifierValue = NSCommon::Base64Decode(value);
        else if (name == "encryptedKeyValue")
            d.encryptedKeyValue = NSCommon::Base64Decode(value);
    });
}

} // namespace

bool ReadStandardEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& d)
{
    if (data == nullptr || size == 0)
        return false;
    ByteReader in(data, size);
    uint32_t headerSize = 0, algorithm = 0, keyBits = 0, providerType = 0;
    // The header size covers the eight fixed words (flags, size extra, the
    // algorithm, hash algorithm, key size, provider type, two reserved words)
    // and the provider name after them, which may be empty or missing: the
    // size says where the verifier starts, not a zero character.
    constexpr uint32_t kFixedHeaderSize = 32;
    if (!in.ReadU32(headerSize) || headerSize < kFixedHeaderSize || headerSize > in.Remaining() ||
        !in.Skip(8) || !in.ReadU32(algorithm) || !in.Skip(4) || !in.ReadU32(keyBits) ||
        !in.ReadU32(providerType) || !in.Skip(8) || !in.Skip(headerSize - kFixedHeaderSize))
        return false;

    uint32_t saltSize = 0, verifierHashSize = 0;
    ByteBuffer salt, verifier, verifierHash;
    const std::size_t encryptedHashSize = providerType == kProviderRc4 ? 20 : 32;
    if (!in.ReadU32(saltSize) || !in.ReadBytes(saltSize, salt) ||
        !in.ReadBytes(kStandardVerifierSize, verifier) || !in.ReadU32(verifierHashSize) ||
        !in.ReadBytes(encryptedHashSize, verifierHash))
        return false;

    d.saltSize = static_cast<int32_t>(std::min<uint32_t>(saltSize, std::numeric_limits<int32_t>::max()));
    d.saltValue = std::move(salt);
    d.encryptedVerifierInput = std::move(verifier);
    d.hashSize =
        static_cast<int32_t>(std::min<uint32_t>(verifierHashSize, std::numeric_limits<int32_t>::max()));
    d.encryptedVerifierValue = std::move(verifierHash);
    d.spinCount = kStandardSpinCount;
    d.hash = HashSha1;
    d.bAgile = false;
    switch (algorithm) {
    case kAlgAes128:
        d.cipher = CipherAesEcb;
        d.keySize = 16;
        break;
    case kAlgAes192:
        d.cipher = CipherAesEcb;
        d.keySize = 24;
        break;
    case kAlgAes256:
        d.cipher = CipherAesEcb;
        d.keySize = 32;
        break;
    case kAlgRc4:
        d.cipher = CipherRC4;
        d.keySize = static_cast<int32_t>(keyBits / 8);
        break;
    default:
        break; // left as it was: such a file cannot be decrypted
    }
    return true;
}

bool ReadAgileEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& d)
{
    if (data == nullptr)
        return false;
    // Streams padded with zero bytes after the XML occur; XML never holds one.
    size = static_cast<std::size_t>(std::find(data, data + size, 0) - data);
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    // No network, no external DTD, no entity substitution, no messages on
    // stderr. The descriptor is UTF-8; a declaration naming another encoding
    // would only bring in a converter that reports on stderr.
    XmlReaderHolder reader(
        xmlReaderForMemory(reinterpret_cast<const char*>(data), static_cast<int>(size), nullptr, "UTF-8",
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC));
    if (!reader)
        return false;

    bool haveRoot = false;
    bool haveKeyEncryptor = false;
    // Names of the open elements below the root, to match keyEncryptors/keyEncryptor/p:encryptedKey.
    std::string level1, level2;
    int ret = 0;
    while ((ret = xmlTextReaderRead(reader.get())) == 1) {
        const int type = xmlTextReaderNodeType(reader.get());
        const int depth = xmlTextReaderDepth(reader.get());
        if (type == XML_READER_TYPE_END_ELEMENT && depth == 0)
            break; // trailing bytes are not read
        if (type != XML_READER_TYPE_ELEMENT)
            continue;
        const std::string_view name = ToView(xmlTextReaderConstName(reader.get()));
        const bool empty = xmlTextReaderIsEmptyElement(reader.get()) == 1;
        if (depth == 0) {
            haveRoot = true;
            if (empty)
                break;
            continue;
        }
        if (depth == 1) {
            level1 = std::string(name);
            level2.clear();
            if (name == "keyData") {
                if (!ReadKeyData(reader.get(), d))
                    return false;
            } else if (name == "dataIntegrity") {
                if (!ReadDataIntegrity(reader.get(), d))
                    return false;
            }
        } else if (depth == 2) {
            level2 = std::string(name);
        } else if (depth == 3 && level1 == "keyEncryptors" && level2 == "keyEncryptor" &&
                   name == "p:encryptedKey") {
            // Only the first password key encryptor is used.
            if (!haveKeyEncryptor) {
                if (!ReadPasswordKeyEncryptor(reader.get(), d))
                    return false;
                haveKeyEncryptor = true;
            }
        }
    }
    if (ret < 0)
        return false;
    d.bAgile = true;
    return haveRoot && haveKeyEncryptor;
}

DecryptStatus ReadEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& d)
{
    ByteReader in(data, data ? size : 0);
    uint16_t major = 0, minor = 0;
    uint32_t flags = 0;
    if (!in.ReadU16(major) || !in.ReadU16(minor) || !in.ReadU32(flags))
        return DecryptStatus::Corrupt;
    const unsigned char* descriptor = data + 8;
    const std::size_t descriptorSize = size - 8;
    if (major == 4 && minor == 4)
        return ReadAgileEncryptionInfo(descriptor, descriptorSize, d) ? DecryptStatus::Ok
                                                                      : DecryptStatus::Corrupt;
    if ((major == 3 || major == 4) && minor == 2)
        return ReadStandardEncryptionInfo(descriptor, descriptorSize, d) ? DecryptStatus::Ok
                                                                         : DecryptStatus::Corrupt;
    return DecryptStatus::Unsupported;
}

} // namespace CRYPT
