// The steps that documents, spreadsheets and presentations share, written
// once over the family's descriptor (StepStages.h).
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/StepStages.h"

#include <algorithm>
#include <iterator>

namespace NSConverter {

Path EditorBinIn(const Path& folder)
{
    return Files::JoinPath(folder, WorkName::EditorBin);
}

const StepFamily* FamilyOfFormat(int32_t format)
{
    for (const StepFamily* family : {&kDocumentFamily, &kSpreadsheetFamily, &kPresentationFamily})
        if (IsInFamily(format, family->family))
            return family;
    return nullptr;
}

namespace {

// The package folder to the target of the context: the package, another
// target of the family, the binary, or anything else through the binary.
ConversionResult ConvertPackageFolderToAny(const StepFamily& family, const StepContext& c, const Path& X)
{
    const int32_t G = c.formatTo;
    if (IsInFamily(G, family.family) && G != family.binaryDirectTarget) {
        if (G == family.package)
            return ConvertFolderToZip(X, c.destination);
        return family.folderToOther ? family.folderToOther(c, X) : kResultConvertFailed;
    }
    if (G == family.binary || (family.binaryAlias != 0 && G == family.binaryAlias))
        return family.folderToBin(X, c.destination, c.P());

    const Path binary = EditorBinIn(MakeWorkFolder(c.temp, family.containerFolder));
    const ConversionResult result = family.folderToBin(X, binary, c.P());
    if (!IsStageSuccess(result))
        return result;
    return ConvertFamilyBinToAny(family, c.WithSource(binary));
}

} // namespace

ConversionResult ConvertPackageToContainer(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.containerFolder);
    return PackAfterStage(ConvertPackageToBin(family, c.WithDestination(EditorBinIn(folder))), folder,
                          c.destination);
}

ConversionResult ConvertContainerToPackage(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.containerFolder);
    if (UnpackToWorkFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToPackage(family, c.WithSource(EditorBinIn(folder)));
}

ConversionResult ConvertPackageToBin(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    if (UnpackToWorkFolder(c.source, folder) == kResultOk)
        return family.folderToBin(folder, c.destination, c.P());

    // A package that did not unpack whole is never converted in part; only a
    // protected package, which is no zip at all, goes on.
    CFileFormatChecker checker;
    if (checker.CheckFile(c.source) && checker.m_nFileType == Format::EncryptedPackage)
        return ConvertCryptToBin(c);
    return kResultConvertFailed;
}

ConversionResult ConvertBinToPackage(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    return PackAfterStage(family.binToFolder(c, folder), folder, c.destination);
}

// The legacy readers answer 0, 80 or a password status: a password status is
// kept, the package is made only from a whole reading.
ConversionResult ConvertLegacyToPackage(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    return PackAfterStage(family.legacyToFolder(c, folder), folder, c.destination);
}

ConversionResult ConvertLegacyToBin(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    const ConversionResult result = family.legacyToFolder(c, folder);
    if (!IsStageSuccess(result))
        return result;
    return family.folderToBin(folder, c.destination, c.P());
}

ConversionResult ConvertLegacyToContainer(const StepFamily& family, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, family.containerFolder);
    return PackAfterStage(ConvertLegacyToBin(family, c.WithDestination(EditorBinIn(folder))), folder,
                          c.destination);
}

ConversionResult ConvertFamilyBinToAny(const StepFamily& family, const StepContext& c)
{
    const int32_t G = c.formatTo;
    if (G == family.container)
        return PackEditorContainer(c.source, c.destination, c.temp);
    if (family.binToDirect && G == family.binaryDirectTarget)
        return family.binToDirect(c);
    if (G == Format::Pdf)
        return ConvertBinToPdfWithRenderer(family.rendererFile, c);
    if (!IsInFamily(G, family.family))
        return kResultConvertFailed;

    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    const ConversionResult result = family.binToFolder(c, folder);
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertPackageFolderToAny(family, c, folder));
}

ConversionResult ConvertFamilyToAny(const StepFamily& family, const StepContext& c)
{
    const int32_t F = c.formatFrom;
    if (F != 0 && std::find(std::begin(family.binarySources), std::end(family.binarySources), F) !=
                      std::end(family.binarySources)) {
        if (c.formatTo == family.binary)
            return family.sourceToBin(c, c.destination);
        const Path binary = EditorBinIn(MakeWorkFolder(c.temp, family.containerFolder));
        const ConversionResult result = family.sourceToBin(c, binary);
        if (!IsStageSuccess(result))
            return result;
        return KeepPartial(result, ConvertFamilyBinToAny(family, c.WithSource(binary)));
    }

    // Text into a plain DOCX needs no package folder.
    if (F == Format::Txt && c.formatTo == Format::Docx && family.package == Format::Docx)
        return ConvertTxtToDocx(c);

    const Path folder = MakeWorkFolder(c.temp, family.packageFolder);
    ConversionResult result = kNotHandled;
    if (F == family.package)
        result = UnpackToWorkFolder(c.source, folder);
    else if (F == family.legacy)
        result = family.legacyToFolder(c, folder);
    else if (F == family.openDocument)
        result = ConvertOdfToOoxFolder(c, folder);
    else if (family.otherToFolder)
        result = family.otherToFolder(c, folder);
    if (result == kNotHandled)
        return kResultConvertFailed;
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertPackageFolderToAny(family, c, folder));
}

} // namespace NSConverter
