#pragma once
// Faces opened once per (file, face index, size) and shared by the font
// managers of one collection. The cache owns the one FreeType library its
// faces were opened with; every face keeps that library alive, so a face a
// manager still holds stays valid after the cache dropped it or was deleted.
#include "graphics/fonts/FontFile.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

class CApplicationFonts;

class CFontFileCache
{
public:
    // Faces kept by default: a metafile with thousands of font heights
    // must not keep thousands of faces with their glyph caches.
    static constexpr std::size_t kDefaultMaxFaces = 32;

    explicit CFontFileCache(CApplicationFonts* fonts, std::size_t maxFaces = kDefaultMaxFaces);
    CFontFileCache(const CFontFileCache&) = delete;
    CFontFileCache& operator=(const CFontFileCache&) = delete;

    // The cached face of the key, or a face newly opened from the
    // collection's stream of path; null without a collection or when the face
    // cannot be opened (the next request tries again). A face used least
    // recently is dropped when the cache is full. The face is returned with
    // whatever size, styles and matrices it last had.
    std::shared_ptr<CFontFace> GetFace(const std::wstring& path, int32_t faceIndex, double size);

    // The UTF-8 path followed by the face index and the size with two
    // decimals ("<path>0_12.00"), whatever the locale.
    static std::string MakeKey(const std::wstring& path, int32_t faceIndex, double size);

    void SetApplicationFonts(CApplicationFonts* fonts) { m_fonts = fonts; }
    std::size_t GetCount() const { return m_faces.size(); }
    std::size_t GetMaxCount() const { return m_maxFaces; }
    void Clear();

private:
    using Item = std::pair<std::string, std::shared_ptr<CFontFace>>;

    CApplicationFonts* m_fonts;
    std::size_t m_maxFaces;
    std::shared_ptr<CFreeTypeLibrary> m_library;
    std::list<Item> m_faces; // most recently used first
    std::unordered_map<std::string, std::list<Item>::iterator> m_byKey;
};
