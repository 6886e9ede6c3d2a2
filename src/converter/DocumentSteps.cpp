// Steps whose source or target is a word-processing document.
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/RendererSettings.h"
#include "converter/StepStages.h"
#include "converter/fronts/DocxSerializer.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/OdfConverters.h"
#include "converter/fronts/OfficeDocFile.h"
#include "converter/fronts/RtfConverter.h"
#include "converter/fronts/TxtXmlFile.h"

#include "common/File.h"

#include <string>

namespace NSConverter {

namespace {

using namespace WorkName;

Path EditorBinIn(const Path& folder)
{
    return Files::JoinPath(folder, EditorBin);
}

// The docx serializer with the parameters' font folder; null when it cannot be made.
std::unique_ptr<CDocxSerializer> MakeDocxSerializer(const CConversionParams& P)
{
    auto serializer = Fronts().CreateDocxSerializer();
    if (serializer)
        serializer->SetFontDir(P.GetFontDir());
    return serializer;
}

// Deletes the changed binary that ApplyChangesToBin left in T.
void DropChangedBinary(const Path& changed, const Path& original)
{
    if (changed != original)
        Files::RemoveFile(changed);
}

// The kind of Office Open XML package in an unpacked folder, by its main
// content type: a document, spreadsheet or presentation identifier, or 0.
int32_t UnpackedPackageFamily(const Path& folder)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(Files::JoinPath(folder, L"[Content_Types].xml"), bytes, 16u << 20))
        return 0;
    const int32_t format = NSFormatDetect::FromContentTypes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return FormatFamily(format);
}

} // namespace

// ---- Single stages ----

ConversionResult ConvertDocxFolderToBin(const Path& X, const Path& B, const CConversionParams& P)
{
    auto serializer = MakeDocxSerializer(P);
    if (!serializer)
        return kResultConvertFailed;
    return serializer->ConvertDocxToBinary(B, X, P.GetXmlOptions()) ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertBinToDocxFolder(const Path& B, const Path& D, const Path& X, const Path& T, bool C,
                                        const Path& H, const CConversionParams& P)
{
    Path binary = B;
    ConversionResult result = kResultOk;
    if (C)
        result = ApplyChangesToBin(B, D, RendererFile::Document, T, H, binary, P);

    auto serializer = MakeDocxSerializer(P);
    if (!serializer) {
        result = kResultConvertFailed;
    } else {
        std::wstring themes, media, embeddings;
        serializer->CreateDocxFolders(X, themes, media, embeddings);
        if (IsStageSuccess(result) &&
            !serializer->ConvertBinaryToDocx(binary, X, std::wstring(), themes, media, embeddings))
            result = kResultConvertFailed;
    }
    DropChangedBinary(binary, B);
    return result;
}

ConversionResult ConvertDocxFolderToRtf(const Path& X, const Path& rtf, const Path& T,
                                        const CConversionParams&)
{
    auto converter = Fronts().CreateRtfConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_sTempFolder = T;
    return converter->ConvertDocxToRtf(rtf, X) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertDocxFolderToTxt(const Path& X, const Path& txt, const Path&,
                                        const CConversionParams& P)
{
    auto converter = Fronts().CreateTxtXmlFile();
    if (!converter)
        return kResultConvertFailed;
    return converter->DocxToTxt(txt, X, P.GetXmlOptions()) == 0 ? kResultOk : kResultConvertFailed;
}

// The OpenDocument writer reports failures as results; a false answer of
// either call fails the step (nothing complete was written then).
static ConversionResult ConvertOoxToOdf(const Path& X, const Path& D, const Path& T,
                                        const CConversionParams& P, const wchar_t* folderName,
                                        const wchar_t* kind)
{
    const Path folder = MakeWorkFolder(T, folderName);
    auto converter = Fronts().CreateOox2OdfConverter(X, kind, P.GetFontDir(), nullptr);
    if (!converter || !converter->convert() || !converter->write(folder))
        return kResultConvertFailed;
    return ConvertFolderToZip(folder, D);
}

ConversionResult convert_oox_to_odf_text(const Path& X, const Path& D, const Path& T,
                                         const CConversionParams& P)
{
    return ConvertOoxToOdf(X, D, T, P, OdtUnpacked, L"text");
}

ConversionResult convert_oox_to_odf_spreadsheet(const Path& X, const Path& D, const Path& T,
                                                const CConversionParams& P)
{
    return ConvertOoxToOdf(X, D, T, P, OdsUnpacked, L"spreadsheet");
}

ConversionResult ConvertDocFileToDocxFolder(const Path& S, const Path& X, const Path& T,
                                            const CConversionParams& P)
{
    auto reader = Fronts().CreateOfficeDocFile();
    if (!reader)
        return kResultConvertFailed;
    reader->m_sTempFolder = T;
    return ReaderAnswerToResult(reader->LoadFromFile(S, X, P.GetPassword(), nullptr), S, P);
}

ConversionResult ConvertRtfToDocxFolder(const Path& S, const Path& X, const Path& T)
{
    auto converter = Fronts().CreateRtfConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_sTempFolder = T;
    return converter->ConvertRtfToDocx(S, X) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertTxtToDocxFolder(const Path& S, const Path& X, const Path&, const CConversionParams& P)
{
    auto converter = Fronts().CreateTxtXmlFile();
    if (!converter)
        return kResultConvertFailed;
    return converter->TxtToDocx(S, X, P.GetXmlOptions()) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertOdfToOoxFolder(const Path& S, const Path& X, const Path& T,
                                       const CConversionParams& P)
{
    const Path odf = MakeWorkFolder(T, OdfUnpacked);
    if (UnpackToWorkFolder(S, odf) != kResultOk)
        return kResultConvertFailed;
    return ReaderAnswerToResult(Fronts().ConvertOdfToOox(odf, X, P.GetFontDir(), false, nullptr), S, P);
}

ConversionResult ConvertDocxFolderToAny(const Path& X, const Path& D, int32_t G, const Path& T, const Path& H,
                                        bool C, const CConversionParams& P)
{
    if (IsInFamily(G, Format::FamilyDocument)) {
        switch (G) {
        case Format::Docx:
            return ConvertFolderToZip(X, D);
        case Format::Odt:
            return convert_oox_to_odf_text(X, D, T, P);
        case Format::Rtf:
            return ConvertDocxFolderToRtf(X, D, T, P);
        case Format::Txt:
            return ConvertDocxFolderToTxt(X, D, T, P);
        default:
            return kResultConvertFailed;
        }
    }
    if (G == Format::DocumentBinary)
        return ConvertDocxFolderToBin(X, D, P);

    const Path binary = EditorBinIn(MakeWorkFolder(T, DocqUnpacked));
    const ConversionResult result = ConvertDocxFolderToBin(X, binary, P);
    if (!IsStageSuccess(result))
        return result;
    return ConvertDocumentBinToAny(binary, D, G, T, H, C, P);
}

// ---- Steps of the direction table ----

ConversionResult ConvertDocxToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    return PackAfterStage(ConvertDocxToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertDocqToDocx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                   const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToDocx(EditorBinIn(folder), D, T, C, H, P);
}

ConversionResult ConvertDocxToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (UnpackToWorkFolder(S, folder) == kResultOk)
        return ConvertDocxFolderToBin(folder, D, P);

    // A package that did not unpack whole is never converted in part; only a
    // protected package, which is no zip at all, goes on.
    CFileFormatChecker checker;
    if (checker.CheckFile(S) && checker.m_nFileType == Format::EncryptedPackage)
        return ConvertCryptToBin(S, D, T, P);
    return kResultConvertFailed;
}

ConversionResult ConvertBinToDocx(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    return PackAfterStage(ConvertBinToDocxFolder(S, D, folder, T, C, H, P), folder, D);
}

ConversionResult ConvertDocFileToDocx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    const ConversionResult result = ConvertDocFileToDocxFolder(S, folder, T, P);
    if (IsStageSuccess(result))
        return PackAfterStage(result, folder, D);
    if (result == kResultPasswordNeeded || result == kResultPasswordWrong)
        return result;
    return kResultConvertFailed;
}

// DOC to the document binary: through a DOCX folder, with the password
// answers of the reader kept.
ConversionResult ConvertDocFileToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    const ConversionResult result = ConvertDocFileToDocxFolder(S, folder, T, P);
    if (!IsStageSuccess(result))
        return result;
    return ConvertDocxFolderToBin(folder, D, P);
}

ConversionResult ConvertDocFileToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    return PackAfterStage(ConvertDocFileToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertRtfToDocx(const Path& S, const Path& D, const Path& T, const CConversionParams&)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    const ConversionResult result = ConvertRtfToDocxFolder(S, folder, T);
    if (!IsStageSuccess(result))
        return kResultConvertFailed;
    return PackAfterStage(result, folder, D);
}

ConversionResult ConvertRtfToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    return PackAfterStage(ConvertRtfToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertRtfToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (ConvertRtfToDocxFolder(S, folder, T) != kResultOk)
        return kResultConvertFailed;
    auto serializer = MakeDocxSerializer(P);
    if (!serializer || !serializer->ConvertDocxToBinary(D, folder, std::wstring()))
        return kResultConvertFailed;
    return kResultOk;
}

ConversionResult ConvertDocqToRtf(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                  const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToRtf(EditorBinIn(folder), D, T, C, H, P);
}

ConversionResult ConvertDocxToRtf(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertDocxFolderToRtf(folder, D, T, P);
}

ConversionResult ConvertBinToRtf(const Path& S, const Path& D, const Path& T, bool C, const Path& H,
                                 const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    Path binary = S;
    ConversionResult result = kResultOk;
    // No destination for the changes: an RTF target gets no side files.
    if (C)
        result = ApplyChangesToBin(S, Path(), RendererFile::Document, T, H, binary, P);

    auto serializer = MakeDocxSerializer(P);
    if (!serializer) {
        result = kResultConvertFailed;
    } else {
        std::wstring themes, media, embeddings;
        serializer->CreateDocxFolders(folder, themes, media, embeddings);
        if (IsStageSuccess(result)) {
            if (!serializer->ConvertBinaryToDocx(binary, folder, std::wstring(), themes, media, embeddings))
                result = kResultConvertFailed;
            else
                result = KeepPartial(result, ConvertDocxFolderToRtf(folder, D, T, P));
        }
    }
    DropChangedBinary(binary, S);
    return result;
}

ConversionResult ConvertTxtToDocx(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (ConvertTxtToDocxFolder(S, folder, T, P) != kResultOk)
        return kResultConvertFailed;
    return ConvertFolderToZip(folder, D);
}

ConversionResult ConvertTxtToDocq(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    return PackAfterStage(ConvertTxtToBin(S, EditorBinIn(folder), T, P), folder, D);
}

ConversionResult ConvertTxtToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (ConvertTxtToDocxFolder(S, folder, T, P) != kResultOk)
        return kResultConvertFailed;
    return ConvertDocxFolderToBin(folder, D, P);
}

ConversionResult ConvertOdfToOox(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, OoxUnpacked);
    return PackAfterStage(ConvertOdfToOoxFolder(S, folder, T, P), folder, D);
}

ConversionResult ConvertOdfToContainer(const Path& S, const Path& D, const Path& T,
                                       const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocqUnpacked);
    return PackAfterStage(ConvertOdfToBin(S, EditorBinIn(folder), T, P), folder, D);
}

// The OpenDocument converter makes a document, spreadsheet or presentation
// package by the source's kind; the binary comes from the serializer of that kind.
ConversionResult ConvertOdfToBin(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path oox = MakeWorkFolder(T, OoxUnpacked);
    const ConversionResult read = ConvertOdfToOoxFolder(S, oox, T, P);
    if (read != kResultOk)
        return read;
    switch (UnpackedPackageFamily(oox)) {
    case Format::FamilySpreadsheet:
        return ConvertXlsxFolderToBin(oox, D, P);
    case Format::FamilyPresentation:
        return ConvertPptxFolderToBin(oox, D, P);
    default:
        return ConvertDocxFolderToBin(oox, D, P);
    }
}

ConversionResult ConvertDocxToOdt(const Path& S, const Path& D, const Path& T, const CConversionParams& P)
{
    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    if (UnpackToWorkFolder(S, folder) != kResultOk)
        return kResultConvertFailed;
    return convert_oox_to_odf_text(folder, D, T, P);
}

ConversionResult ConvertDocumentBinToAny(const Path& S, const Path& D, int32_t G, const Path& T,
                                         const Path& H, bool C, const CConversionParams& P)
{
    if (G == Format::Docq)
        return PackEditorContainer(S, D, T);
    if (G == Format::Pdf)
        return ConvertBinToPdfWithRenderer(RendererFile::Document, S, D, T, H, P);
    if (!IsInFamily(G, Format::FamilyDocument))
        return kResultConvertFailed;

    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    const ConversionResult result = ConvertBinToDocxFolder(S, D, folder, T, C, H, P);
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertDocxFolderToAny(folder, D, G, T, H, C, P));
}

ConversionResult ConvertDocumentToAny(const Path& S, int32_t F, const Path& T, const CConversionParams& P)
{
    const Path D = P.m_sFileTo.value_or(Path());
    const int32_t G = P.m_nFormatTo.value_or(0);
    const Path H = P.m_sThemeDir.value_or(Path());
    const bool C = P.m_bFromChanges.value_or(false);

    if (F == Format::Html || F == Format::Mht || F == Format::Epub) {
        const auto convert = F == Format::Html  ? ConvertHtmlToBinFolder
                             : F == Format::Mht ? ConvertMhtToBinFolder
                                                : ConvertEpubToBinFolder;
        if (G == Format::DocumentBinary)
            return convert(S, FolderOfPathOrCurrent(D), T, P);
        const Path folder = MakeWorkFolder(T, DocqUnpacked);
        const ConversionResult result = convert(S, folder, T, P);
        if (!IsStageSuccess(result))
            return result;
        return KeepPartial(result, ConvertDocumentBinToAny(EditorBinIn(folder), D, G, T, H, C, P));
    }

    const Path folder = MakeWorkFolder(T, DocxUnpacked);
    ConversionResult result = kResultConvertFailed;
    switch (F) {
    case Format::Docx:
        result = UnpackToWorkFolder(S, folder);
        break;
    case Format::Doc:
        result = ConvertDocFileToDocxFolder(S, folder, T, P);
        break;
    case Format::Odt:
        result = ConvertOdfToOoxFolder(S, folder, T, P);
        break;
    case Format::Rtf:
        result = ConvertRtfToDocxFolder(S, folder, T);
        break;
    case Format::Txt:
        result = ConvertTxtToDocxFolder(S, folder, T, P);
        break;
    default:
        return kResultConvertFailed;
    }
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertDocxFolderToAny(folder, D, G, T, H, C, P));
}

} // namespace NSConverter
