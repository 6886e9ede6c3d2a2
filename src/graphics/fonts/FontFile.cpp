#include "graphics/fonts/FontFile.h"

#include "common/NumberText.h"

#include FT_LCD_FILTER_H
#include FT_OUTLINE_H
#include FT_PARAMETER_TAGS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The largest size a face takes, in points: beyond it FreeType refuses the
// pixel size anyway, and the bitmaps would only waste memory.
constexpr double kMaxFontSize = 16384;

FT_Fixed ToFixed(double value)
{
    return static_cast<FT_Fixed>(NSCommon::ClampToInt32(value * 65536.0));
}

// 26.6 to whole pixels, rounded down.
float WholePixels(FT_Pos value)
{
    return static_cast<float>(std::floor(static_cast<double>(value) / 64.0));
}

struct OutlineBuilder
{
    CGlyphOutline outline;
    double x = 0;
    double y = 0;
};

int OutlineMoveTo(const FT_Vector* to, void* user)
{
    auto* b = static_cast<OutlineBuilder*>(user);
    b->x = to->x / 64.0;
    b->y = to->y / 64.0;
    b->outline.MoveTo(b->x, b->y);
    return 0;
}

int OutlineLineTo(const FT_Vector* to, void* user)
{
    auto* b = static_cast<OutlineBuilder*>(user);
    b->x = to->x / 64.0;
    b->y = to->y / 64.0;
    b->outline.LineTo(b->x, b->y);
    return 0;
}

int OutlineConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto* b = static_cast<OutlineBuilder*>(user);
    const double cx = control->x / 64.0;
    const double cy = control->y / 64.0;
    const double px = to->x / 64.0;
    const double py = to->y / 64.0;
    b->outline.CurveTo((b->x + 2 * cx) / 3, (b->y + 2 * cy) / 3, (2 * cx + px) / 3, (2 * cy + py) / 3, px,
                       py);
    b->x = px;
    b->y = py;
    return 0;
}

int OutlineCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
{
    auto* b = static_cast<OutlineBuilder*>(user);
    b->x = to->x / 64.0;
    b->y = to->y / 64.0;
    b->outline.CurveTo(control1->x / 64.0, control1->y / 64.0, control2->x / 64.0, control2->y / 64.0, b->x,
                       b->y);
    return 0;
}

// Bytes of one source row of a FreeType bitmap, never more than its pitch.
uint32_t SourceRowBytes(const FT_Bitmap& bitmap)
{
    const uint32_t pitch = static_cast<uint32_t>(std::abs(bitmap.pitch));
    uint32_t bytes = bitmap.width;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        bytes = (bitmap.width + 7) / 8;
    else if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA)
        bytes = bitmap.width * 4;
    return std::min(bytes, pitch);
}

} // namespace

std::shared_ptr<CFreeTypeLibrary> CFreeTypeLibrary::Create()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return nullptr;
    // Only LCD rendering reads it; kept so such render modes look as designed.
    FT_Library_SetLcdFilter(library, FT_LCD_FILTER_DEFAULT);
    return std::shared_ptr<CFreeTypeLibrary>(new CFreeTypeLibrary(library));
}

CFreeTypeLibrary::~CFreeTypeLibrary()
{
    FT_Done_FreeType(m_library);
}

std::unique_ptr<CFontFace> CFontFace::Open(std::shared_ptr<CFreeTypeLibrary> library, CFontStream* stream,
                                           int32_t faceIndex)
{
    // The high half of a face index selects a variation instance; only plain
    // faces are opened.
    if (!library || !stream || !stream->GetData() || stream->GetSize() == 0 || faceIndex < 0 ||
        faceIndex > 0xFFFF)
        return nullptr;
    FT_Parameter parameters[4] = {{FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_FAMILY, nullptr},
                                  {FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_SUBFAMILY, nullptr},
                                  {FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_FAMILY, nullptr},
                                  {FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_SUBFAMILY, nullptr}};
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY | FT_OPEN_PARAMS;
    args.memory_base = stream->GetData();
    args.memory_size = static_cast<FT_Long>(stream->GetSize());
    args.num_params = 4;
    args.params = parameters;
    FT_Face face = nullptr;
    if (FT_Open_Face(library->Get(), &args, faceIndex, &face) != 0)
        return nullptr;

    std::unique_ptr<CFontFace> result(new CFontFace());
    result->m_library = std::move(library);
    result->m_face = face;
    stream->AddRef();
    result->m_stream.reset(stream);
    result->m_faceIndex = faceIndex;
    result->m_unitsPerEm = face->units_per_EM;
    result->m_descender = face->descender;
    result->m_lineHeight = face->height;
    result->DetectSymbolCharmap();
    if (FT_Set_Char_Size(face, 0, 0, 0, 0) != 0)
        return nullptr;
    result->ResetFontMatrix();
    result->ResetTextMatrix();
    return result;
}

CFontFace::~CFontFace()
{
    ClearCache();
    if (m_face)
        FT_Done_Face(m_face);
}

void CFontFace::DetectSymbolCharmap()
{
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    if (!os2)
        return;
    m_defaultChar = os2->usDefaultChar;
    const bool symbolRanges =
        (os2->ulCodePageRange1 & 0x80000000u) || (os2->ulCodePageRange1 == 0 && os2->ulCodePageRange2 == 0);
    if (os2->version == 0xFFFF || !symbolRanges)
        return;
    for (FT_Int i = 0; i < m_face->num_charmaps; ++i) {
        if (m_face->charmaps[i]->platform_id == 3 && m_face->charmaps[i]->encoding_id == 0) {
            m_symbolCharmap = i;
            return;
        }
    }
}

void CFontFace::SetSizeAndDpi(double size, uint32_t dpiX, uint32_t dpiY)
{
    if (!(size > 0))
        size = 0;
    size = std::min(size, kMaxFontSize);
    const double ratio = m_size != 0 ? size / m_size : (size == 0 ? 1.0 : 0.0);
    const bool sameSize = ratio >= 0.999 && ratio <= 1.001;
    if (sameSize && dpiX == m_dpiX && dpiY == m_dpiY)
        return;
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    if (!sameSize) {
        m_size = size;
        UpdateMatrix();
    }
    m_pixelsPerEm = dpiX / 72.0 * m_size;
    FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(m_size * 64), dpiX, dpiY);
    ClearCache();
}

void CFontFace::SetItalic(bool on)
{
    if (on == m_italic)
        return;
    ClearCache();
    m_italic = on;
    ResetTextMatrix();
}

void CFontFace::SetBold(bool on)
{
    if (on == m_bold)
        return;
    ClearCache();
    m_bold = on;
}

void CFontFace::SetGlyphIndexMode(int32_t mode)
{
    if ((mode != 0) == (m_glyphIndexMode != 0)) {
        m_glyphIndexMode = mode;
        return;
    }
    ClearCache();
    m_glyphIndexMode = mode;
}

void CFontFace::SetLoadFlags(int32_t loadFlags, int32_t renderMode)
{
    m_loadFlags = loadFlags;
    m_renderMode = renderMode >= 0 && renderMode < FT_RENDER_MODE_MAX ? renderMode : 0;
}

void CFontFace::ResetTextMatrix()
{
    m_textXx = 1;
    m_textYx = 0;
    m_textXy = m_italic ? kSyntheticItalicShear : 0;
    m_textYy = 1;
    m_textDx = 0;
    m_textDy = 0;
    UpdateMatrix();
}

void CFontFace::SetTextMatrix(double a, double b, double c, double d, double e, double f)
{
    m_textXx = a;
    m_textYx = b;
    m_textXy = m_italic ? c + a * kSyntheticItalicShear : c;
    m_textYy = m_italic ? d + b * kSyntheticItalicShear : d;
    m_textDx = e;
    m_textDy = f;
    ClearCache();
    ApplyTextTransform();
}

void CFontFace::SetFontMatrix(double m11, double m12, double m21, double m22, double dx, double dy)
{
    const double stored[6] = {m11, -m12, -m21, m22, dx, dy};
    const bool linearSame = std::equal(stored, stored + 4, m_fontMatrix);
    const bool translationSame = stored[4] == m_fontMatrix[4] && stored[5] == m_fontMatrix[5];
    if (linearSame && translationSame)
        return;
    if (!linearSame)
        ClearCache();
    std::memcpy(m_fontMatrix, stored, sizeof m_fontMatrix);
    CheckFontMatrix();
}

void CFontFace::ResetFontMatrix()
{
    SetFontMatrix(1, 0, 0, 1, 0, 0);
    CheckFontMatrix();
}

void CFontFace::CheckFontMatrix()
{
    const double* m = m_fontMatrix;
    m_fontMatrixFlag = (m[0] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 1) ? 0 : 1;
    if (m_fontMatrixFlag == 0)
        ApplyTextTransform();
}

void CFontFace::UpdateMatrix()
{
    if (m_unitsPerEm == 0) {
        m_unitsPerEm = 2048;
        if (m_face)
            m_face->units_per_EM = 2048;
    }
    ApplyTextTransform();
}

void CFontFace::ApplyTextTransform()
{
    if (!m_face)
        return;
    FT_Matrix matrix{ToFixed(m_textXx), ToFixed(m_textXy), ToFixed(m_textYx), ToFixed(m_textYy)};
    FT_Set_Transform(m_face, &matrix, nullptr);
}

void CFontFace::ApplyProductTransform()
{
    const double* m = m_fontMatrix;
    const double xx = m_textXx * m[0] + m_textYx * m[2];
    const double yx = m_textXx * m[1] + m_textYx * m[3];
    const double xy = m_textXy * m[0] + m_textYy * m[2];
    const double yy = m_textXy * m[1] + m_textYy * m[3];
    FT_Matrix matrix{ToFixed(xx), ToFixed(xy), ToFixed(yx), ToFixed(yy)};
    FT_Set_Transform(m_face, &matrix, nullptr);
}

void CFontFace::SelectCharmap(int32_t charmap)
{
    if (!m_face || m_face->num_charmaps == 0 || charmap < 0 || charmap >= m_face->num_charmaps)
        return;
    if (m_face->charmap != m_face->charmaps[charmap])
        FT_Set_Charmap(m_face, m_face->charmaps[charmap]);
}

CFontFace::GlyphFound CFontFace::FindGlyphInCharmaps(int32_t code)
{
    if (!m_face)
        return {};
    if (m_glyphIndexMode || m_face->num_charmaps == 0)
        return {static_cast<uint32_t>(code), -1};
    GlyphFound found;
    for (FT_Int i = 0; i < m_face->num_charmaps; ++i) {
        const FT_CharMap charmap = m_face->charmaps[i];
        if (FT_Set_Charmap(m_face, charmap) != 0)
            continue;
        const FT_Encoding encoding = charmap->encoding;
        if (encoding != FT_ENCODING_UNICODE && encoding != FT_ENCODING_MS_SYMBOL &&
            encoding != FT_ENCODING_APPLE_ROMAN && encoding != FT_ENCODING_NONE)
            continue;
        const FT_UInt glyph = FT_Get_Char_Index(m_face, static_cast<uint32_t>(code));
        if (glyph == 0)
            continue;
        if (encoding == FT_ENCODING_UNICODE)
            return {glyph, i};
        found = {glyph, i};
    }
    return found;
}

uint32_t CFontFace::GetGlyphIndex(int32_t code)
{
    if (m_glyphIndexMode)
        return static_cast<uint32_t>(code);
    const auto cached = m_codeIndex.find(code);
    if (cached != m_codeIndex.end()) {
        const TGlyphCacheEntry& entry = m_cache[cached->second];
        SelectCharmap(entry.charmap);
        return entry.glyphIndex;
    }
    return FindGlyphInCharmaps(code).glyph;
}

void CFontFace::ClearCache()
{
    m_cache.clear();
    m_codeIndex.clear();
}

const TGlyphCacheEntry* CFontFace::CacheGlyph(int32_t code, bool withBitmap, bool& uncacheable)
{
    const uint32_t unsignedCode = static_cast<uint32_t>(code);
    uncacheable = unsignedCode > 0x10FFFF;
    if (uncacheable)
        return nullptr;
    const auto cached = m_codeIndex.find(code);
    if (cached != m_codeIndex.end() && (!withBitmap || m_cache[cached->second].bitmapPresent))
        return &m_cache[cached->second];

    GlyphFound found = FindGlyphInCharmaps(code);
    if (found.glyph == 0 && !m_glyphIndexMode && m_symbolCharmap >= 0 && unsignedCode < 0xF000)
        found = FindGlyphInCharmaps(code + 0xF000);
    if (found.glyph == 0) {
        if (m_defaultChar < 0)
            return nullptr;
        found = m_defaultChar == 0 ? GlyphFound{} : FindGlyphInCharmaps(m_defaultChar);
    }

    if (UsesFontMatrix())
        ApplyProductTransform();
    FT_Error error =
        FT_Load_Glyph(m_face, found.glyph, m_hinting ? m_loadFlags : m_loadFlags | FT_LOAD_NO_HINTING);
    if (error != 0) {
        if (m_hinting != 1 || (error >= 0x10 && error <= 0x28))
            return nullptr;
        if (FT_Load_Glyph(m_face, found.glyph, m_loadFlags | FT_LOAD_NO_HINTING) != 0)
            return nullptr;
        m_hinting = 0;
    }

    FT_GlyphSlot slot = m_face->glyph;
    TGlyphCacheEntry entry;
    entry.code = code;
    entry.charmap = found.charmap;
    entry.glyphIndex = found.glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        entry.xMin = WholePixels(box.xMin);
        entry.yMin = WholePixels(box.yMin);
        entry.xMax = static_cast<float>(std::ceil(static_cast<double>(box.xMax) / 64.0));
        entry.yMax = static_cast<float>(std::ceil(static_cast<double>(box.yMax) / 64.0));
    }
    entry.advance =
        m_unitsPerEm > 0
            ? static_cast<float>(static_cast<double>(slot->linearHoriAdvance) * m_pixelsPerEm / m_unitsPerEm)
            : 0.0f;
    const FT_Glyph_Metrics& m = slot->metrics;
    const FT_Pos metrics[8] = {m.width,       m.height,       m.horiBearingX, m.horiBearingY,
                               m.horiAdvance, m.vertBearingX, m.vertBearingY, m.vertAdvance};
    for (int i = 0; i < 8; ++i)
        entry.metrics[i] = WholePixels(metrics[i]);

    if (withBitmap) {
        const double pixels =
            static_cast<double>(entry.xMax - entry.xMin + 1) * (entry.yMax - entry.yMin + 1);
        if (pixels > static_cast<double>(kMaxGlyphBitmapBytes))
            return nullptr;
        if (FT_Render_Glyph(slot, static_cast<FT_Render_Mode>(m_renderMode)) != 0)
            return nullptr;
        const FT_Bitmap& source = slot->bitmap;
        const uint32_t sourceRow = SourceRowBytes(source);
        const uint32_t rowLength = sourceRow + (m_bold ? 1 : 0);
        const bool grey = source.pixel_mode == FT_PIXEL_MODE_GRAY;
        entry.bitmapPresent = true;
        entry.bitmapLeft = slot->bitmap_left;
        entry.bitmapTop = slot->bitmap_top;
        entry.bitmapRowLength = static_cast<int32_t>(rowLength);
        entry.bitmapRows = static_cast<int32_t>(source.rows);
        entry.antiAliased = grey ? 1 : 0;
        const uint64_t bytes = static_cast<uint64_t>(rowLength) * source.rows;
        if (bytes > 0 && source.buffer) {
            entry.bitmap.reset(new uint8_t[bytes]());
            const uint32_t pitch = static_cast<uint32_t>(std::abs(source.pitch));
            for (uint32_t row = 0; row < source.rows; ++row) {
                const uint8_t* in =
                    source.buffer +
                    static_cast<std::size_t>(source.pitch >= 0 ? row : source.rows - 1 - row) * pitch;
                uint8_t* out = entry.bitmap.get() + static_cast<std::size_t>(row) * rowLength;
                if (m_bold && grey && sourceRow > 0) {
                    out[0] = in[0];
                    for (uint32_t j = 1; j < sourceRow; ++j)
                        out[j] = static_cast<uint8_t>(std::min(255, in[j] + in[j - 1]));
                    out[sourceRow] = in[sourceRow - 1];
                } else {
                    std::memcpy(out, in, sourceRow);
                }
            }
        }
        ++m_renderCount;
    }

    if (cached != m_codeIndex.end()) {
        m_cache[cached->second] = std::move(entry);
        return &m_cache[cached->second];
    }
    m_codeIndex[code] = static_cast<uint32_t>(m_cache.size());
    m_cache.push_back(std::move(entry));
    return &m_cache.back();
}

void CFontFace::Place(CGlyphString& string, TGlyph& glyph, const TGlyphCacheEntry& entry, double pen,
                      bool withBox)
{
    SelectCharmap(entry.charmap);
    const double x0 = string.m_originX;
    const double y0 = string.m_originY;
    glyph.x = static_cast<float>((x0 + pen) * string.m_m11 + y0 * string.m_m21 + string.m_dx - x0);
    glyph.y = static_cast<float>((x0 + pen) * string.m_m12 + y0 * string.m_m22 + string.m_dy - y0);
    if (withBox) {
        glyph.boxLeft = entry.xMin;
        glyph.boxTop = entry.yMax;
        glyph.boxRight = entry.xMax;
        glyph.boxBottom = entry.yMin;
    }
    std::copy(entry.metrics, entry.metrics + 8, glyph.metrics);
    glyph.faceNumber = entry.faceNumber;
    glyph.bitmapPresent = entry.bitmapPresent;
    glyph.bitmapLeft = entry.bitmapLeft;
    glyph.bitmapTop = entry.bitmapTop;
    glyph.bitmapRowLength = entry.bitmapRowLength;
    glyph.bitmapRows = entry.bitmapRows;
    glyph.antiAliased = entry.antiAliased;
    glyph.bitmap = entry.bitmap.get();
}

int32_t CFontFace::Layout(CGlyphString& string, bool withBitmap)
{
    if (!m_face)
        return 0;
    if (m_cache.size() > kMaxCachedGlyphs)
        ClearCache();
    double pen = 0;
    for (auto& glyph : string.Glyphs()) {
        if (UsesFontMatrix())
            ApplyTextTransform();
        bool uncacheable = false;
        const TGlyphCacheEntry* entry = CacheGlyph(glyph.code, withBitmap, uncacheable);
        if (uncacheable)
            continue;
        if (!entry)
            return 0;
        Place(string, glyph, *entry, pen, true);
        pen += entry->advance * m_textXx + m_charSpacing + (m_bold ? 1 : 0);
    }
    if (string.GetCount() > 0) {
        string.m_endX = static_cast<float>(string.m_originX + pen);
        string.m_endY = string.m_originY;
    }
    return 1;
}

int32_t CFontFace::LayoutString(CGlyphString& string)
{
    return Layout(string, true);
}

int32_t CFontFace::LayoutStringMetrics(CGlyphString& string)
{
    return Layout(string, false);
}

int32_t CFontFace::LayoutChar(CGlyphString& string)
{
    TGlyph* glyph = string.GetAt(0);
    if (!m_face || !glyph)
        return 0;
    if (m_cache.size() > kMaxCachedGlyphs)
        ClearCache();
    if (UsesFontMatrix())
        ApplyTextTransform();
    bool uncacheable = false;
    const TGlyphCacheEntry* entry = CacheGlyph(glyph->code, true, uncacheable);
    double advance = 0;
    if (!uncacheable) {
        if (!entry)
            return 0;
        Place(string, *glyph, *entry, 0, false);
        advance = entry->advance * m_textXx + m_charSpacing + (m_bold ? m_dpiX / 72.0 : 0.0);
    }
    string.m_endX = static_cast<float>(string.m_originX + advance);
    string.m_endY = string.m_originY;
    return 1;
}

std::unique_ptr<CGlyphOutline> CFontFace::GetGlyphOutline(int32_t code)
{
    if (!m_face)
        return nullptr;
    const uint32_t glyph = GetGlyphIndex(code);
    if (glyph == 0)
        return nullptr;
    if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_BITMAP) != 0 ||
        m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    FT_Outline_Funcs functions{};
    functions.move_to = OutlineMoveTo;
    functions.line_to = OutlineLineTo;
    functions.conic_to = OutlineConicTo;
    functions.cubic_to = OutlineCubicTo;
    OutlineBuilder builder;
    if (FT_Outline_Decompose(&m_face->glyph->outline, &functions, &builder) != 0)
        return nullptr;
    builder.outline.Close();
    if (builder.outline.IsEmpty())
        return nullptr;
    return std::make_unique<CGlyphOutline>(std::move(builder.outline));
}
