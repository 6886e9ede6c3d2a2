#pragma once
// The PDF writer of the product family (a closed library): draws pages as an
// IRenderer and turns the renderer's drawing-command file into PDF.
#include "converter/fronts/ApplicationFonts.h"
#include "converter/fronts/Renderer.h"

#include <string>

class CPdfRenderer : public IRenderer
{
public:
    explicit CPdfRenderer(CApplicationFonts& fonts) : m_fonts(fonts) {}

    virtual void SetTempFolder(const std::wstring& folder) { m_sTempFolder = folder; }
    virtual void SetThemesPlace(const std::wstring& folder) { m_sThemesPlace = folder; }
    // 0 when the PDF was written.
    virtual int OnlineWordToPdf(const std::wstring& source, const std::wstring& pdfPath);
    virtual int OnlineWordToPdfFromBinary(const std::wstring& drawingFile, const std::wstring& pdfPath);
    // Writes what was drawn; 0 when the PDF was written.
    virtual int SaveToFile(const std::wstring& pdfPath);

    int NewPage() override { return 0; }
    int BeginCommand(uint32_t) override { return 0; }
    int EndCommand(uint32_t) override { return 0; }
    int put_Width(double) override { return 0; }
    int put_Height(double) override { return 0; }
    int SetTransform(double, double, double, double, double, double) override { return 0; }

protected:
    CApplicationFonts& m_fonts; // outlives the writer
    std::wstring m_sTempFolder;
    std::wstring m_sThemesPlace;
};
