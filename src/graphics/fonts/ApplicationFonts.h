#pragma once
// The font collection of one conversion step: the catalogue of installed
// faces (from the font-selection file "font_selection.bin" or from scanning
// font files with FreeType) and the font files read into memory. Nothing is
// kept for the whole process.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct CFontRequest;
class CFontFileCache;
class CFontManager;

// Format kinds of a face, from FreeType's format name.
enum FontFormatKind : int32_t {
    kFontFormatWindowsFnt = 0,
    kFontFormatTrueType = 1,
    kFontFormatCff = 2,
    kFontFormatOther = 3,
};
int32_t GetFontFormatKind(const char* freetypeFormatName);

// One installed face with what the face matcher scores. Metrics are in
// 1/1000 em.
struct CFontCatalogEntry
{
    std::wstring familyName;
    std::wstring styleName; // empty for entries from the font-selection file
    std::wstring path;
    int32_t faceIndex = 0;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t fixedPitch = 0;
    std::array<uint8_t, 10> panose{};
    std::array<uint32_t, 4> unicodeRanges{};
    std::array<uint32_t, 2> codePageRanges{};
    uint16_t weightClass = 0;
    uint16_t widthClass = 0;
    int16_t familyClass = 0; // class in the high byte, subclass in the low byte
    int32_t formatKind = kFontFormatTrueType;
    int16_t averageWidth = 0;
    int16_t ascender = 0;
    int16_t descender = 0; // negative below the baseline
    int16_t lineGap = 0;
    int16_t xHeight = 0;
    int16_t capHeight = 0;

    // Same family, style and path text and the same italic and bold values;
    // the face index and the metrics do not count.
    bool operator==(const CFontCatalogEntry& other) const;
    bool operator!=(const CFontCatalogEntry& other) const { return !(*this == other); }

    // Reads one record of the font-selection file at offset, moving offset
    // past it. Nothing is read past size: false when the record does not fit.
    static bool FromBuffer(const uint8_t* data, std::size_t size, std::size_t& offset,
                           CFontCatalogEntry& entry);
};

// A whole font file in memory, shared by every face opened from it. The data
// is either owned or a caller's buffer that outlives the stream. A stream made
// with new starts with one reference; every face opened from it holds one
// more, so the file stays in memory while any face reads it.
class CFontStream
{
public:
    CFontStream() = default;
    CFontStream(const CFontStream&) = delete;
    CFontStream& operator=(const CFontStream&) = delete;
    virtual ~CFontStream() = default;

    // Adds one reference and returns the new count.
    int32_t AddRef() { return ++m_refCount; }
    // Drops one reference and returns the new count; the last one deletes the
    // stream, which must then have been made with new.
    int32_t Release();

    // Reads the whole file, into callerBuffer when one is given (resized to
    // the file) or else into storage of its own. False unless every byte was
    // read; the stream is then empty.
    bool CreateFromFile(const std::wstring& path, std::vector<uint8_t>* callerBuffer = nullptr,
                        uint64_t maxBytes = kMaxFontFileSize);

    const uint8_t* GetData() const { return m_data; }
    std::size_t GetSize() const { return m_size; }
    bool IsExternalBuffer() const { return m_external; }

    // Streams keep to the 32-bit sizes FreeType's memory faces take.
    static constexpr uint64_t kMaxFontFileSize = 0x7FFFFFFF;

private:
    std::vector<uint8_t> m_own;
    const uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_external = false;
    int32_t m_refCount = 1;
};

// Releases a stream's reference instead of deleting it.
struct CFontStreamReleaser
{
    void operator()(CFontStream* stream) const
    {
        if (stream)
            stream->Release();
    }
};
using CFontStreamRef = std::unique_ptr<CFontStream, CFontStreamReleaser>;

// The catalogue of installed faces, in the order they were added (the order
// breaks ties when matching).
class CFontCatalog
{
public:
    CFontCatalog();
    CFontCatalog(const CFontCatalog&) = delete;
    CFontCatalog& operator=(const CFontCatalog&) = delete;

    // Reads folder + "/font_selection.bin"; false when it cannot be read. A
    // file with no records still counts as loaded.
    bool LoadFromFontSelectionBin(const std::wstring& folder);
    // The same on the file's bytes; bare file names are resolved in folder.
    // Reading stops at the first record that does not fit; the records
    // before it are kept.
    void LoadFromFontSelectionData(const uint8_t* data, std::size_t size, const std::wstring& folder);
    // Describes every scalable TrueType or CFF face of the files with
    // FreeType and adds it; files that cannot be read add nothing.
    void LoadFromFiles(const std::vector<std::wstring>& paths);
    // LoadFromFiles on the folder's files, sub-folders included, by name.
    void LoadFromFolder(const std::wstring& folder);

    // Appends the entry unless an equal one is present (then it is dropped).
    void Add(std::unique_ptr<CFontCatalogEntry> entry);
    // The entries of exactly that family name, in catalogue order; they stay
    // owned by the catalogue.
    std::vector<const CFontCatalogEntry*> GetAllByName(const std::wstring& familyName) const;
    // Makes the least styled face of the family the default (-1 without one).
    void SetDefaultFont(const std::wstring& familyName);

    // The best face for the request (see FontMatch.cpp); null only when the
    // catalogue is empty. With normalize, the request is first completed from
    // the dictionary of well-known faces (and so changed).
    const CFontCatalogEntry* GetByParams(CFontRequest& request, bool normalize) const;

    std::size_t GetCount() const { return m_entries.size(); }
    const CFontCatalogEntry& GetEntry(std::size_t index) const { return *m_entries[index]; }
    int GetDefaultIndex() const { return m_defaultIndex; }
    // The family names sharing the alias group of familyName; null when it
    // has none.
    const std::vector<std::wstring>* GetAliases(const std::wstring& familyName) const;

private:
    using EntryKey = std::tuple<std::wstring, std::wstring, std::wstring, int32_t, int32_t>;

    std::vector<std::unique_ptr<CFontCatalogEntry>> m_entries;
    std::set<EntryKey> m_keys; // keeps Add linear on large selection files
    int m_defaultIndex = -1;
    std::map<std::wstring, int> m_aliasMap;
    std::vector<std::vector<std::wstring>> m_aliasGroups;
};

// The font collection of one conversion step.
class CApplicationFonts
{
public:
    CApplicationFonts();
    ~CApplicationFonts();
    CApplicationFonts(const CApplicationFonts&) = delete;
    CApplicationFonts& operator=(const CApplicationFonts&) = delete;

    // From the font-selection file in the program's folder when
    // useSelectionFile is set and that file reads, else by scanning the font
    // folders of the system.
    void Initialize(bool useSelectionFile);
    // From the font-selection file of folder, then of the program's folder,
    // then by scanning folder (only the scan without useSelectionFile).
    void InitializeFromFolder(const std::wstring& folder, bool useSelectionFile);

    CFontCatalog* GetList() { return &m_catalog; }
    const CFontCatalog* GetList() const { return &m_catalog; }
    // The file read into memory once per path; an unreadable file gives an
    // empty stream, from which every face opening fails.
    CFontStream* GetStream(const std::wstring& path);
    // The face cache the managers of this collection share unless they were
    // given one of their own.
    CFontFileCache* GetFontFileCache() { return m_cache.get(); }
    // A new font manager bound to this collection, with one reference that
    // the caller releases (CFontManager::Release). It must not outlive the
    // collection.
    CFontManager* GenerateFontManager();

    // The font files of the system: /usr/share/fonts, /usr/local/share/fonts,
    // $XDG_DATA_HOME/fonts (else ~/.local/share/fonts) and ~/.fonts, each
    // listed with its sub-folders by name; TTF, TTC, OTF and OTC files only,
    // each path once.
    static std::vector<std::wstring> GetSetupFontFiles();
    // The folder of the running program (from /proc/self/exe).
    static std::wstring GetProgramFolder();

private:
    // Destroyed in reverse: the catalogue, then the cache (whose faces release
    // their streams), then the streams.
    std::map<std::wstring, CFontStreamRef> m_streams;
    std::unique_ptr<CFontFileCache> m_cache;
    CFontCatalog m_catalog;
};
