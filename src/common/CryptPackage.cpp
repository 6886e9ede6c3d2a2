#include "common/CryptPackage.h"

#include "common/CompoundStorage.h"
#include "common/File.h"
#include "common/NativePath.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace CRYPT {

namespace {

constexpr std::size_t kSizeFieldLength = 8;

DecryptStatus ReadWholeStream(NSCommon::CompoundStorage& storage, const char* name, std::size_t maxSize,
                              ByteBuffer& bytes)
{
    NSCommon::CompoundStream stream(storage, name);
    if (!stream.isValid())
        return DecryptStatus::Corrupt;
    const uint64_t declared = stream.size();
    if (declared > maxSize)
        return DecryptStatus::Corrupt;
    bytes.resize(static_cast<std::size_t>(declared));
    const uint64_t got = bytes.empty() ? 0 : stream.read(bytes.data(), declared);
    // A stream whose sectors end early is broken, not shorter.
    return got == declared ? DecryptStatus::Ok : DecryptStatus::Corrupt;
}

uint64_t ReadLittleEndian64(const unsigned char* p)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

bool Report(DecryptStatus result, DecryptStatus* status)
{
    if (status)
        *status = result;
    return result == DecryptStatus::Ok;
}

} // namespace

DecryptStatus DecryptEncryptedStreams(const ByteBuffer& encryptionInfo, const ByteBuffer& encryptedPackage,
                                      const std::wstring& password, ByteBuffer& plain)
{
    plain.clear();
    EcmaCryptData cryptData;
    const DecryptStatus infoStatus =
        ReadEncryptionInfo(encryptionInfo.data(), encryptionInfo.size(), cryptData);
    if (infoStatus != DecryptStatus::Ok)
        return infoStatus;

    ECMADecryptor decryptor;
    decryptor.SetCryptData(cryptData);
    if (!decryptor.IsSupported())
        return DecryptStatus::Unsupported;
    if (!decryptor.CheckPass(password))
        return DecryptStatus::WrongPassword;

    // The stream is not optional: without it there is no package to give.
    if (encryptedPackage.size() < kSizeFieldLength)
        return DecryptStatus::Corrupt;
    if (!decryptor.CheckDataIntegrity(encryptedPackage.data(), encryptedPackage.size()))
        return DecryptStatus::Corrupt;

    const uint64_t declaredSize = ReadLittleEndian64(encryptedPackage.data());
    // Bytes after the last whole block cannot be ciphertext (writers pad the
    // stream); the declared size tells whether anything was lost.
    std::size_t dataSize = encryptedPackage.size() - kSizeFieldLength;
    dataSize -= dataSize % kAesBlockSize;
    if (declaredSize > dataSize)
        return DecryptStatus::Corrupt;

    ByteBuffer decrypted;
    if (!decryptor.DecryptPackage(encryptedPackage.data() + kSizeFieldLength, dataSize, decrypted))
        return DecryptStatus::Corrupt;
    decrypted.resize(static_cast<std::size_t>(declaredSize));
    plain = std::move(decrypted);
    return DecryptStatus::Ok;
}

bool DecryptEncryptedPackage(const std::wstring& source, const std::wstring& destination,
                             const std::wstring& password, DecryptStatus* status)
{
    // A zero character would silently cut the path handed to the system.
    if (destination.empty() || destination.find(L'\0') != std::wstring::npos)
        return Report(DecryptStatus::WriteFailed, status);
    const std::string nativeDestination = NSCommon::ToNativePath(destination);

    ByteBuffer info;
    ByteBuffer package;
    {
        NSCommon::CompoundStorage storage(source);
        if (!storage.open(false, false)) {
            return Report(storage.result() == NSCommon::CompoundResult::OpenFailed ? DecryptStatus::ReadFailed
                                                                                   : DecryptStatus::Corrupt,
                          status);
        }
        const DecryptStatus read = ReadWholeStream(storage, "EncryptionInfo", kMaxEncryptionInfoSize, info);
        if (read != DecryptStatus::Ok)
            return Report(read, status);
        // A missing or broken package is reported after the password check,
        // so a wrong password reads as such whatever else is wrong.
        if (ReadWholeStream(storage, "EncryptedPackage", kMaxEncryptedPackageSize, package) !=
            DecryptStatus::Ok)
            package.clear();
    }

    ByteBuffer plain;
    const DecryptStatus result = DecryptEncryptedStreams(info, package, password, plain);
    if (result != DecryptStatus::Ok)
        return Report(result, status);

    NSCommon::CAtomicFile output;
    if (!output.CreateNative(nativeDestination) || !output.Write(plain.data(), plain.size()) ||
        !output.Commit())
        return Report(DecryptStatus::WriteFailed, status);
    return Report(DecryptStatus::Ok, status);
}

} // namespace CRYPT
