#include "graphics/fonts/GlyphString.h"

#include <algorithm>

void CGlyphString::Start(std::size_t count, float x, float y)
{
    m_originX = m_baseX + x;
    m_originY = m_baseY + y;
    m_current = 0;
    m_glyphs.assign(count, TGlyph());
}

void CGlyphString::SetString(const std::wstring& text, float x, float y)
{
    std::vector<int32_t> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = static_cast<uint32_t>(text[i]) & 0xFFFF;
        if (unit >= 0xD800 && unit <= 0xDFFF && i + 1 < text.size()) {
            const uint32_t next = static_cast<uint32_t>(text[++i]) & 0xFFFF;
            codes.push_back(static_cast<int32_t>(((unit & 0x3FF) << 10 | (next & 0x3FF)) + 0x10000));
        } else {
            codes.push_back(static_cast<int32_t>(unit));
        }
    }
    SetStringGID(codes.data(), codes.size(), x, y);
}

void CGlyphString::SetStringGID(const int32_t* codes, std::size_t count, float x, float y)
{
    Start(codes ? count : 0, x, y);
    for (std::size_t i = 0; i < m_glyphs.size(); ++i)
        m_glyphs[i].code = codes[i];
}

void CGlyphString::SetChar(int32_t code, float x, float y)
{
    Start(1, x, y);
    m_glyphs[0].code = code;
}

TGlyph* CGlyphString::GetAt(int32_t index)
{
    return const_cast<TGlyph*>(static_cast<const CGlyphString*>(this)->GetAt(index));
}

const TGlyph* CGlyphString::GetAt(int32_t index) const
{
    if (m_glyphs.empty())
        return nullptr;
    const std::size_t i =
        index < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(index), m_glyphs.size() - 1);
    return &m_glyphs[i];
}

bool CGlyphString::HasMatrix() const
{
    return m_m11 != 1 || m_m12 != 0 || m_m21 != 0 || m_m22 != 1 || m_dx != 0 || m_dy != 0;
}

void CGlyphString::MapLinear(double x, double y, double& outX, double& outY) const
{
    outX = x * m_m11 + y * m_m21;
    outY = x * m_m12 + y * m_m22;
}

void CGlyphString::GetBBox(float& left, float& top, float& right, float& bottom) const
{
    double boxTop = 0;
    double boxBottom = 0;
    for (const auto& glyph : m_glyphs) {
        boxTop = std::min<double>(boxTop, -glyph.boxTop);
        boxBottom = std::max<double>(boxBottom, -glyph.boxBottom);
    }
    double fmin = 0;
    double fmax = 0;
    if (HasMatrix()) {
        double x1, y1, x2, y2;
        MapLinear(0, boxTop, x1, y1);
        MapLinear(0, boxBottom, x2, y2);
        fmin = std::min(x1, x2);
        fmax = std::max(x1, x2);
        boxTop = std::min(y1, y2);
        boxBottom = std::max(y1, y2);
    }
    left = static_cast<float>(std::min<double>(m_originX + fmin, std::min(m_originX, m_endX)));
    right = static_cast<float>(std::max<double>(m_originX + fmax, std::max(m_originX, m_endX)));
    top = static_cast<float>(std::min<double>(m_originY + boxTop, std::min(m_originY, m_endY)));
    bottom = static_cast<float>(std::max<double>(m_originY + boxBottom, std::max(m_originY, m_endY)));
}
