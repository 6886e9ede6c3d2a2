// Password-protected Office Open XML sources: decrypted into the run's
// temporary folder and handed to the ordinary steps of their family.
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/StepStages.h"

#include "common/CryptPackage.h"

namespace NSConverter {

namespace {

Path DecryptedCopy(const Path& T)
{
    return Files::JoinPath(T, WorkName::UncryptFile);
}

int32_t DetectFormat(const Path& path)
{
    CFileFormatChecker checker;
    return checker.CheckFile(path) ? checker.m_nFileType : 0;
}

} // namespace

ConversionResult DecryptToFile(const Path& S, const Path& output, const Path&, const CConversionParams& P)
{
    const std::wstring password = P.GetPassword();
    CRYPT::DecryptStatus status = CRYPT::DecryptStatus::ReadFailed;
    if (CRYPT::DecryptEncryptedPackage(S, output, password, &status))
        return kResultOk;
    if (status != CRYPT::DecryptStatus::WrongPassword)
        return kResultConvertFailed; // damaged, unsupported or unreadable: no password would help
    if (password.empty()) {
        MakeOriginCopy(S, P);
        return kResultPasswordNeeded;
    }
    return kResultPasswordWrong;
}

ConversionResult ConvertCryptToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path plain = DecryptedCopy(T);
    const ConversionResult result = DecryptToFile(S, plain, T, P);
    if (result != kResultOk)
        return result;
    switch (DetectFormat(plain)) {
    case Format::Docx:
        return ConvertDocxToBin(plain, D, T, P);
    case Format::Pptx:
    case Format::Ppsx:
        return ConvertPptxToBin(plain, D, T, P);
    case Format::Xlsx:
        return ConvertXlsxToBin(plain, D, T, P);
    default:
        return kResultConvertFailed;
    }
}

ConversionResult ConvertCryptToContainer(const Path& S, const Path& D, const Path& T,
                                         const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, WorkName::QxqUnpacked);
    const ConversionResult result = ConvertCryptToBin(S, Files::JoinPath(folder, WorkName::EditorBin), T, P);
    if (!IsStageSuccess(result))
        return result;
    return PackAfterStage(result, folder, D);
}

ConversionResult ConvertCryptToAny(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    if (P.GetPassword().empty()) {
        MakeOriginCopy(S, P);
        return kResultPasswordNeeded;
    }
    const Path plain = DecryptedCopy(T);
    const ConversionResult result = DecryptToFile(S, plain, T, P);
    if (result != kResultOk)
        return result;
    CConversionParams next = P;
    next.m_sFileTo = D;
    switch (DetectFormat(plain)) {
    case Format::Docx:
        return ConvertDocumentToAny(plain, Format::Docx, T, next);
    case Format::Pptx:
    case Format::Ppsx:
        return ConvertPresentationToAny(plain, Format::Pptx, T, next);
    case Format::Xlsx:
        return ConvertSpreadsheetToAny(plain, Format::Xlsx, T, next);
    default:
        return kResultConvertFailed;
    }
}

} // namespace NSConverter
