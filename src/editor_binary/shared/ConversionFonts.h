#pragma once
// The font set of one conversion into an editor binary: the catalogue of the
// installed (or supplied) faces, one font manager made from it, and the
// embedded-fonts manager that collects the families and characters the
// written document uses. The name resolver gives the name under which a
// writer records a font.
#include "common/Nullable.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontManager.h"

#include <cstdint>
#include <map>
#include <string>

namespace NSEditorBinary {

// One family and the font files of its four styles; a face index of -1 with
// an empty path means the catalogue has no face of that style.
struct CEmbeddedFontEntry
{
    std::wstring name;
    std::wstring regularPath;
    int32_t regularIndex = -1;
    std::wstring boldPath;
    int32_t boldIndex = -1;
    std::wstring italicPath;
    int32_t italicIndex = -1;
    std::wstring boldItalicPath;
    int32_t boldItalicIndex = -1;
};

class CEmbeddedFontsManager
{
public:
    // Registers the family once, with the catalogue faces whose family name
    // equals name exactly; also when there is none (or no manager).
    void CheckFont(const std::wstring& name, const CFontManager* manager);
    // Adds every code unit of the text in lower and in upper case.
    void CheckString(const std::wstring& text);

    const std::map<std::wstring, CEmbeddedFontEntry>& GetFonts() const { return m_fonts; }
    const std::map<wchar_t, bool>& GetCharacters() const { return m_characters; }
    const std::wstring& GetFolder() const { return m_folder; }
    void SetFolder(const std::wstring& folder) { m_folder = folder; }

private:
    std::map<std::wstring, CEmbeddedFontEntry> m_fonts;
    std::map<wchar_t, bool> m_characters;
    std::wstring m_folder;
};

class CConversionFonts
{
public:
    CConversionFonts() = default;
    // The font manager goes first: nothing borrowing it may outlive the set.
    ~CConversionFonts();
    CConversionFonts(const CConversionFonts&) = delete;
    CConversionFonts& operator=(const CConversionFonts&) = delete;

    // Loads the catalogue (the system's when fontsFolder is empty, else the
    // folder's; the font-selection file first either way), makes "Arial" the
    // default face when there is one and generates the font manager.
    void Initialize(const std::wstring& fontsFolder);

    CApplicationFonts& GetApplicationFonts() { return m_applicationFonts; }
    // Null before Initialize.
    CFontManager* GetFontManager() const { return m_fontManager.get(); }
    bool IsEmbeddedFonts() const { return m_embeddedFonts; }
    void SetEmbeddedFonts(bool wanted) { m_embeddedFonts = wanted; }
    CEmbeddedFontsManager& GetEmbeddedFontsManager() { return m_embeddedFontsManager; }
    void SetEmbeddedFontsFolder(const std::wstring& folder) { m_embeddedFontsManager.SetFolder(folder); }

private:
    CApplicationFonts m_applicationFonts;
    CFontManagerRef m_fontManager;
    bool m_embeddedFonts = false;
    CEmbeddedFontsManager m_embeddedFontsManager;
};

// The Latin typefaces of a theme's font scheme; unset when the scheme has
// none.
struct CThemeFontNames
{
    NSCommon::nullable_string majorLatin;
    NSCommon::nullable_string minorLatin;
};

class CFontNameResolver
{
public:
    // The manager (borrowed) with which the writers register the resolved
    // names; the resolver itself does not use it.
    explicit CFontNameResolver(CFontManager* manager = nullptr) : m_fontManager(manager) {}

    // A document's font name is recorded as it is.
    std::wstring GetFontName(const std::wstring& name) const { return name; }
    // A spreadsheet font: the theme's major or minor typeface for the scheme
    // "major" or "minor" ("Times New Roman" when the theme has none), else
    // the font's name, else "NoNameFont".
    std::wstring GetSpreadsheetFontName(const NSCommon::nullable_string& scheme,
                                        const NSCommon::nullable_string& name,
                                        const CThemeFontNames* theme) const;

    CFontManager* GetFontManager() const { return m_fontManager; }

private:
    CFontManager* m_fontManager = nullptr;
};

} // namespace NSEditorBinary
