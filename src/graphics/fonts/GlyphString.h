#pragma once
// One string of positioned glyphs: what a font face lays out and what the
// font manager measures. Positions are device pixels, y down.
#include <cstdint>
#include <string>
#include <vector>

struct TGlyph
{
    int32_t code = 0; // a code point, or a glyph index in glyph-index mode
    float x = 0;      // position relative to the origin, after the string matrix
    float y = 0;
    // From the cache entry's control box: left = xMin, top = yMax,
    // right = xMax, bottom = yMin (whole pixels, y up).
    float boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;
    // Width, height, horizontal bearing x and y, horizontal advance, vertical
    // bearing x and y, vertical advance; whole pixels.
    float metrics[8] = {};
    int32_t faceNumber = 0;
    bool bitmapPresent = false;
    int32_t bitmapLeft = 0, bitmapTop = 0, bitmapRowLength = 0, bitmapRows = 0;
    int32_t antiAliased = 0;
    // Borrowed from the face's glyph cache: valid until that cache is
    // cleared (a new size, style or matrix), so read it right after layout.
    const uint8_t* bitmap = nullptr;
};

class CGlyphString
{
public:
    // One glyph per code point of the UTF-16 text; a surrogate pair is joined,
    // a final lone surrogate stays as it is.
    void SetString(const std::wstring& text, float x, float y);
    // The codes as they are (glyph indices in glyph-index mode).
    void SetStringGID(const int32_t* codes, std::size_t count, float x, float y);
    void SetChar(int32_t code, float x, float y);

    // Clamped to the last glyph; null when there is none.
    TGlyph* GetAt(int32_t index);
    const TGlyph* GetAt(int32_t index) const;
    std::size_t GetCount() const { return m_glyphs.size(); }
    std::vector<TGlyph>& Glyphs() { return m_glyphs; }
    const std::vector<TGlyph>& Glyphs() const { return m_glyphs; }

    // Origin and end point, y down; left, top, right, bottom.
    void GetBBox(float& left, float& top, float& right, float& bottom) const;
    // True when any of the six matrix values differs from the identity.
    bool HasMatrix() const;
    // The string matrix applied to a vector (no translation).
    void MapLinear(double x, double y, double& outX, double& outY) const;

    float m_baseX = 0, m_baseY = 0;
    float m_originX = 0, m_originY = 0;
    float m_endX = 0, m_endY = 0;
    double m_m11 = 1, m_m12 = 0, m_m21 = 0, m_m22 = 1, m_dx = 0, m_dy = 0;
    double m_inverseDeterminant = 1;
    int32_t m_current = -1;

private:
    void Start(std::size_t count, float x, float y);

    std::vector<TGlyph> m_glyphs;
};
