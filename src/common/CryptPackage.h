#pragma once
// Opening a password-protected Office Open XML package: a compound file whose
// "EncryptionInfo" stream describes the encryption and whose
// "EncryptedPackage" stream holds the encrypted zip package.
#include "common/CryptDecryptor.h"
#include "common/CryptEncryptionInfo.h"

#include <string>

namespace CRYPT {

// Larger streams are refused: the plain package is held in memory and files
// over 2 GiB are not supported anywhere in the converter.
constexpr std::size_t kMaxEncryptionInfoSize = 16u << 20;
constexpr std::size_t kMaxEncryptedPackageSize = 0x7FFFFFFFu;

// Decrypts the contents of the two streams into the plain package. The
// "EncryptedPackage" stream is taken whole: an 8-byte size, then the data.
// Checks, in this order: the encryption info (Unsupported, Corrupt), the
// password (WrongPassword), the stream's length and its integrity HMAC
// (Corrupt). The result holds exactly the declared number of bytes; a
// declared size beyond the decrypted data is Corrupt, not a short package.
DecryptStatus DecryptEncryptedStreams(const ByteBuffer& encryptionInfo, const ByteBuffer& encryptedPackage,
                                      const std::wstring& password, ByteBuffer& plain);

// Reads the compound file at source and writes the plain package to
// destination. The destination appears only when everything succeeded (it
// is written under a temporary name beside it and renamed at the end); on any
// failure no file is left there. An empty password is checked like any other.
// Returns true for DecryptStatus::Ok; status, when given, tells why not.
bool DecryptEncryptedPackage(const std::wstring& source, const std::wstring& destination,
                             const std::wstring& password, DecryptStatus* status = nullptr);

} // namespace CRYPT
