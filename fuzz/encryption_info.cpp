// Fuzz entry for the "EncryptionInfo" reader: the bytes are the whole stream.
// When they parse, the decryptor runs over them with a small spin count so
// that the ciphers and the integrity check see the parsed sizes too.
#include "common/CryptDecryptor.h"
#include "common/CryptEncryptionInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CRYPT::EcmaCryptData cryptData;
    if (CRYPT::ReadEncryptionInfo(data, size, cryptData) != CRYPT::DecryptStatus::Ok)
        return 0;

    cryptData.spinCount = std::min<uint32_t>(cryptData.spinCount, 16);
    CRYPT::ECMADecryptor decryptor;
    decryptor.SetCryptData(cryptData);
    decryptor.CheckPass(L"password");
    CRYPT::ByteBuffer plain;
    decryptor.DecryptPackage(data, size - size % 16, plain);
    decryptor.CheckDataIntegrity(data, size);
    return 0;
}
