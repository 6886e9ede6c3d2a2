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

ConversionResult DecryptToFile(const Path& S, const Path& output, const CConversionParams& P)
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

namespace {

// The family of the decrypted package (a slide show counts as a presentation).
const StepFamily* FamilyOfPlainPackage(const Path& plain)
{
    switch (DetectFormat(plain)) {
    case Format::Docx:
        return &kDocumentFamily;
    case Format::Pptx:
    case Format::Ppsx:
        return &kPresentationFamily;
    case Format::Xlsx:
        return &kSpreadsheetFamily;
    default:
        return nullptr;
    }
}

} // namespace

ConversionResult ConvertCryptToBin(const StepContext& c)
{
    const Path plain = DecryptedCopy(c.temp);
    const ConversionResult result = DecryptToFile(c.source, plain, c.P());
    if (result != kResultOk)
        return result;
    const StepFamily* family = FamilyOfPlainPackage(plain);
    return family ? ConvertPackageToBin(*family, c.WithSource(plain)) : kResultConvertFailed;
}

ConversionResult ConvertCryptToContainer(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, WorkName::QxqUnpacked);
    const ConversionResult result = ConvertCryptToBin(c.WithDestination(EditorBinIn(folder)));
    if (!IsStageSuccess(result))
        return result;
    return PackAfterStage(result, folder, c.destination);
}

ConversionResult ConvertCryptToAny(const StepContext& c)
{
    if (c.P().GetPassword().empty()) {
        MakeOriginCopy(c.source, c.P());
        return kResultPasswordNeeded;
    }
    const Path plain = DecryptedCopy(c.temp);
    const ConversionResult result = DecryptToFile(c.source, plain, c.P());
    if (result != kResultOk)
        return result;
    const StepFamily* family = FamilyOfPlainPackage(plain);
    if (!family)
        return kResultConvertFailed;
    StepContext next = c.WithSource(plain);
    next.formatFrom = family->package;
    return ConvertFamilyToAny(*family, next);
}

} // namespace NSConverter
