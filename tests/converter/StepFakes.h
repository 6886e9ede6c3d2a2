#pragma once
// Fake converter fronts for the step tests: each call is recorded as one
// line (paths shown relative to the test folder), and each writer leaves a
// marker file where its output would be. Answers can be set per call name.
#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/DocxSerializer.h"
#include "converter/fronts/DrawingFile.h"
#include "converter/fronts/FrontFactory.h"
#include "converter/fronts/HtmlFile.h"
#include "converter/fronts/HtmlRenderer.h"
#include "converter/fronts/OdfConverters.h"
#include "converter/fronts/OfficeDocFile.h"
#include "converter/fronts/PPTFileConverter.h"
#include "converter/fronts/PPTXFile.h"
#include "converter/fronts/PdfRenderer.h"
#include "converter/fronts/RtfConverter.h"
#include "converter/fronts/ScriptRenderer.h"
#include "converter/fronts/TxtConverter.h"
#include "converter/fronts/XlsConverter.h"
#include "converter/fronts/XlsxSerializer.h"

#include "common/WideString.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace StepFakes {

namespace fs = std::filesystem;

struct Recorder
{
    std::string root; // the test folder, left out of recorded paths
    std::vector<std::string> calls;
    std::map<std::string, long long> answers;  // call name -> answer
    std::deque<std::wstring> rendererAnswers;  // error texts (or mail-merge answers), one per job
    std::vector<std::wstring> imagesInChanges; // what the renderer lists after a job
    std::vector<std::wstring> settings;        // every settings text the renderer received
    bool makeNothing = false;                  // every front fails to be made

    long long Answer(const std::string& name, long long fallback) const
    {
        const auto it = answers.find(name);
        return it == answers.end() ? fallback : it->second;
    }
    std::string Short(const std::wstring& path) const
    {
        std::string text = NSCommon::WideToUtf8(path);
        if (text.rfind(root + "/", 0) == 0)
            return text.substr(root.size() + 1);
        if (text == root)
            return ".";
        return text;
    }
    void Log(const std::string& name, std::initializer_list<std::wstring> paths,
             const std::string& extra = "")
    {
        std::string line = name + "(";
        bool first = true;
        for (const auto& p : paths) {
            line += (first ? "" : ",") + Short(p);
            first = false;
        }
        if (!extra.empty())
            line += (first ? "" : ",") + extra;
        calls.push_back(line + ")");
    }
};

inline void Mark(const std::wstring& file, const std::string& text = "marker")
{
    const fs::path path(NSCommon::WideToUtf8(file));
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void MarkFolder(const std::wstring& folder, const std::string& name = "marker.xml")
{
    fs::create_directories(NSCommon::WideToUtf8(folder));
    Mark(folder + L"/" + NSCommon::Utf8ToWide(name));
}

// A front's answer as a status: 0 is success, any other a failure.
inline NSCommon::Status AsStatus(long long answer)
{
    return answer == 0 ? NSCommon::Status()
                       : NSCommon::Status(NSCommon::StatusCode::BadFormat, "fake", std::to_string(answer));
}

inline std::string Between(const std::wstring& text, const std::wstring& open, const std::wstring& close)
{
    const std::size_t a = text.find(open);
    if (a == std::wstring::npos)
        return std::string();
    const std::size_t b = text.find(close, a + open.size());
    return NSCommon::WideToUtf8(text.substr(a + open.size(), b - a - open.size()));
}

class Docx : public CDocxSerializer
{
public:
    explicit Docx(Recorder& r) : m_r(r) {}
    bool ConvertDocxToBinary(const std::wstring& bin, const std::wstring& folder,
                             const std::wstring&) override
    {
        m_r.Log("Docx.ToBin", {bin, folder});
        const bool ok = m_r.Answer("Docx.ToBin", 1) != 0;
        if (ok)
            Mark(bin);
        return ok;
    }
    bool CreateDocxFolders(const std::wstring& folder, std::wstring& a, std::wstring& b,
                           std::wstring& c) override
    {
        m_r.Log("Docx.Folders", {folder});
        fs::create_directories(NSCommon::WideToUtf8(folder));
        a = b = c = folder;
        return true;
    }
    bool ConvertBinaryToDocx(const std::wstring& bin, const std::wstring& folder, const std::wstring&,
                             const std::wstring&, const std::wstring&, const std::wstring&) override
    {
        m_r.Log("Docx.FromBin", {bin, folder});
        MarkFolder(folder);
        return m_r.Answer("Docx.FromBin", 1) != 0;
    }

private:
    Recorder& m_r;
};

class Xlsx : public CXlsxSerializer
{
public:
    explicit Xlsx(Recorder& r) : m_r(r) {}
    bool XlsxToBinary(const std::wstring& bin, const std::wstring& source, const std::wstring&) override
    {
        m_r.Log("Xlsx.ToBin", {bin, source});
        const bool ok = m_r.Answer("Xlsx.ToBin", 1) != 0;
        if (ok)
            Mark(bin);
        return ok;
    }
    void PrepareOutput(const std::wstring&, const std::wstring& folder, const std::wstring&,
                       const std::wstring&) override
    {
        m_r.Log("Xlsx.Prepare", {folder});
    }
    bool BinaryToXlsx(const std::wstring& bin, const std::wstring& output, const std::wstring& options,
                      const std::wstring&, const std::wstring&) override
    {
        m_r.Log("Xlsx.FromBin", {bin, output});
        if (m_r.Answer("Xlsx.FromBin", 1) == 0)
            return false;
        const bool csv = output.size() > 4 && output.compare(output.size() - 4, 4, L".csv") == 0;
        if (csv || options.find(L"fileType='2'") != std::wstring::npos)
            Mark(output, "a,b\n");
        else
            MarkFolder(output);
        return true;
    }

private:
    Recorder& m_r;
};

class Pptx : public CPPTXFile
{
public:
    explicit Pptx(Recorder& r) : m_r(r) {}
    int ConvertPptxToBinary(const std::wstring& folder, const std::wstring& bin) override
    {
        m_r.Log("Pptx.ToBin", {folder, bin});
        const int answer = static_cast<int>(m_r.Answer("Pptx.ToBin", 0));
        if (answer == 0)
            Mark(bin);
        return answer;
    }
    int ConvertBinaryToPptx(const std::wstring& bin, const std::wstring& folder, const std::wstring&) override
    {
        m_r.Log("Pptx.FromBin", {bin, folder});
        MarkFolder(folder);
        return static_cast<int>(m_r.Answer("Pptx.FromBin", 0));
    }

private:
    Recorder& m_r;
};

class Ppt : public CPPTFileConverter
{
public:
    explicit Ppt(Recorder& r) : m_r(r) {}
    int LoadFromFile(const std::wstring& ppt, const std::wstring& folder) override
    {
        m_r.Log("Ppt.Load", {ppt, folder});
        MarkFolder(folder);
        return static_cast<int>(m_r.Answer("Ppt.Load", 0));
    }

private:
    Recorder& m_r;
};

class Rtf : public CRtfConverter
{
public:
    explicit Rtf(Recorder& r) : m_r(r) {}
    int ConvertDocxToRtf(const std::wstring& rtf, const std::wstring& folder) override
    {
        m_r.Log("Rtf.FromDocx", {rtf, folder});
        const int answer = static_cast<int>(m_r.Answer("Rtf.FromDocx", 0));
        if (answer == 0)
            Mark(rtf);
        return answer;
    }
    int ConvertRtfToDocx(const std::wstring& rtf, const std::wstring& folder) override
    {
        m_r.Log("Rtf.ToDocx", {rtf, folder});
        MarkFolder(folder);
        return static_cast<int>(m_r.Answer("Rtf.ToDocx", 0));
    }

private:
    Recorder& m_r;
};

class Txt : public CTxtConverter
{
public:
    explicit Txt(Recorder& r) : m_r(r) {}
    NSCommon::Status TxtToDocx(const std::wstring& text, const std::wstring& folder,
                               const std::wstring&) override
    {
        m_r.Log("Txt.ToDocx", {text, folder});
        MarkFolder(folder);
        return AsStatus(m_r.Answer("Txt.ToDocx", 0));
    }
    NSCommon::Status TxtToDocxPackage(const std::wstring& text, const std::wstring& docx,
                                      const std::wstring& folder, const std::wstring&, int, int) override
    {
        m_r.Log("Txt.ToDocxPackage", {text, docx, folder});
        const long long answer = m_r.Answer("Txt.ToDocxPackage", 0);
        if (answer == 0)
            Mark(docx);
        return AsStatus(answer);
    }
    NSCommon::Status DocxToTxt(const std::wstring& folder, const std::wstring& text,
                               const std::wstring&) override
    {
        m_r.Log("Txt.FromDocx", {folder, text});
        const long long answer = m_r.Answer("Txt.FromDocx", 0);
        if (answer == 0)
            Mark(text);
        return AsStatus(answer);
    }

private:
    Recorder& m_r;
};

class Doc : public COfficeDocFile
{
public:
    explicit Doc(Recorder& r) : m_r(r) {}
    uint32_t LoadFromFile(const std::wstring& doc, const std::wstring& folder, const std::wstring& password,
                          CConverterProgress*) override
    {
        m_r.Log("Doc.Load", {doc, folder}, "'" + NSCommon::WideToUtf8(password) + "'");
        MarkFolder(folder);
        return static_cast<uint32_t>(m_r.Answer("Doc.Load", 0));
    }

private:
    Recorder& m_r;
};

class Xls : public CXlsConverter
{
public:
    Xls(Recorder& r, const std::wstring& xls, const std::wstring& folder, const std::wstring& password)
        : m_r(r), m_folder(folder)
    {
        m_r.Log("Xls.Read", {xls, folder}, "'" + NSCommon::WideToUtf8(password) + "'");
        m_bError = m_r.Answer("Xls.error", 0) != 0;
        m_bEncrypted = m_r.Answer("Xls.encrypted", 0) != 0;
        m_bOlderVersion = m_r.Answer("Xls.older", 0) != 0;
    }
    bool convert() override
    {
        m_r.Log("Xls.convert", {});
        return m_r.Answer("Xls.convert", 1) != 0;
    }
    bool write() override
    {
        m_r.Log("Xls.write", {});
        MarkFolder(m_folder);
        return m_r.Answer("Xls.write", 1) != 0;
    }

private:
    Recorder& m_r;
    std::wstring m_folder;
};

class OdfWriter : public Oox2Odf::Converter
{
public:
    OdfWriter(Recorder& r, const std::wstring& folder, const std::wstring& kind) : m_r(r)
    {
        m_r.Log("Odf.Writer", {folder}, NSCommon::WideToUtf8(kind));
    }
    bool convert() override
    {
        m_r.Log("Odf.convert", {});
        return m_r.Answer("Odf.convert", 1) != 0;
    }
    bool write(const std::wstring& folder) override
    {
        m_r.Log("Odf.write", {folder});
        MarkFolder(folder);
        return true;
    }

private:
    Recorder& m_r;
};

class Renderer : public NSDocqRenderer::CDocqrenderer
{
public:
    explicit Renderer(Recorder& r) : CDocqrenderer(L""), m_r(r) {}
    bool Execute(const std::wstring& settings, std::wstring& errorText) override
    {
        m_r.settings.push_back(settings);
        m_r.Log("Renderer", {},
                Between(settings, L"<SrcFileType>", L"<") + "->" + Between(settings, L"<DstFileType>", L"<") +
                    " top " + Between(settings, L"TopItem=\"", L"\""));
        errorText = m_r.rendererAnswers.empty() ? std::wstring() : m_r.rendererAnswers.front();
        if (!m_r.rendererAnswers.empty())
            m_r.rendererAnswers.pop_front();
        if (errorText.find(L"error") == std::wstring::npos)
            Mark(NSCommon::Utf8ToWide(Between(settings, L"<DstFilePath>", L"<")) +
                 (settings.find(L"MailMergeData") != std::wstring::npos ? L"/merged.bin" : L""));
        return true;
    }
    std::vector<std::wstring> GetImagesInChanges() override { return m_r.imagesInChanges; }

private:
    Recorder& m_r;
};

class Pdf : public CPdfRenderer
{
public:
    Pdf(Recorder& r, CApplicationFonts& fonts) : CPdfRenderer(fonts), m_r(r) {}
    int OnlineWordToPdf(const std::wstring& source, const std::wstring& pdf) override
    {
        m_r.Log("Pdf.FromEditor", {source, pdf});
        const int answer = static_cast<int>(m_r.Answer("Pdf", 0));
        if (answer == 0)
            Mark(pdf, "%PDF");
        return answer;
    }
    int OnlineWordToPdfFromBinary(const std::wstring& drawing, const std::wstring& pdf) override
    {
        m_r.Log("Pdf.FromDrawing", {drawing, pdf});
        const int answer = static_cast<int>(m_r.Answer("Pdf", 0));
        if (answer == 0)
            Mark(pdf, "%PDF");
        return answer;
    }
    int SaveToFile(const std::wstring& pdf) override
    {
        m_r.Log("Pdf.Save", {pdf});
        const int answer = static_cast<int>(m_r.Answer("Pdf", 0));
        if (answer == 0)
            Mark(pdf, "%PDF");
        return answer;
    }
    int put_Width(double width) override
    {
        m_width = width;
        return 0;
    }
    int put_Height(double height) override
    {
        char text[64];
        std::snprintf(text, sizeof(text), "%.1fx%.1f", m_width, height);
        m_r.Log("Pdf.Page", {}, text);
        return 0;
    }

private:
    Recorder& m_r;
    double m_width = 0;
};

class Reader : public PdfReader::CPdfReader
{
public:
    Reader(Recorder& r, CApplicationFonts& fonts) : CPdfReader(fonts), m_r(r) {}
    bool LoadFromFile(const std::wstring& path, const std::wstring&, const std::wstring& owner,
                      const std::wstring&) override
    {
        m_r.Log("Reader.Load", {path}, "'" + NSCommon::WideToUtf8(owner) + "'");
        return m_r.Answer("Reader.Load", 1) != 0;
    }
    int GetPagesCount() override { return 1; }
    void GetPageInfo(int, double* width, double* height, double* dpiX, double* dpiY) override
    {
        *width = 612;
        *height = 792;
        *dpiX = static_cast<double>(m_r.Answer("Reader.dpi", 72));
        *dpiY = 72;
    }
    int GetError() override { return static_cast<int>(m_r.Answer("Reader.error", 1)); }

private:
    Recorder& m_r;
};

class HtmlRenderer : public NSHtmlRenderer::COVTHTMLRenderer3
{
public:
    explicit HtmlRenderer(Recorder& r) : m_r(r) {}
    bool CreateOfficeFile(const std::wstring& folder, const std::wstring&) override
    {
        m_r.Log("HtmlRenderer.Create", {folder});
        return true;
    }
    bool CloseFile() override
    {
        m_r.Log("HtmlRenderer.Close", {});
        return true;
    }

private:
    Recorder& m_r;
};

class Html : public CHtmlFile
{
public:
    explicit Html(Recorder& r) : m_r(r) {}
    int Convert(const std::vector<std::wstring>& sources, const std::wstring& folder,
                const std::wstring&) override
    {
        m_r.Log("Html.Convert", {sources.at(0), folder});
        Mark(folder + L"/Editor.bin");
        return 0;
    }
    int ConvertMht(const std::wstring& source, const std::wstring& folder, const std::wstring&) override
    {
        m_r.Log("Html.Mht", {source, folder});
        Mark(folder + L"/Editor.bin");
        return 0;
    }
    int ConvertEpub(const std::wstring& unpacked, std::wstring&, const std::wstring& folder,
                    const std::wstring&) override
    {
        m_r.Log("Html.Epub", {unpacked, folder});
        Mark(folder + L"/Editor.bin");
        return 0;
    }

private:
    Recorder& m_r;
};

class Factory : public NSConverter::CFrontFactory
{
public:
    explicit Factory(Recorder& r) : m_r(r) {}

    template <class T, class... A> std::unique_ptr<T> Make(A&&... args)
    {
        if (m_r.makeNothing)
            return nullptr;
        return std::make_unique<T>(m_r, std::forward<A>(args)...);
    }

    std::unique_ptr<CDocxSerializer> CreateDocxSerializer() override { return Make<Docx>(); }
    std::unique_ptr<CXlsxSerializer> CreateXlsxSerializer() override { return Make<Xlsx>(); }
    std::unique_ptr<CPPTXFile> CreatePptxFile() override { return Make<Pptx>(); }
    std::unique_ptr<CPPTFileConverter> CreatePptFileConverter() override { return Make<Ppt>(); }
    std::unique_ptr<CRtfConverter> CreateRtfConverter() override { return Make<Rtf>(); }
    std::unique_ptr<CTxtConverter> CreateTxtConverter() override { return Make<Txt>(); }
    std::unique_ptr<COfficeDocFile> CreateOfficeDocFile() override { return Make<Doc>(); }
    std::unique_ptr<CXlsConverter> CreateXlsConverter(const std::wstring& xls, const std::wstring& folder,
                                                      const std::wstring& password, const std::wstring&,
                                                      CConverterProgress*) override
    {
        return Make<Xls>(xls, folder, password);
    }
    std::unique_ptr<Oox2Odf::Converter> CreateOox2OdfConverter(const std::wstring& folder,
                                                               const std::wstring& kind, const std::wstring&,
                                                               CConverterProgress*) override
    {
        return Make<OdfWriter>(folder, kind);
    }
    uint32_t ConvertOdfToOox(const std::wstring& odf, const std::wstring& oox, const std::wstring&, bool,
                             CConverterProgress*) override
    {
        m_r.Log("Odf.ToOox", {odf, oox});
        static const char* const kMain[] = {
            "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml",
            "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"};
        Mark(oox + L"/[Content_Types].xml",
             std::string("<Types><Override PartName=\"/main.xml\" ContentType=\"") +
                 kMain[m_r.Answer("Odf.kind", 0) % 3] + "\"/></Types>");
        return static_cast<uint32_t>(m_r.Answer("Odf.ToOox", 0));
    }
    std::unique_ptr<NSDocqRenderer::CDocqrenderer> CreateDocqRenderer(const std::wstring&) override
    {
        return Make<Renderer>();
    }
    std::unique_ptr<CPdfRenderer> CreatePdfRenderer(CApplicationFonts& fonts) override
    {
        return Make<Pdf>(fonts);
    }
    std::unique_ptr<IOfficeDrawingFile> CreateDrawingFile(NSConverter::DrawingFileKind,
                                                          CApplicationFonts& fonts) override
    {
        return Make<Reader>(fonts);
    }
    std::unique_ptr<NSHtmlRenderer::COVTHTMLRenderer3> CreateHtmlRenderer() override
    {
        return Make<HtmlRenderer>();
    }
    std::unique_ptr<CHtmlFile> CreateHtmlFile() override { return Make<Html>(); }

private:
    Recorder& m_r;
};

} // namespace StepFakes
