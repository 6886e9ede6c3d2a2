// Steps whose source or target is a word-processing document.
#include "converter/DriverFiles.h"
#include "converter/FormatChecker.h"
#include "converter/FormatId.h"
#include "converter/RendererSettings.h"
#include "converter/Report.h"
#include "converter/StepStages.h"
#include "converter/fronts/DocxSerializer.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/OdfConverters.h"
#include "converter/fronts/OfficeDocFile.h"
#include "converter/fronts/RtfConverter.h"
#include "converter/fronts/TxtConverter.h"

#include "common/File.h"

#include <string>

namespace NSConverter {

namespace {

using namespace WorkName;

// The docx serializer with the parameters' font folder; null when it cannot be made.
std::unique_ptr<CDocxSerializer> MakeDocxSerializer(const CConversionParams& P)
{
    auto serializer = Fronts().CreateDocxSerializer();
    if (serializer)
        serializer->SetFontDir(P.GetFontDir());
    return serializer;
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

namespace {

// The binary c.source into the package folder X; with changes applied first
// when c asks. An RTF target has no destination for the changes' side files.
ConversionResult BinToDocxFolder(const StepContext& c, const Path& X, const Path& changesDestination)
{
    const CChangedBinary binary(c, RendererFile::Document, changesDestination);
    ConversionResult result = binary.Result();
    auto serializer = MakeDocxSerializer(c.P());
    if (!serializer) {
        result = kResultConvertFailed;
    } else {
        std::wstring themes, media, embeddings;
        serializer->CreateDocxFolders(X, themes, media, embeddings);
        if (IsStageSuccess(result) &&
            !serializer->ConvertBinaryToDocx(binary.Get(), X, std::wstring(), themes, media, embeddings))
            result = kResultConvertFailed;
    }
    return result;
}

ConversionResult BinToDocxFolder(const StepContext& c, const Path& X)
{
    return BinToDocxFolder(c, X, c.destination);
}

ConversionResult DocxFolderToTxt(const StepContext& c, const Path& X)
{
    auto converter = Fronts().CreateTxtConverter();
    if (!converter)
        return kResultConvertFailed;
    const NSCommon::Status status = converter->DocxToTxt(X, c.destination, c.P().GetXmlOptions());
    if (status.ok())
        return kResultOk;
    NoteFailure(status);
    return ResultOfStatus(status);
}

ConversionResult DocFileToDocxFolder(const StepContext& c, const Path& X)
{
    auto reader = Fronts().CreateOfficeDocFile();
    if (!reader)
        return kResultConvertFailed;
    reader->m_sTempFolder = c.temp;
    return ReaderAnswerToResult(reader->LoadFromFile(c.source, X, c.P().GetPassword(), nullptr), c.source,
                                c.P());
}

ConversionResult DocxFolderToOther(const StepContext& c, const Path& X)
{
    switch (c.formatTo) {
    case Format::Odt:
        return ConvertOoxToOdf(c, X, OdtUnpacked, L"text");
    case Format::Rtf:
        return ConvertDocxFolderToRtf(c, X);
    case Format::Txt:
        return DocxFolderToTxt(c, X);
    default:
        return kResultConvertFailed;
    }
}

ConversionResult DocumentOtherToFolder(const StepContext& c, const Path& X)
{
    switch (c.formatFrom) {
    case Format::Rtf:
        return ConvertRtfToDocxFolder(c, X);
    case Format::Txt:
        return ConvertTxtToDocxFolder(c, X);
    default:
        return kNotHandled;
    }
}

// HTML, MHT and EPUB are read into the binary, not into a package; the
// reader writes the folder of the binary.
ConversionResult WebToBin(const StepContext& c, const Path& B)
{
    return ConvertWebToBinFolder(c, FolderOfPathOrCurrent(B));
}

} // namespace

const StepFamily kDocumentFamily = {
    Format::FamilyDocument,
    Format::Docx,
    Format::Docq,
    Format::DocumentBinary,
    0,
    RendererFile::Document,
    DocxUnpacked,
    DocqUnpacked,
    ConvertDocxFolderToBin,
    BinToDocxFolder,
    Format::Doc,
    Format::Odt,
    DocFileToDocxFolder,
    DocumentOtherToFolder,
    DocxFolderToOther,
    0,
    nullptr,
    {Format::Html, Format::Mht, Format::Epub},
    WebToBin,
};

ConversionResult ConvertDocxFolderToRtf(const StepContext& c, const Path& X)
{
    auto converter = Fronts().CreateRtfConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_sTempFolder = c.temp;
    return converter->ConvertDocxToRtf(c.destination, X) == 0 ? kResultOk : kResultConvertFailed;
}

// The OpenDocument writer reports failures as results; a false answer of
// either call fails the step (nothing complete was written then).
ConversionResult ConvertOoxToOdf(const StepContext& c, const Path& X, const wchar_t* folderName,
                                 const wchar_t* kind)
{
    const Path folder = MakeWorkFolder(c.temp, folderName);
    auto converter = Fronts().CreateOox2OdfConverter(X, kind, c.P().GetFontDir(), nullptr);
    if (!converter || !converter->convert() || !converter->write(folder))
        return kResultConvertFailed;
    return ConvertFolderToZip(folder, c.destination);
}

ConversionResult ConvertRtfToDocxFolder(const StepContext& c, const Path& X)
{
    auto converter = Fronts().CreateRtfConverter();
    if (!converter)
        return kResultConvertFailed;
    converter->m_sTempFolder = c.temp;
    return converter->ConvertRtfToDocx(c.source, X) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertTxtToDocxFolder(const StepContext& c, const Path& X)
{
    auto converter = Fronts().CreateTxtConverter();
    if (!converter)
        return kResultConvertFailed;
    const NSCommon::Status status = converter->TxtToDocx(c.source, X, c.P().GetXmlOptions());
    if (status.ok())
        return kResultOk;
    NoteFailure(status);
    return ResultOfStatus(status);
}

ConversionResult ConvertOdfToOoxFolder(const StepContext& c, const Path& X)
{
    const Path odf = MakeWorkFolder(c.temp, OdfUnpacked);
    if (UnpackToWorkFolder(c.source, odf) != kResultOk)
        return kResultConvertFailed;
    return ReaderAnswerToResult(Fronts().ConvertOdfToOox(odf, X, c.P().GetFontDir(), false, nullptr),
                                c.source, c.P());
}

// ---- Steps of the direction table ----

ConversionResult ConvertThroughDocxToDocx(ToDocxFolder read, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocxUnpacked);
    const ConversionResult result = read(c, folder);
    if (!IsStageSuccess(result))
        return kResultConvertFailed;
    return PackAfterStage(result, folder, c.destination);
}

namespace {

// A text's main document is very repetitive markup. On it, level 3 deflates
// about three times as fast as zlib's default level 6 (best of 3 on 81 MB of
// markup: 0.08 s against 0.25 s) for a package about a fifth larger (1.14 MB
// against 0.93 MB for 10 MB of text); level 1 is no faster and larger still.
// The filtered strategy gains nothing at these levels, run-length encoding
// leaves the markup at 62 % of its size.
constexpr int kTextPackageLevel = 3;
constexpr int kTextPackageStrategy = 0; // zlib's default

} // namespace

ConversionResult ConvertTxtToDocx(const StepContext& c)
{
    // Only a plain DOCX (named by the format or, with none, by the ".docx"
    // extension that chose this step) takes the direct road; other targets
    // get the package folder as before.
    if (c.formatTo != Format::Docx && c.formatTo != 0)
        return ConvertThroughDocxToDocx(ConvertTxtToDocxFolder, c);
    auto converter = Fronts().CreateTxtConverter();
    if (!converter)
        return kResultConvertFailed;
    const Path folder = MakeWorkFolder(c.temp, DocxUnpacked);
    const NSCommon::Status status = converter->TxtToDocxPackage(
        c.source, c.destination, folder, c.P().GetXmlOptions(), kTextPackageLevel, kTextPackageStrategy);
    if (status.ok())
        return kResultOk;
    NoteFailure(status);
    return kResultConvertFailed;
}

ConversionResult ConvertThroughDocxToBin(ToDocxFolder read, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocxUnpacked);
    if (read(c, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertDocxFolderToBin(folder, c.destination, c.P());
}

ConversionResult ConvertThroughDocxToDocq(ToDocxFolder read, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocqUnpacked);
    return PackAfterStage(ConvertThroughDocxToBin(read, c.WithDestination(EditorBinIn(folder))), folder,
                          c.destination);
}

namespace {

// An unpacked DOCX handed to a stage that writes the destination.
ConversionResult FromUnpackedDocx(ToDocxFolder write, const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocxUnpacked);
    if (UnpackToWorkFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    return write(c, folder);
}

ConversionResult OoxFolderToOdt(const StepContext& c, const Path& X)
{
    return ConvertOoxToOdf(c, X, OdtUnpacked, L"text");
}

} // namespace

ConversionResult ConvertDocqToRtf(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocqUnpacked);
    if (UnpackToWorkFolder(c.source, folder) != kResultOk)
        return kResultConvertFailed;
    return ConvertBinToRtf(c.WithSource(EditorBinIn(folder)));
}

ConversionResult ConvertDocxToRtf(const StepContext& c)
{
    return FromUnpackedDocx(ConvertDocxFolderToRtf, c);
}

ConversionResult ConvertBinToRtf(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocxUnpacked);
    // No destination for the changes: an RTF target gets no side files.
    const ConversionResult result = BinToDocxFolder(c, folder, Path());
    if (!IsStageSuccess(result))
        return result;
    return KeepPartial(result, ConvertDocxFolderToRtf(c, folder));
}

ConversionResult ConvertOdfToOox(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, OoxUnpacked);
    return PackAfterStage(ConvertOdfToOoxFolder(c, folder), folder, c.destination);
}

ConversionResult ConvertOdfToContainer(const StepContext& c)
{
    const Path folder = MakeWorkFolder(c.temp, DocqUnpacked);
    return PackAfterStage(ConvertOdfToBin(c.WithDestination(EditorBinIn(folder))), folder, c.destination);
}

// The OpenDocument converter makes a document, spreadsheet or presentation
// package by the source's kind; the binary comes from the serializer of that kind.
ConversionResult ConvertOdfToBin(const StepContext& c)
{
    const Path oox = MakeWorkFolder(c.temp, OoxUnpacked);
    const ConversionResult read = ConvertOdfToOoxFolder(c, oox);
    if (read != kResultOk)
        return read;
    const StepFamily* family = FamilyOfFormat(UnpackedPackageFamily(oox));
    return (family ? *family : kDocumentFamily).folderToBin(oox, c.destination, c.P());
}

ConversionResult ConvertDocxToOdt(const StepContext& c)
{
    return FromUnpackedDocx(OoxFolderToOdt, c);
}

} // namespace NSConverter
