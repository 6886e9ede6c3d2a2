#include "graphics/fonts/ApplicationFonts.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/FilePath.h"
#include "common/NativePath.h"
#include "graphics/fonts/FontFileCache.h"
#include "graphics/fonts/FontManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_PARAMETER_TAGS_H
#include FT_TRUETYPE_TABLES_H

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr const wchar_t* kFontSelectionFileName = L"font_selection.bin";
// Larger files are left out of a scan: no real font comes near it.
constexpr uint64_t kMaxScannedFontFile = 100000000;
// The ranges and metrics that end a record.
constexpr std::size_t kRangesAndMetricsBytes = 44;

class ByteReader
{
public:
    ByteReader(const uint8_t* data, std::size_t size, std::size_t offset)
        : m_data(data), m_size(size), m_offset(offset)
    {
    }

    bool Fits(std::size_t count) const { return count <= m_size - m_offset; }
    uint32_t U32()
    {
        const uint8_t* p = m_data + m_offset;
        m_offset += 4;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint16_t U16()
    {
        const uint8_t* p = m_data + m_offset;
        m_offset += 2;
        return static_cast<uint16_t>(p[0] | p[1] << 8);
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    const uint8_t* Take(std::size_t count)
    {
        const uint8_t* p = m_data + m_offset;
        m_offset += count;
        return p;
    }
    std::size_t Offset() const { return m_offset; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset;
};

// Little-endian UTF-16 of byteLength bytes: backslashes become slashes and
// the text ends at the first zero unit.
std::wstring TextFromUtf16Le(const uint8_t* bytes, std::size_t byteLength)
{
    std::wstring text;
    text.reserve(byteLength / 2);
    for (std::size_t i = 0; i + 1 < byteLength; i += 2) {
        const wchar_t unit = static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);
        if (unit == 0)
            break;
        text.push_back(unit == L'\\' ? L'/' : unit);
    }
    return text;
}

bool IsBareFileName(const std::wstring& path)
{
    return path.find_first_of(L"/\\") == std::wstring::npos;
}

// FreeType's names are bytes; each becomes one code unit.
std::wstring WidenBytes(const char* text)
{
    std::wstring wide;
    for (const char* p = text ? text : ""; *p; ++p)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return wide;
}

int16_t PerMille(FT_Short value, FT_UShort unitsPerEm)
{
    if (unitsPerEm == 0)
        return value;
    return static_cast<int16_t>(static_cast<int32_t>(value) * 1000 / unitsPerEm);
}

struct FreeTypeLibraryDeleter
{
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;

struct FreeTypeFaceDeleter
{
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter>;

// Opens a face with the legacy family and style names (name IDs 1 and 2), so
// that one family groups at most its four basic styles.
FreeTypeFace OpenFace(FT_Library library, const std::vector<uint8_t>& data, FT_Long faceIndex)
{
    FT_Parameter parameters[2] = {{FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_FAMILY, nullptr},
                                  {FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_SUBFAMILY, nullptr}};
    FT_Open_Args args{};
    args.flags = FT_OPEN_MEMORY | FT_OPEN_PARAMS;
    args.memory_base = data.data();
    args.memory_size = static_cast<FT_Long>(data.size());
    args.num_params = 2;
    args.params = parameters;
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, faceIndex, &face) != 0)
        return nullptr;
    return FreeTypeFace(face);
}

// Code pages that the face's Microsoft charmaps imply; a symbol charmap ends
// the search.
uint32_t CodePagesFromCharmaps(FT_Face face, uint32_t codePageRange1)
{
    for (FT_Int i = 0; i < face->num_charmaps && !(codePageRange1 & 0x80000000u); ++i) {
        const FT_CharMap charmap = face->charmaps[i];
        if (charmap->platform_id != 3)
            continue;
        switch (charmap->encoding_id) {
        case 0:
            codePageRange1 |= 1u << 31;
            break;
        case 2:
            codePageRange1 |= 1u << 17;
            break;
        case 3:
            codePageRange1 |= 1u << 18;
            break;
        case 4:
            codePageRange1 |= 1u << 20;
            break;
        case 5:
            codePageRange1 |= 1u << 19;
            break;
        case 6:
            codePageRange1 |= 1u << 21;
            break;
        default:
            break;
        }
    }
    return codePageRange1;
}

std::unique_ptr<CFontCatalogEntry> DescribeFace(FT_Face face, const std::wstring& path, FT_Long faceIndex)
{
    auto entry = std::make_unique<CFontCatalogEntry>();
    entry->familyName = WidenBytes(face->family_name);
    entry->styleName = WidenBytes(face->style_name);
    entry->path = path;
    entry->faceIndex = static_cast<int32_t>(faceIndex);
    entry->italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) ? 1 : 0;
    entry->bold = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 1 : 0;
    entry->fixedPitch = static_cast<int32_t>(face->face_flags & FT_FACE_FLAG_FIXED_WIDTH);
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        std::memcpy(entry->panose.data(), os2->panose, entry->panose.size());
        entry->unicodeRanges = {
            static_cast<uint32_t>(os2->ulUnicodeRange1), static_cast<uint32_t>(os2->ulUnicodeRange2),
            static_cast<uint32_t>(os2->ulUnicodeRange3), static_cast<uint32_t>(os2->ulUnicodeRange4)};
        entry->codePageRanges = {static_cast<uint32_t>(os2->ulCodePageRange1),
                                 static_cast<uint32_t>(os2->ulCodePageRange2)};
        entry->weightClass = os2->usWeightClass;
        entry->widthClass = os2->usWidthClass;
        entry->familyClass = os2->sFamilyClass;
        const FT_UShort unitsPerEm = face->units_per_EM;
        entry->averageWidth = PerMille(os2->xAvgCharWidth, unitsPerEm);
        entry->ascender = PerMille(os2->sTypoAscender, unitsPerEm);
        entry->descender = PerMille(os2->sTypoDescender, unitsPerEm);
        entry->lineGap = PerMille(os2->sTypoLineGap, unitsPerEm);
        entry->xHeight = PerMille(os2->sxHeight, unitsPerEm);
        entry->capHeight = PerMille(os2->sCapHeight, unitsPerEm);
    }
    entry->codePageRanges[0] = CodePagesFromCharmaps(face, entry->codePageRanges[0]);
    entry->formatKind = GetFontFormatKind(FT_Get_Font_Format(face));
    return entry;
}

bool HasFontFileExtension(const std::wstring& path)
{
    std::wstring extension = OOX::CFilePath(path).GetExtention(false);
    for (auto& unit : extension)
        if (unit >= L'A' && unit <= L'Z')
            unit = static_cast<wchar_t>(unit - L'A' + L'a');
    return extension == L"ttf" || extension == L"ttc" || extension == L"otf" || extension == L"otc";
}

std::wstring EnvironmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? NSCommon::FromNativePath(std::string(value)) : std::wstring();
}

} // namespace

int32_t GetFontFormatKind(const char* freetypeFormatName)
{
    if (!freetypeFormatName)
        return kFontFormatOther;
    if (std::strcmp(freetypeFormatName, "Windows FNT") == 0)
        return kFontFormatWindowsFnt;
    if (std::strcmp(freetypeFormatName, "TrueType") == 0)
        return kFontFormatTrueType;
    if (std::strcmp(freetypeFormatName, "CFF") == 0)
        return kFontFormatCff;
    return kFontFormatOther;
}

bool CFontCatalogEntry::operator==(const CFontCatalogEntry& other) const
{
    return familyName == other.familyName && styleName == other.styleName && path == other.path &&
           italic == other.italic && bold == other.bold;
}

bool CFontCatalogEntry::FromBuffer(const uint8_t* data, std::size_t size, std::size_t& offset,
                                   CFontCatalogEntry& entry)
{
    if (!data || offset > size)
        return false;
    ByteReader in(data, size, offset);
    // Each length is checked against what remains before the bytes are used;
    // a negative length cannot fit.
    auto takeText = [&in](std::wstring& text) {
        if (!in.Fits(4))
            return false;
        const int32_t length = in.I32();
        if (length < 0 || !in.Fits(static_cast<std::size_t>(length)))
            return false;
        text = TextFromUtf16Le(in.Take(static_cast<std::size_t>(length)), static_cast<std::size_t>(length));
        return true;
    };
    CFontCatalogEntry read;
    if (!takeText(read.familyName) || !takeText(read.path))
        return false;
    if (!in.Fits(20))
        return false;
    read.faceIndex = in.I32();
    read.italic = in.I32();
    read.bold = in.I32();
    read.fixedPitch = in.I32();
    const int32_t panoseLength = in.I32();
    if (panoseLength < 0 || !in.Fits(static_cast<std::size_t>(panoseLength)))
        return false;
    // A short block leaves the rest of the classification zero ("any").
    const uint8_t* panose = in.Take(static_cast<std::size_t>(panoseLength));
    std::memcpy(read.panose.data(), panose, std::min<std::size_t>(read.panose.size(), panoseLength));
    if (!in.Fits(kRangesAndMetricsBytes))
        return false;
    for (auto& range : read.unicodeRanges)
        range = in.U32();
    for (auto& range : read.codePageRanges)
        range = in.U32();
    read.weightClass = in.U16();
    read.widthClass = in.U16();
    read.familyClass = in.I16();
    read.formatKind = in.I16();
    read.averageWidth = in.I16();
    read.ascender = in.I16();
    read.descender = in.I16();
    read.lineGap = in.I16();
    read.xHeight = in.I16();
    read.capHeight = in.I16();
    offset = in.Offset();
    entry = std::move(read);
    return true;
}

bool CFontStream::CreateFromFile(const std::wstring& path, std::vector<uint8_t>* callerBuffer,
                                 uint64_t maxBytes)
{
    std::vector<uint8_t>& target = callerBuffer ? *callerBuffer : m_own;
    m_external = callerBuffer != nullptr;
    const bool read = NSCommon::ReadAllBytes(path, target, std::min<uint64_t>(maxBytes, kMaxFontFileSize)) &&
                      !target.empty();
    if (!read) {
        target.clear();
        if (!callerBuffer)
            m_own.shrink_to_fit();
    }
    m_data = read ? target.data() : nullptr;
    m_size = read ? target.size() : 0;
    return read;
}

int32_t CFontStream::Release()
{
    const int32_t count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

CFontCatalog::CFontCatalog()
{
    m_aliasGroups = {{L"Cambria Math", L"Asana Math", L"XITS Math", L"Latin Modern"}, {L"OpenSymbol"}};
    for (const auto* name : {L"Cambria Math", L"Asana Math", L"XITS Math", L"Latin Modern"})
        m_aliasMap[name] = 0;
    m_aliasMap[L"Symbol"] = 1;
}

bool CFontCatalog::LoadFromFontSelectionBin(const std::wstring& folder)
{
    std::vector<uint8_t> bytes;
    if (!NSCommon::ReadAllBytes(folder + L"/" + kFontSelectionFileName, bytes))
        return false;
    LoadFromFontSelectionData(bytes.data(), bytes.size(), folder);
    return true;
}

void CFontCatalog::LoadFromFontSelectionData(const uint8_t* data, std::size_t size,
                                             const std::wstring& folder)
{
    m_defaultIndex = -1;
    if (!data || size < 4)
        return;
    std::size_t offset = 0;
    const int32_t count = ByteReader(data, size, 0).I32();
    offset = 4;
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<CFontCatalogEntry>();
        if (!CFontCatalogEntry::FromBuffer(data, size, offset, *entry))
            break;
        if (IsBareFileName(entry->path))
            entry->path = folder + L"/" + entry->path;
        Add(std::move(entry));
    }
}

void CFontCatalog::LoadFromFiles(const std::vector<std::wstring>& paths)
{
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return;
    FreeTypeLibrary library(rawLibrary);
    // One buffer serves every file in turn.
    std::vector<uint8_t> buffer;
    for (const auto& path : paths) {
        CFontStream stream;
        if (!stream.CreateFromFile(path, &buffer, kMaxScannedFontFile))
            continue;
        FT_Long faceCount = 0;
        {
            FreeTypeFace first = OpenFace(library.get(), buffer, 0);
            if (!first || !FT_IS_SCALABLE(first.get()))
                continue;
            faceCount = first->num_faces;
        }
        for (FT_Long index = 0; index < faceCount; ++index) {
            FreeTypeFace face = OpenFace(library.get(), buffer, index);
            if (!face)
                continue;
            auto entry = DescribeFace(face.get(), path, index);
            // CFF faces count too: the CJK faces of a Linux system are CFF.
            if (entry->formatKind == kFontFormatTrueType || entry->formatKind == kFontFormatCff)
                Add(std::move(entry));
        }
    }
}

void CFontCatalog::LoadFromFolder(const std::wstring& folder)
{
    LoadFromFiles(NSCommon::GetFilesInFolder(folder, true));
}

void CFontCatalog::Add(std::unique_ptr<CFontCatalogEntry> entry)
{
    if (!entry)
        return;
    EntryKey key{entry->familyName, entry->styleName, entry->path, entry->italic, entry->bold};
    if (!m_keys.insert(std::move(key)).second)
        return;
    m_entries.push_back(std::move(entry));
}

std::vector<const CFontCatalogEntry*> CFontCatalog::GetAllByName(const std::wstring& familyName) const
{
    std::vector<const CFontCatalogEntry*> found;
    for (const auto& entry : m_entries)
        if (entry->familyName == familyName)
            found.push_back(entry.get());
    return found;
}

void CFontCatalog::SetDefaultFont(const std::wstring& familyName)
{
    m_defaultIndex = -1;
    int best = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto& entry = *m_entries[i];
        if (entry.familyName != familyName)
            continue;
        const int styled = (entry.bold ? 2 : 0) + (entry.italic ? 1 : 0);
        if (styled < best) {
            best = styled;
            m_defaultIndex = static_cast<int>(i);
        }
    }
}

const std::vector<std::wstring>* CFontCatalog::GetAliases(const std::wstring& familyName) const
{
    const auto found = m_aliasMap.find(familyName);
    if (found == m_aliasMap.end())
        return nullptr;
    return &m_aliasGroups[static_cast<std::size_t>(found->second)];
}

CApplicationFonts::CApplicationFonts() : m_cache(std::make_unique<CFontFileCache>(this)) {}

CApplicationFonts::~CApplicationFonts() = default;

CFontManager* CApplicationFonts::GenerateFontManager()
{
    auto* manager = new CFontManager();
    manager->SetApplicationFonts(this);
    return manager;
}

void CApplicationFonts::Initialize(bool useSelectionFile)
{
    if (useSelectionFile && m_catalog.LoadFromFontSelectionBin(GetProgramFolder()))
        return;
    m_catalog.LoadFromFiles(GetSetupFontFiles());
}

void CApplicationFonts::InitializeFromFolder(const std::wstring& folder, bool useSelectionFile)
{
    if (useSelectionFile && (m_catalog.LoadFromFontSelectionBin(folder) ||
                             m_catalog.LoadFromFontSelectionBin(GetProgramFolder())))
        return;
    m_catalog.LoadFromFolder(folder);
}

CFontStream* CApplicationFonts::GetStream(const std::wstring& path)
{
    auto& stream = m_streams[path];
    if (!stream) {
        stream.reset(new CFontStream());
        stream->CreateFromFile(path);
    }
    return stream.get();
}

std::vector<std::wstring> CApplicationFonts::GetSetupFontFiles()
{
    std::vector<std::wstring> folders = {L"/usr/share/fonts", L"/usr/local/share/fonts"};
    const std::wstring home = EnvironmentPath("HOME");
    const std::wstring dataHome = EnvironmentPath("XDG_DATA_HOME");
    if (!dataHome.empty())
        folders.push_back(dataHome + L"/fonts");
    else if (!home.empty())
        folders.push_back(home + L"/.local/share/fonts");
    if (!home.empty())
        folders.push_back(home + L"/.fonts");

    std::vector<std::wstring> files;
    std::set<std::wstring> seen;
    for (const auto& folder : folders)
        for (auto& path : NSCommon::GetFilesInFolder(folder, true))
            if (HasFontFileExtension(path) && seen.insert(path).second)
                files.push_back(std::move(path));
    return files;
}

std::wstring CApplicationFonts::GetProgramFolder()
{
    std::string native(32768, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", native.data(), native.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= native.size())
        return std::wstring();
    native.resize(static_cast<std::size_t>(length));
    const std::wstring path = NSCommon::FromNativePath(native);
    const std::size_t cut = path.find_last_of(L"/\\");
    return cut == std::wstring::npos ? path : path.substr(0, cut);
}
