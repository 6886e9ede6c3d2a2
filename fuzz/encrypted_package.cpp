// Fuzz entry for the password-protected package: the input is a compound
// file holding "EncryptionInfo" and "EncryptedPackage", decrypted with the
// fixtures' password. A result is written whole or not at all.
#include "common/CryptPackage.h"
#include "common/Directory.h"
#include "common/File.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"dorvex-fuzz-crypt-");
    if (work.empty())
        return 0;
    const std::wstring source = work + L"/in.docx";
    const std::wstring destination = work + L"/out.zip";
    if (NSCommon::WriteAllBytes(source, data, size)) {
        CRYPT::DecryptStatus status = CRYPT::DecryptStatus::Corrupt;
        const bool decrypted = CRYPT::DecryptEncryptedPackage(source, destination, L"password", &status);
        if (decrypted != (status == CRYPT::DecryptStatus::Ok) ||
            decrypted != NSCommon::FileExistsAtPath(destination) ||
            NSCommon::GetFilesInFolder(work, false).size() != (decrypted ? 2u : 1u))
            std::abort();
    }
    NSCommon::DeleteDirectory(work, true);
    return 0;
}
