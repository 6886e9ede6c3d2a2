#pragma once
// One face of one font file, opened with FreeType from the file's in-memory
// stream at one size: finds glyphs through the charmaps, loads and renders
// them into a per-face glyph cache, and places the glyphs of a CGlyphString
// under the text matrix (synthetic italic) and the caller's font matrix.
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontPath.h"
#include "graphics/fonts/GlyphString.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// One FreeType library instance, kept alive by every face opened with it.
class CFreeTypeLibrary
{
public:
    // Null when FreeType cannot start.
    static std::shared_ptr<CFreeTypeLibrary> Create();
    ~CFreeTypeLibrary();
    CFreeTypeLibrary(const CFreeTypeLibrary&) = delete;
    CFreeTypeLibrary& operator=(const CFreeTypeLibrary&) = delete;
    FT_Library Get() const { return m_library; }

private:
    explicit CFreeTypeLibrary(FT_Library library) : m_library(library) {}
    FT_Library m_library;
};

// FreeType load flags: no bitmap strikes, linear design advances, no
// auto-hinter; the second set adds no hinting.
constexpr int32_t kFontLoadFlags = 0xA008;
constexpr int32_t kFontLoadFlagsNoHinting = 0xA00A;
// The horizontal shear of synthetic italic (sin 18 degrees).
constexpr double kSyntheticItalicShear = 0.3090169943749;

struct TGlyphCacheEntry
{
    int32_t code = 0;
    int32_t faceNumber = 0;
    int32_t charmap = -1;
    uint32_t glyphIndex = 0;
    float advance = 0;                            // pixels
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0; // grid-fitted control box, whole pixels, y up
    float metrics[8] = {};
    bool bitmapPresent = false;
    int32_t bitmapLeft = 0, bitmapTop = 0, bitmapRowLength = 0, bitmapRows = 0;
    int32_t antiAliased = 0;
    std::unique_ptr<uint8_t[]> bitmap; // null when the glyph has no pixels
};

class CFontFace
{
public:
    // Null when FreeType cannot open or size the face. The face keeps the
    // library and a reference to the stream for as long as it lives.
    static std::unique_ptr<CFontFace> Open(std::shared_ptr<CFreeTypeLibrary> library, CFontStream* stream,
                                           int32_t faceIndex);
    ~CFontFace();
    CFontFace(const CFontFace&) = delete;
    CFontFace& operator=(const CFontFace&) = delete;

    void SetSizeAndDpi(double size, uint32_t dpiX, uint32_t dpiY);
    void SetItalic(bool on);
    // Synthetic bold; a change clears the glyph cache.
    void SetBold(bool on);
    void SetTextMatrix(double a, double b, double c, double d, double e, double f);
    void ResetTextMatrix();
    void SetFontMatrix(double m11, double m12, double m21, double m22, double dx, double dy);
    void ResetFontMatrix();
    void CheckFontMatrix();
    // Codes of later strings are glyph indices while on; a change clears the
    // glyph cache, whose entries are keyed by code.
    void SetGlyphIndexMode(int32_t mode);
    void SetCharSpacing(double spacing) { m_charSpacing = spacing; }
    // The flags and render mode of the manager that last loaded the face.
    void SetLoadFlags(int32_t loadFlags, int32_t renderMode);

    int32_t LayoutString(CGlyphString& string);
    int32_t LayoutStringMetrics(CGlyphString& string);
    int32_t LayoutChar(CGlyphString& string);

    uint32_t GetGlyphIndex(int32_t code);
    // Null when the code has no glyph or the glyph has no outline.
    std::unique_ptr<CGlyphOutline> GetGlyphOutline(int32_t code);
    void ClearCache();

    FT_Face GetFreeTypeFace() const { return m_face; }
    double GetSize() const { return m_size; }
    uint32_t GetDpiX() const { return m_dpiX; }
    uint32_t GetDpiY() const { return m_dpiY; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    int32_t GetUnitsPerEm() const { return m_unitsPerEm; }
    int32_t GetDescender() const { return m_descender; }
    int32_t GetLineHeight() const { return m_lineHeight; }
    int32_t GetDefaultChar() const { return m_defaultChar; }
    int32_t GetSymbolCharmap() const { return m_symbolCharmap; }
    int32_t GetGlyphIndexMode() const { return m_glyphIndexMode; }
    double GetCharSpacing() const { return m_charSpacing; }
    int32_t GetHinting() const { return m_hinting; }
    std::size_t GetCachedGlyphCount() const { return m_cache.size(); }
    // Glyphs rendered since the face was opened (a cache miss with bitmap).
    uint64_t GetRenderCount() const { return m_renderCount; }
    double GetTextMatrixXy() const { return m_textXy; }

    // More cached glyphs than this empty the cache before the next layout, so
    // a text of many distinct characters cannot grow a face without end.
    static constexpr std::size_t kMaxCachedGlyphs = 65536;
    // A glyph whose bitmap would be larger is not rendered: the layout fails.
    static constexpr uint64_t kMaxGlyphBitmapBytes = 64u << 20;

private:
    CFontFace() = default;

    struct GlyphFound
    {
        uint32_t glyph = 0;
        int32_t charmap = -1;
    };
    GlyphFound FindGlyphInCharmaps(int32_t code);
    void DetectSymbolCharmap();
    void UpdateMatrix();
    void ApplyTextTransform();
    void ApplyProductTransform();
    bool UsesFontMatrix() const { return m_fontMatrixFlag != 0; }
    void SelectCharmap(int32_t charmap);
    // The cache entry of the code, made (and rendered when withBitmap) when
    // missing; null when the glyph cannot be found, loaded or rendered. Sets
    // uncacheable for codes outside Unicode, which are never placed.
    const TGlyphCacheEntry* CacheGlyph(int32_t code, bool withBitmap, bool& uncacheable);
    void Place(CGlyphString& string, TGlyph& glyph, const TGlyphCacheEntry& entry, double pen, bool withBox);
    int32_t Layout(CGlyphString& string, bool withBitmap);

    std::shared_ptr<CFreeTypeLibrary> m_library;
    CFontStreamRef m_stream;
    FT_Face m_face = nullptr;
    int32_t m_faceIndex = 0;

    double m_textXx = 1, m_textYx = 0, m_textXy = 0, m_textYy = 1;
    double m_textDx = 0, m_textDy = 0;
    double m_fontMatrix[6] = {1, 0, 0, 1, 0, 0};
    int32_t m_fontMatrixFlag = 0;
    bool m_antiAliasing = true;
    double m_size = 0;
    uint32_t m_dpiX = 0;
    uint32_t m_dpiY = 0;
    bool m_italic = false;
    bool m_bold = false;
    double m_charSpacing = 0;
    double m_pixelsPerEm = 0;
    int32_t m_defaultChar = -1;
    int32_t m_symbolCharmap = -1;
    int32_t m_glyphIndexMode = 0;
    int32_t m_descender = 0;
    int32_t m_lineHeight = 0;
    int32_t m_unitsPerEm = 0;
    int32_t m_loadFlags = kFontLoadFlags;
    int32_t m_renderMode = 0;
    int32_t m_hinting = 1;
    uint64_t m_renderCount = 0;

    std::vector<TGlyphCacheEntry> m_cache;
    // Code point to cache entry: sparse, so a face costs what it caches.
    std::unordered_map<int32_t, uint32_t> m_codeIndex;
};
