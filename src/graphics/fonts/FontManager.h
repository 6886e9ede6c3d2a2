#pragma once
// The font object of every component that draws or measures text: bound to
// one CApplicationFonts, it loads one face at a time (by family and style
// through the face matcher, or by file and face index) at a size and
// resolution, lays out one string at a time in its glyph string, and answers
// measurements, underline geometry and outlines for it. Positions and
// measurements are device pixels at the resolution of the load.
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontFileCache.h"
#include "graphics/fonts/GlyphString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ISimpleGraphicsPath;
struct CFontRequest;

class CFontManager
{
public:
    // One reference, held by the creator.
    CFontManager() = default;
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;

    virtual int32_t AddRef() { return ++m_refCount; }
    // The last reference deletes the manager.
    virtual int32_t Release();

    // Style bit 0 asks for bold, bit 1 for italic; a face of the family that
    // lacks the style gets it synthetically. 1 when a face was loaded.
    int32_t LoadFontByName(const std::wstring& familyName, double size, int32_t style, double dpiX,
                           double dpiY);
    // 1 when the face was loaded; a failure leaves no current face.
    int32_t LoadFontFromFile(const std::wstring& path, int32_t faceIndex, double size, double dpiX,
                             double dpiY);

    // Lays the text out at (x, y) with glyph bitmaps; 1 whenever a face is
    // loaded, even if the layout failed.
    int32_t LoadString(const std::wstring& text, float x, float y);
    // The same without bitmaps.
    int32_t LoadStringMetrics(const std::wstring& text, float x, float y);

    // Origin and end point with the glyph boxes' vertical extent; all 0 for
    // a string without glyphs.
    void MeasureString(float& left, float& right, float& top, float& bottom) const;
    // The union of the glyph boxes; left and top 65535, right and bottom
    // -65535 for a string without glyphs.
    void MeasureStringGlyphs(float& left, float& right, float& top, float& bottom) const;
    // The underline of the laid-out string; 0 with all outputs 0 without a
    // face or a laid-out string.
    int32_t GetUnderline(float& x1, float& y1, float& x2, float& y2, float& thickness) const;
    // The outlines of the laid-out glyphs in millimetres, y down; 0 without a
    // face or glyphs.
    int32_t GetStringPath(ISimpleGraphicsPath* path);

    // The catalogue's best entry (null without a collection); with normalize
    // the request is completed from the dictionary first.
    const CFontCatalogEntry* GetFontInfoByParams(CFontRequest& request, bool normalize) const;
    std::vector<const CFontCatalogEntry*> GetFacesByName(const std::wstring& familyName) const;

    void SetCharSpacing(double spacing);
    // Nonzero: codes of later strings are glyph indices.
    void SetStringGID(int32_t mode);

    void SetApplicationFonts(CApplicationFonts* fonts);
    CApplicationFonts* GetApplicationFonts() const { return m_fonts; }
    // A cache of this manager's own, used instead of the collection's.
    void UsePrivateCache(std::size_t maxFaces = CFontFileCache::kDefaultMaxFaces);

    CFontFace* GetFace() const { return m_face.get(); }
    CGlyphString& GetGlyphString() { return m_string; }
    const CGlyphString& GetGlyphString() const { return m_string; }
    const std::wstring& GetFamilyName() const { return m_familyName; }
    int32_t GetLoadFlags() const { return m_loadFlags; }
    int32_t GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(int32_t mode) { m_renderMode = mode; }

protected:
    virtual ~CFontManager() = default;

private:
    int32_t Lay(const std::wstring& text, float x, float y, bool withBitmaps);

    int32_t m_refCount = 1;
    // Shared with the cache: a face dropped from a full cache stays valid
    // while this manager uses it.
    std::shared_ptr<CFontFace> m_face;
    CGlyphString m_string;
    std::wstring m_familyName;
    double m_charSpacing = 0;
    int32_t m_glyphIndexMode = 0;
    int32_t m_loadFlags = kFontLoadFlags;
    int32_t m_renderMode = 0;
    CApplicationFonts* m_fonts = nullptr;
    std::unique_ptr<CFontFileCache> m_privateCache;
};

// Releases a manager's reference instead of deleting it.
struct CFontManagerReleaser
{
    void operator()(CFontManager* manager) const
    {
        if (manager)
            manager->Release();
    }
};
using CFontManagerRef = std::unique_ptr<CFontManager, CFontManagerReleaser>;
