#pragma once
// The readers of fixed-layout documents (closed libraries): PDF, DjVu and
// XPS, opened with passwords and drawn page by page onto a renderer.
#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/Renderer.h"

#include <string>

class IOfficeDrawingFile
{
public:
    IOfficeDrawingFile() = default;
    virtual ~IOfficeDrawingFile() = default;
    IOfficeDrawingFile(const IOfficeDrawingFile&) = delete;
    IOfficeDrawingFile& operator=(const IOfficeDrawingFile&) = delete;

    // True when the file opened.
    virtual bool LoadFromFile(const std::wstring& path, const std::wstring& options,
                              const std::wstring& ownerPassword, const std::wstring& userPassword) = 0;
    virtual void Close() = 0;
    virtual std::wstring GetTempDirectory() = 0;
    virtual void SetTempDirectory(const std::wstring& folder) = 0;
    virtual int GetPagesCount() = 0;
    virtual void GetPageInfo(int page, double* width, double* height, double* dpiX, double* dpiY) = 0;
    virtual void DrawPageOnRenderer(IRenderer* renderer, int page, bool* stop) = 0;
    virtual std::wstring ConvertToRaster(int page, const std::wstring& path, int type) = 0;
};

// The stand-in body shared by the three readers of this build: nothing opens.
class CUnavailableDrawingFile : public IOfficeDrawingFile
{
public:
    CUnavailableDrawingFile(const char* name, CApplicationFonts& fonts) : m_name(name), m_fonts(fonts) {}

    bool LoadFromFile(const std::wstring&, const std::wstring&, const std::wstring&,
                      const std::wstring&) override;
    void Close() override {}
    std::wstring GetTempDirectory() override { return m_sTempDirectory; }
    void SetTempDirectory(const std::wstring& folder) override { m_sTempDirectory = folder; }
    int GetPagesCount() override { return 0; }
    void GetPageInfo(int, double* width, double* height, double* dpiX, double* dpiY) override;
    void DrawPageOnRenderer(IRenderer*, int, bool*) override {}
    std::wstring ConvertToRaster(int, const std::wstring&, int) override { return std::wstring(); }

protected:
    const char* m_name;
    CApplicationFonts& m_fonts;
    std::wstring m_sTempDirectory;
};

namespace PdfReader {
// Error of the last LoadFromFile that means the password does not open the file.
constexpr int c_nPasswordError = 4;

class CPdfReader : public CUnavailableDrawingFile
{
public:
    explicit CPdfReader(CApplicationFonts& fonts) : CUnavailableDrawingFile("PdfReader::CPdfReader", fonts) {}
    virtual int GetError() { return 1; }
};
} // namespace PdfReader

class CDjVuFile : public CUnavailableDrawingFile
{
public:
    explicit CDjVuFile(CApplicationFonts& fonts) : CUnavailableDrawingFile("CDjVuFile", fonts) {}
};

class CXpsFile : public CUnavailableDrawingFile
{
public:
    explicit CXpsFile(CApplicationFonts& fonts) : CUnavailableDrawingFile("CXpsFile", fonts) {}
};
