#include "graphics/fonts/FontManager.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "graphics/fonts/FontMatch.h"
#include "graphics/renderer/IRenderer.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t DpiToUnsigned(double dpi)
{
    return dpi > 0 ? static_cast<uint32_t>(std::min(dpi, 4294967295.0)) : 0;
}

} // namespace

int32_t CFontManager::Release()
{
    const int32_t count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

void CFontManager::SetApplicationFonts(CApplicationFonts* fonts)
{
    m_fonts = fonts;
    if (m_privateCache)
        m_privateCache->SetApplicationFonts(fonts);
}

void CFontManager::UsePrivateCache(std::size_t maxFaces)
{
    m_privateCache = std::make_unique<CFontFileCache>(m_fonts, maxFaces);
}

int32_t CFontManager::LoadFontByName(const std::wstring& familyName, double size, int32_t style, double dpiX,
                                     double dpiY)
{
    if (!m_fonts)
        return 0;
    CFontRequest request;
    request.name = familyName;
    request.bold = (style & 1) ? 1 : 0;
    request.italic = (style & 2) ? 1 : 0;
    const CFontCatalogEntry* entry = m_fonts->GetList()->GetByParams(request, true);
    if (!entry)
        return 0;
    // The entry belongs to the catalogue; its fields are copied before the
    // load reads files.
    const std::wstring path = entry->path;
    const bool syntheticBold = (style & 1) && !entry->bold;
    const bool syntheticItalic = (style & 2) && !entry->italic;
    const int32_t loaded = LoadFontFromFile(path, entry->faceIndex, size, dpiX, dpiY);
    if (loaded == 1) {
        m_face->SetBold(syntheticBold);
        m_face->SetItalic(syntheticItalic);
    }
    return loaded;
}

int32_t CFontManager::LoadFontFromFile(const std::wstring& path, int32_t faceIndex, double size, double dpiX,
                                       double dpiY)
{
    if (!m_fonts)
        return 0;
    CFontFileCache* cache = m_privateCache ? m_privateCache.get() : m_fonts->GetFontFileCache();
    m_face = cache ? cache->GetFace(path, faceIndex, size) : nullptr;
    if (!m_face)
        return 0;
    m_face->SetLoadFlags(m_loadFlags, m_renderMode);
    m_face->SetSizeAndDpi(size, DpiToUnsigned(dpiX), DpiToUnsigned(dpiY));
    m_face->SetCharSpacing(m_charSpacing);
    m_face->SetGlyphIndexMode(m_glyphIndexMode);
    m_familyName.clear();
    if (const char* family = m_face->GetFreeTypeFace()->family_name)
        m_familyName = NSCommon::Utf8ToWide(family);
    return 1;
}

int32_t CFontManager::LoadString(const std::wstring& text, float x, float y)
{
    return Lay(text, x, y, true);
}

int32_t CFontManager::LoadStringMetrics(const std::wstring& text, float x, float y)
{
    return Lay(text, x, y, false);
}

int32_t CFontManager::Lay(const std::wstring& text, float x, float y, bool withBitmaps)
{
    if (!m_face)
        return 0;
    m_string.SetString(text, x, y);
    if (withBitmaps)
        m_face->LayoutString(m_string);
    else
        m_face->LayoutStringMetrics(m_string);
    return 1;
}

void CFontManager::MeasureString(float& left, float& right, float& top, float& bottom) const
{
    left = right = top = bottom = 0;
    if (m_string.GetCount() == 0)
        return;
    m_string.GetBBox(left, top, right, bottom);
}

void CFontManager::MeasureStringGlyphs(float& left, float& right, float& top, float& bottom) const
{
    double l = 65535, t = 65535, r = -65535, b = -65535;
    const bool matrix = m_string.HasMatrix();
    for (const auto& glyph : m_string.Glyphs()) {
        double xs[4] = {glyph.boxLeft, glyph.boxRight, glyph.boxLeft, glyph.boxRight};
        double ys[4] = {-glyph.boxTop, -glyph.boxTop, -glyph.boxBottom, -glyph.boxBottom};
        if (matrix)
            for (int i = 0; i < 4; ++i)
                m_string.MapLinear(xs[i], ys[i], xs[i], ys[i]);
        const double dx = static_cast<double>(glyph.x) + m_string.m_originX;
        const double dy = static_cast<double>(glyph.y) + m_string.m_originY;
        l = std::min(l, *std::min_element(xs, xs + 4) + dx);
        r = std::max(r, *std::max_element(xs, xs + 4) + dx);
        t = std::min(t, *std::min_element(ys, ys + 4) + dy);
        b = std::max(b, *std::max_element(ys, ys + 4) + dy);
    }
    left = static_cast<float>(l);
    right = static_cast<float>(r);
    top = static_cast<float>(t);
    bottom = static_cast<float>(b);
}

int32_t CFontManager::GetUnderline(float& x1, float& y1, float& x2, float& y2, float& thickness) const
{
    x1 = y1 = x2 = y2 = thickness = 0;
    if (!m_face || m_string.GetCount() == 0)
        return 0;
    const FT_Face face = m_face->GetFreeTypeFace();
    const double v = m_face->GetSize() / 1000.0 * m_face->GetDpiY() / 72.0;
    const double p = face->underline_position * v;
    const double t = face->underline_thickness * v;
    const CGlyphString& s = m_string;
    auto map = [&s](double x, double y, float& outX, float& outY) {
        outX = static_cast<float>(x * s.m_m11 + y * s.m_m21 + s.m_dx);
        outY = static_cast<float>(x * s.m_m12 + y * s.m_m22 + s.m_dy);
    };
    map(s.m_originX, s.m_originY - p, x1, y1);
    map(s.m_endX, s.m_endY - p, x2, y2);
    thickness = static_cast<float>(t);
    return 1;
}

int32_t CFontManager::GetStringPath(ISimpleGraphicsPath* path)
{
    if (!path || !m_face || m_string.GetCount() == 0)
        return 0;
    const double dpiX = m_face->GetDpiX();
    const double dpiY = m_face->GetDpiY();
    const double mmX = dpiX > 0 ? 25.4 / dpiX : 0;
    const double mmY = dpiY > 0 ? 25.4 / dpiY : 0;
    CGlyphOutline whole;
    for (const auto& glyph : m_string.Glyphs()) {
        std::unique_ptr<CGlyphOutline> outline = m_face->GetGlyphOutline(glyph.code);
        if (!outline)
            continue;
        outline->NegateY();
        outline->Scale(dpiX, dpiY);
        // The glyph's pen offsets are pixels, converted like the outline.
        outline->Offset(glyph.x * mmX + m_string.m_originX, glyph.y * mmY + m_string.m_originY + mmY);
        whole.Append(*outline);
    }
    whole.SendTo(*path);
    return 1;
}

const CFontCatalogEntry* CFontManager::GetFontInfoByParams(CFontRequest& request, bool normalize) const
{
    return m_fonts ? m_fonts->GetList()->GetByParams(request, normalize) : nullptr;
}

std::vector<const CFontCatalogEntry*> CFontManager::GetFacesByName(const std::wstring& familyName) const
{
    return m_fonts ? m_fonts->GetList()->GetAllByName(familyName) : std::vector<const CFontCatalogEntry*>();
}

void CFontManager::SetCharSpacing(double spacing)
{
    m_charSpacing = spacing;
    if (m_face)
        m_face->SetCharSpacing(spacing);
}

void CFontManager::SetStringGID(int32_t mode)
{
    m_glyphIndexMode = mode;
    if (m_face)
        m_face->SetGlyphIndexMode(mode);
}
