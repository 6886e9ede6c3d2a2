#include "converter/FormatId.h"

#include <utility>

namespace NSConverter {

int32_t FormatFamily(int32_t format)
{
    static constexpr int32_t kFamilies[] = {Format::FamilyDocument,    Format::FamilyPresentation,
                                            Format::FamilySpreadsheet, Format::FamilyFixedLayout,
                                            Format::FamilyImage,       Format::FamilyOther,
                                            Format::FamilyContainer,   Format::FamilyEditorBinary};
    for (int32_t family : kFamilies)
        if (format & family)
            return family;
    return 0;
}

namespace {
struct FormatExtension
{
    int32_t format;
    const wchar_t* extension;
};

constexpr FormatExtension kExtensions[] = {
    {Format::Docx, L".docx"},
    {Format::Doc, L".doc"},
    {Format::Odt, L".odt"},
    {Format::Rtf, L".rtf"},
    {Format::Txt, L".txt"},
    {Format::Html, L".html"},
    {Format::Mht, L".mht"},
    {Format::Epub, L".epub"},
    {Format::Fb2, L".fb2"},
    {Format::Mobi, L".mobi"},
    {Format::Pptx, L".pptx"},
    {Format::Ppt, L".ppt"},
    {Format::Odp, L".odp"},
    {Format::Ppsx, L".ppsx"},
    {Format::Xlsx, L".xlsx"},
    {Format::Xls, L".xls"},
    {Format::Ods, L".ods"},
    {Format::Csv, L".csv"},
    {Format::Pdf, L".pdf"},
    {Format::Swf, L".swf"},
    {Format::Djvu, L".djvu"},
    {Format::Xps, L".xps"},
    {Format::Svg, L".svg"},
    {Format::HtmlRenderer, L".htmlr"},
    {0x400, L".jpg"},
    {0x401, L".jpg"},
    {0x402, L".tiff"},
    {0x403, L".tga"},
    {0x404, L".gif"},
    {0x405, L".png"},
    {0x406, L".emf"},
    {0x407, L".wmf"},
    {0x408, L".bmp"},
    {0x409, L".cr2"},
    {0x40A, L".pcx"},
    {0x40B, L".ras"},
    {0x40C, L".psd"},
    {0x40D, L".ico"},
    {Format::Zip, L".zip"},
    {Format::OtherDocq, L".docq"},
    {Format::OtherPptq, L".pptq"},
    {Format::OtherPptq2, L".pptq"},
    {Format::Json, L".json"},
    {Format::Docq, L".docq"},
    {Format::Xlsq, L".xlsq"},
    {Format::Pptq, L".pptq"},
    {Format::DocumentBinary, L".bin"},
    {Format::SpreadsheetBinary, L".bin"},
    {Format::PresentationBinary, L".bin"},
};
} // namespace

std::wstring FormatIdToExtension(int32_t format)
{
    for (const auto& row : kExtensions)
        if (row.format == format)
            return row.extension;
    return std::wstring();
}

} // namespace NSConverter
