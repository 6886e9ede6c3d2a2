#pragma once
// Reading the "EncryptionInfo" stream of a protected Office Open XML package
// into the parameters of ECMADecryptor. The stream is untrusted: every size
// in it is checked against the bytes that remain.
#include "common/CryptDecryptor.h"

#include <cstddef>
#include <string_view>

namespace CRYPT {

// Outcome of opening a protected package, fine-grained enough for a caller to
// tell a wrong password from a file it cannot read.
enum class DecryptStatus {
    Ok,
    WrongPassword, // the file is readable and supported, the password does not match
    Unsupported,   // a version, cipher or hash this decryptor does not do
    Corrupt,       // missing streams, sizes past the end, a failed integrity check
    ReadFailed,    // the source could not be opened or read
    WriteFailed,   // the destination could not be written
};

// The standard descriptor (versions 3.2 and 4.2), the bytes after the 8-byte
// version and flags. False when a field runs past the end.
bool ReadStandardEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& cryptData);

// The agile XML descriptor (version 4.4), the bytes after the 8-byte version
// and flags. False when the XML is malformed, has no password key encryptor,
// or a keyData, dataIntegrity or p:encryptedKey element has no attributes.
bool ReadAgileEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& cryptData);

// The whole stream: version, flags, then the descriptor the version calls for.
// Extensible encryption (3.3, 4.3) and unknown versions are Unsupported; a
// short or unreadable descriptor is Corrupt.
DecryptStatus ReadEncryptionInfo(const unsigned char* data, std::size_t size, EcmaCryptData& cryptData);

} // namespace CRYPT
