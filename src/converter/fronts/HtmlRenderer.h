#pragma once
// The HTML renderer of the product family (a closed library): writes the
// document viewer's editor binary from the pages drawn on it.
#include "converter/fronts/Renderer.h"

#include <string>

namespace NSHtmlRenderer {

class COVTHTMLRenderer3 : public IRenderer
{
public:
    // Before drawing. False when the output cannot be started.
    virtual bool CreateOfficeFile(const std::wstring& folder, const std::wstring& options);
    // After drawing: writes the output files into the folder; false when it could not.
    virtual bool CloseFile();

    int NewPage() override { return 0; }
    int BeginCommand(uint32_t) override { return 0; }
    int EndCommand(uint32_t) override { return 0; }
    int put_Width(double) override { return 0; }
    int put_Height(double) override { return 0; }
    int SetTransform(double, double, double, double, double, double) override { return 0; }
};

} // namespace NSHtmlRenderer
