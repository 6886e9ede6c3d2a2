#include "editor_binary/shared/ConversionFonts.h"

#include <unicode/uchar.h>

namespace NSEditorBinary {

void CEmbeddedFontsManager::CheckFont(const std::wstring& name, const CFontManager* manager)
{
    if (m_fonts.count(name) != 0)
        return;
    CEmbeddedFontEntry entry;
    entry.name = name;
    if (manager) {
        for (const CFontCatalogEntry* face : manager->GetFacesByName(name)) {
            // A later face of the same style replaces an earlier one.
            std::wstring* path = &entry.regularPath;
            int32_t* index = &entry.regularIndex;
            if (face->italic && face->bold) {
                path = &entry.boldItalicPath;
                index = &entry.boldItalicIndex;
            } else if (face->italic) {
                path = &entry.italicPath;
                index = &entry.italicIndex;
            } else if (face->bold) {
                path = &entry.boldPath;
                index = &entry.boldIndex;
            }
            *path = face->path;
            *index = face->faceIndex;
        }
    }
    m_fonts.emplace(name, std::move(entry));
}

void CEmbeddedFontsManager::CheckString(const std::wstring& text)
{
    // Case is mapped per UTF-16 unit by the Unicode simple case mapping,
    // whatever the process locale; a surrogate maps to itself.
    for (wchar_t unit : text) {
        const UChar32 c = static_cast<UChar32>(unit);
        const UChar32 lower = c <= 0xFFFF ? u_tolower(c) : c;
        const UChar32 upper = c <= 0xFFFF ? u_toupper(c) : c;
        m_characters[static_cast<wchar_t>(lower <= 0xFFFF ? lower : c)] = true;
        m_characters[static_cast<wchar_t>(upper <= 0xFFFF ? upper : c)] = true;
    }
}

CConversionFonts::~CConversionFonts()
{
    m_fontManager.reset();
}

void CConversionFonts::Initialize(const std::wstring& fontsFolder)
{
    if (fontsFolder.empty())
        m_applicationFonts.Initialize(true);
    else
        m_applicationFonts.InitializeFromFolder(fontsFolder, true);
    m_applicationFonts.GetList()->SetDefaultFont(L"Arial");
    m_fontManager.reset(m_applicationFonts.GenerateFontManager());
}

std::wstring CFontNameResolver::GetSpreadsheetFontName(const NSCommon::nullable_string& scheme,
                                                       const NSCommon::nullable_string& name,
                                                       const CThemeFontNames* theme) const
{
    std::wstring result;
    if (theme && scheme.IsInit()) {
        const NSCommon::nullable_string* typeface = nullptr;
        if (*scheme == L"major")
            typeface = &theme->majorLatin;
        else if (*scheme == L"minor")
            typeface = &theme->minorLatin;
        if (typeface)
            result = typeface->IsInit() ? **typeface : std::wstring(L"Times New Roman");
    }
    if (result.empty() && name.IsInit())
        result = *name;
    if (result.empty())
        result = L"NoNameFont";
    return result;
}

} // namespace NSEditorBinary
