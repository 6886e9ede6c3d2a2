// PDF output through the closed PDF writer and the editor-script renderer,
// and mail merge.
#include "converter/DriverFiles.h"
#include "converter/FormatId.h"
#include "converter/RendererSettings.h"
#include "converter/StepStages.h"
#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/DocxSerializer.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/PdfRenderer.h"
#include "converter/fronts/ScriptRenderer.h"

#include "common/File.h"
#include "common/FilePath.h"
#include "common/WideString.h"
#include "common/XmlNode.h"

#include <algorithm>
#include <cstdio>

namespace NSConverter {

namespace {

constexpr const wchar_t* kDrawingFile = L"pdf.bin";
constexpr const wchar_t* kMailMergeDatabase = L"Editor.json";

// A drawing-command file turned into PDF by the closed writer.
ConversionResult DrawingFileToPdf(const Path& drawingFile, const Path& pdf, const Path& T, const Path& H,
                                  const CConversionParams& P)
{
    auto fonts = Fronts().CreateApplicationFonts();
    if (!fonts)
        return kResultConvertFailed;
    InitApplicationFonts(*fonts, P);
    auto writer = Fronts().CreatePdfRenderer(*fonts);
    if (!writer)
        return kResultConvertFailed;
    writer->SetTempFolder(T);
    writer->SetThemesPlace(H);
    return writer->OnlineWordToPdfFromBinary(drawingFile, pdf) == 0 ? kResultOk : kResultConvertFailed;
}

} // namespace

std::wstring BuildMailMergeDataXml(const std::wstring& databasePath, int32_t start, int32_t end,
                                   const std::wstring& field)
{
    NSCommon::CWideStringBuilder text;
    text.WriteString(L"<MailMergeData DatabasePath=\"");
    text.WriteEncodeXmlString(databasePath);
    text.WriteString(L"\" Start=\"");
    text.AddInt(start);
    text.WriteString(L"\" End=\"");
    text.AddInt(end);
    text.WriteString(L"\" Field=\"");
    text.WriteEncodeXmlString(field);
    text.WriteString(L"\" />");
    return text.GetData();
}

ConversionResult ConvertBinToPdf(const StepContext& c)
{
    auto fonts = Fronts().CreateApplicationFonts();
    if (!fonts)
        return kResultConvertFailed;
    InitApplicationFonts(*fonts, c.P());
    auto writer = Fronts().CreatePdfRenderer(*fonts);
    if (!writer)
        return kResultConvertFailed;
    writer->SetTempFolder(c.temp);
    writer->SetThemesPlace(c.themeDir);
    return writer->OnlineWordToPdf(c.source, c.destination) == 0 ? kResultOk : kResultConvertFailed;
}

ConversionResult ConvertEditorBinToPdf(const StepContext& c)
{
    if (c.formatTo != Format::Pdf)
        return kResultConvertFailed;
    return ConvertBinToPdf(c);
}

// The drawing file is a work file of the run: it is written in T, never
// beside the source binary where a user's file of that name could be.
ConversionResult ConvertBinToPdfWithRenderer(int type, const StepContext& c)
{
    const Path folder = Files::GetFolderOfPath(c.source);
    const Path drawing = Files::JoinPath(c.temp, kDrawingFile);
    ConversionResult result = kResultConvertFailed;
    auto renderer = Fronts().CreateDocqRenderer(c.P().m_sAllFontsPath.value_or(std::wstring()));
    if (renderer) {
        std::wstring errorText;
        renderer->Execute(BuildRendererSettingsXml(type, RendererFile::DrawingCommands, folder, drawing,
                                                   Files::JoinPath(folder, L"media"), c.themeDir, -1,
                                                   std::wstring(), c.P()),
                          errorText);
        if (errorText.find(L"error") == std::wstring::npos)
            result = DrawingFileToPdf(drawing, c.destination, c.temp, c.themeDir, c.P());
        else
            PrintRendererError(errorText);
    }
    if (NSCommon::FileExists(drawing))
        Files::RemoveFile(drawing);
    return result;
}

ConversionResult ConvertMailMerge(const CConversionParamsMailMerge& M, const StepContext& c)
{
    const Path& S = c.source;
    const Path& D = c.destination;
    const Path& T = c.temp;
    const Path& H = c.themeDir;
    const CConversionParams& P = c.P();
    if (!M.mailFormat || !M.recordFrom || !M.recordTo)
        return kResultConvertFailed;
    const Path sourceFolder = Files::GetDirectoryFromPath(S);
    const Path outputFolder = Files::GetDirectoryFromPath(D);
    const int targetType = *M.mailFormat == Format::Docx  ? RendererFile::Document
                           : *M.mailFormat == Format::Pdf ? RendererFile::DrawingCommands
                                                          : RendererFile::Html;
    // One run covers at most five consecutive records.
    const int32_t start = *M.recordFrom;
    const int32_t end = static_cast<int32_t>(std::min<int64_t>(*M.recordTo, static_cast<int64_t>(start) + 4));
    const std::wstring extra = BuildMailMergeDataXml(Files::JoinPath(sourceFolder, kMailMergeDatabase), start,
                                                     end, M.to.value_or(std::wstring()));

    auto renderer = Fronts().CreateDocqRenderer(P.m_sAllFontsPath.value_or(std::wstring()));
    if (!renderer)
        return kResultConvertFailed;
    std::wstring answer;
    renderer->Execute(BuildRendererSettingsXml(RendererFile::Document, targetType, sourceFolder, sourceFolder,
                                               Files::JoinPath(sourceFolder, L"media"), H, -1, extra, P),
                      answer);
    if (answer.find(L"error") != std::wstring::npos) {
        PrintRendererError(answer);
        return kResultConvertFailed;
    }

    XmlUtils::CXmlNode root;
    if (!root.FromXmlString(answer))
        return kResultConvertFailed;
    XmlUtils::CXmlNode fields;
    XmlUtils::CXmlNodeList items;
    if (!root.GetNode(L"MailMergeFields", fields) || !fields.GetNodes(L"*", items) || items.GetCount() == 0)
        return kResultConvertFailed;

    for (const auto& item : items) {
        const std::wstring path = item.GetAttribute(L"path");
        // The renderer names its results; they are read from the source folder
        // and written to the output folder under their bare names only.
        const std::wstring name = NSCommon::GetFileNameWithExtension(path);
        if (!IsBareFileName(name))
            return kResultConvertFailed;
        const Path produced = Files::JoinPath(sourceFolder, name);
        Path output;
        ConversionResult result = kResultConvertFailed;
        if (targetType == RendererFile::DrawingCommands) {
            output = Files::JoinPath(outputFolder, name + L".pdf");
            result = DrawingFileToPdf(produced, output, T, H, P);
        } else if (targetType == RendererFile::Html) {
            output = Files::JoinPath(outputFolder, name + L".html");
            result = NSCommon::CopyBinaryFile(produced, output) ? kResultOk : kResultConvertFailed;
        } else {
            output = Files::JoinPath(outputFolder, name + L".docx");
            const Path folder = MakeWorkFolder(T, (name + L"_DOCX").c_str());
            auto serializer = Fronts().CreateDocxSerializer();
            if (serializer) {
                serializer->SetFontDir(P.GetFontDir());
                std::wstring themes, media, embeddings;
                serializer->CreateDocxFolders(folder, themes, media, embeddings);
                if (serializer->ConvertBinaryToDocx(produced, folder, std::wstring(), themes, media,
                                                    embeddings))
                    result = ConvertFolderToZip(folder, output);
            }
        }
        if (result != kResultOk)
            return result;
        ReplaceAllText(answer, L"\"" + path + L"\"",
                       L"\"" + NSCommon::GetFileNameWithExtension(output) + L"\"");
    }

    const std::string bytes = NSCommon::WideToUtf8String(answer, false);
    return Files::WriteWholeFile(D, bytes) ? kResultOk : kResultConvertFailed;
}

} // namespace NSConverter
