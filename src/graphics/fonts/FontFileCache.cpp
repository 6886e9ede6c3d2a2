#include "graphics/fonts/FontFileCache.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"

#include <algorithm>

CFontFileCache::CFontFileCache(CApplicationFonts* fonts, std::size_t maxFaces)
    : m_fonts(fonts), m_maxFaces(std::max<std::size_t>(maxFaces, 1))
{
}

std::string CFontFileCache::MakeKey(const std::wstring& path, int32_t faceIndex, double size)
{
    return NSCommon::WideToUtf8(path) + NSCommon::IntToString(faceIndex) + "_" +
           NSCommon::DoubleToStringFixed(size, 2);
}

std::shared_ptr<CFontFace> CFontFileCache::GetFace(const std::wstring& path, int32_t faceIndex, double size)
{
    if (!m_fonts)
        return nullptr;
    std::string key = MakeKey(path, faceIndex, size);
    const auto found = m_byKey.find(key);
    if (found != m_byKey.end()) {
        m_faces.splice(m_faces.begin(), m_faces, found->second);
        return found->second->second;
    }
    if (!m_library)
        m_library = CFreeTypeLibrary::Create();
    std::shared_ptr<CFontFace> face = CFontFace::Open(m_library, m_fonts->GetStream(path), faceIndex);
    if (!face)
        return nullptr;
    while (m_faces.size() >= m_maxFaces) {
        m_byKey.erase(m_faces.back().first);
        m_faces.pop_back();
    }
    m_faces.emplace_front(key, face);
    m_byKey.emplace(std::move(key), m_faces.begin());
    return face;
}

void CFontFileCache::Clear()
{
    m_byKey.clear();
    m_faces.clear();
}
