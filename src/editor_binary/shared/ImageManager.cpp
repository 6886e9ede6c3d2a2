#include "editor_binary/shared/ImageManager.h"

#include "common/CompoundStorage.h"
#include "common/File.h"
#include "common/FileDownloader.h"
#include "common/FilePath.h"
#include "common/NativePath.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/stream/BinaryStreamReader.h"
#include "editor_binary/stream/BinaryStreamWriter.h"
#include "graphics/raster/PixelFrame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <unistd.h>

namespace NSEditorBinary {

namespace {

bool StartsWith(std::wstring_view text, std::wstring_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool IsUrl(std::wstring_view source)
{
    return StartsWith(source, L"www") || StartsWith(source, L"http") || StartsWith(source, L"ftp");
}

std::wstring ToSlashes(std::wstring text)
{
    std::replace(text.begin(), text.end(), L'\\', L'/');
    return text;
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The path normaliser leaves "http:\server\a\b.png" of a URL; this gives
// back "http://server/a/b.png".
std::wstring RepairUrl(const std::wstring& source)
{
    std::wstring url = ToSlashes(source);
    ReplaceAll(url, L"http:/", L"http://");
    ReplaceAll(url, L"https:/", L"https://");
    ReplaceAll(url, L"ftp:/", L"ftp://");
    return url;
}

// The text from the file name's last "." on; empty when the name has none.
std::wstring ExtensionOf(const std::wstring& path)
{
    const std::size_t dot = path.rfind(L'.');
    const std::size_t separator = path.find_last_of(L"/\\");
    if (dot == std::wstring::npos || (separator != std::wstring::npos && dot < separator))
        return std::wstring();
    return path.substr(dot);
}

// The extension a copied file keeps: a dot and up to eight letters or
// digits, else none (a URL's query or a long text is no extension).
std::wstring KeptExtension(const std::wstring& path)
{
    const std::wstring extension = ExtensionOf(path);
    if (extension.size() < 2 || extension.size() > 9)
        return std::wstring();
    for (std::size_t i = 1; i < extension.size(); ++i) {
        const wchar_t c = extension[i];
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')))
            return std::wstring();
    }
    return extension;
}

// A name the binary may give a media file: one plain file name.
bool IsPlainMediaName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    return name.find_first_of(std::wstring(L"/\\:\0", 4)) == std::wstring::npos;
}

// The companion digit of "display<c>image": 1 WMF twin, 2 EMF twin, 4 OLE
// object binary; 0 when the text has none.
int CompanionCode(const std::wstring& text)
{
    const std::size_t at = text.find(L"display");
    if (at == std::wstring::npos || at + 8 > text.size())
        return 0;
    const wchar_t digit = text[at + 7];
    if (digit < L'1' || digit > L'6' || text.compare(at + 8, 5, L"image") != 0)
        return 0;
    return digit - L'0';
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == L'/' || folder.back() == L'\\')
        return folder + name;
    return folder + L"/" + name;
}

NSImageKit::CImageLimits PictureLimits()
{
    NSImageKit::CImageLimits limits;
    limits.maxPixels = MaxPicturePixels();
    return limits;
}

// A downloaded file, removed with its owner.
class CDownload
{
public:
    // Fetches the URL when downloads are allowed; Path() is empty otherwise
    // or when the download failed.
    explicit CDownload(const std::wstring& url)
    {
        if (url.empty() || !NSCommon::DownloadsAllowed() || !CFileDownloaderBaseCurl::IsAllowedUrl(url))
            return;
        m_downloader = std::make_unique<CFileDownloader>(url, true);
        if (!m_downloader->DownloadSync())
            m_downloader.reset();
    }
    std::wstring Path() const { return m_downloader ? m_downloader->GetFilePath() : std::wstring(); }

private:
    std::unique_ptr<CFileDownloader> m_downloader;
};

bool ReadCountedString(CBinaryStreamReader& reader, std::wstring& text)
{
    if (!reader.CanRead(4))
        return false;
    const int32_t count = reader.GetLong();
    if (count < 0 || count > reader.GetRemaining() / 2)
        return false;
    text = reader.GetStringChars(count);
    return true;
}

bool ReadLong(CBinaryStreamReader& reader, int32_t& value)
{
    if (!reader.CanRead(4))
        return false;
    value = reader.GetLong();
    return true;
}

bool ReadRecordFields(CBinaryStreamReader& reader, CImageRecord& record)
{
    if (!ReadLong(reader, record.type) || !ReadLong(reader, record.number) || !reader.CanRead(1))
        return false;
    record.flag = reader.GetBool();
    return record.type >= kImageJpeg && record.type <= kImageSvg;
}

const wchar_t* TypeExtension(int32_t type)
{
    static constexpr std::array<const wchar_t*, 6> kExtensions = {L"jpg", L"png", L"png",
                                                                  L"wmf", L"emf", L"svg"};
    return type >= 0 && type < static_cast<int32_t>(kExtensions.size()) ? kExtensions[type] : L"jpg";
}

// Metafile kind by content: kImageWmf, kImageEmf, or -1.
int32_t DetectMetafile(const std::wstring& path)
{
    NSCommon::CBinaryFile file;
    std::array<uint8_t, 44> head{};
    std::size_t read = 0;
    if (!file.OpenFile(path) || !file.ReadFile(head.data(), head.size(), &read) || read < head.size())
        return -1;
    auto longAt = [&](std::size_t at) {
        return static_cast<uint32_t>(head[at]) | static_cast<uint32_t>(head[at + 1]) << 8 |
               static_cast<uint32_t>(head[at + 2]) << 16 | static_cast<uint32_t>(head[at + 3]) << 24;
    };
    const uint32_t first = longAt(0);
    if (first == 0x9AC6CDD7u || first == 0x00090001u)
        return kImageWmf;
    if (first == 1 && longAt(40) == 0x464D4520u)
        return kImageEmf;
    return -1;
}

// A JPEG or PNG small enough to go in unchanged: its type, or -1.
int32_t SmallJpegOrPng(const std::wstring& path)
{
    static constexpr uint8_t kPng[16] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,
                                         0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52};
    NSCommon::CBinaryFile file;
    if (!file.OpenFile(path))
        return -1;
    const int64_t size = file.GetFileSize();
    if (size < 20 || size > 0x300000)
        return -1;
    uint8_t head[16] = {};
    std::size_t read = 0;
    if (!file.ReadFile(head, sizeof head, &read) || read < sizeof head)
        return -1;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return kImageJpeg;
    if (std::memcmp(head, kPng, sizeof kPng) == 0)
        return kImagePng;
    return -1;
}

bool IsOpaque(const CPixelFrame& frame)
{
    const std::size_t count = static_cast<std::size_t>(frame.width) * frame.height;
    for (std::size_t i = 0; i < count; ++i)
        if (frame.pixels[4 * i + 3] != 255)
            return false;
    return true;
}

} // namespace

uint64_t MaxPicturePixels()
{
    const char* text = std::getenv(kMaxPicturePixelsVariable);
    if (!text || !*text)
        return kDefaultMaxPicturePixels;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || text[0] == '-')
        return kDefaultMaxPicturePixels;
    return value;
}

std::wstring CImageRecord::GetStem() const
{
    return prefix + NSCommon::IntToWide(number);
}

std::wstring CImageRecord::GetMediaFileName() const
{
    if (keepsOwnExtension)
        return GetStem() + ownExtension;
    return GetStem() + L"." + TypeExtension(type);
}

// ---------------------------------------------------------------------------
// CImageManager

void CImageManager::Clear()
{
    m_bySource.clear();
    m_byNumber.clear();
    m_inOrder.clear();
    m_lastNumber = 0;
    m_maxSize = 1200;
    m_failed = false;
}

bool CImageManager::IsInsidePackage(const std::wstring& path) const
{
    if (m_packageRoot.empty())
        return false;
    std::wstring root = ToSlashes(m_packageRoot);
    while (root.size() > 1 && root.back() == L'/')
        root.pop_back();
    const std::wstring candidate = ToSlashes(path);
    if (candidate.size() <= root.size() + 1 || candidate.compare(0, root.size(), root) != 0 ||
        candidate[root.size()] != L'/')
        return false;
    return OOX::CFilePath(candidate.substr(root.size() + 1), false).StaysInside();
}

bool CImageManager::CopyInto(const std::wstring& source, const std::wstring& name)
{
    if (NSCommon::CopyBinaryFile(source, JoinPath(m_mediaFolder, name)))
        return true;
    m_failed = true;
    return false;
}

CImageRecord CImageManager::GenerateImage(CImageRecord& out, const std::wstring& source,
                                          const std::wstring& oleFile, double widthMM, double heightMM)
{
    // An OLE object binary outside the package is no companion of ours.
    const std::wstring ole = !oleFile.empty() && IsInsidePackage(oleFile) && NSCommon::FileExists(oleFile)
                                 ? oleFile
                                 : std::wstring();
    if (!IsUrl(source)) {
        if (!IsInsidePackage(source) || !NSCommon::FileExists(source)) {
            out = CImageRecord();
            return out;
        }
        if (widthMM != -1 || heightMM != -1) {
            widthMM = std::max(widthMM, 1.0);
            heightMM = std::max(heightMM, 1.0);
        }
        out = Register(source, std::wstring(), source, ole, widthMM, heightMM);
        return out;
    }

    const std::wstring url = RepairUrl(source);
    const auto found = m_bySource.find(ole.empty() ? url : url + ole);
    if (found != m_bySource.end()) {
        out = found->second;
        return out;
    }
    const CDownload download(url);
    if (download.Path().empty()) {
        // Downloads off, refused or failed: the picture is missing.
        out = CImageRecord();
        return out;
    }
    out = Register(download.Path(), url, url, ole, std::max(widthMM, 1.0), std::max(heightMM, 1.0));
    return out;
}

CImageRecord CImageManager::Register(const std::wstring& path, const std::wstring& alternativeKey,
                                     const std::wstring& name, const std::wstring& oleFile, double width,
                                     double height)
{
    const std::wstring key = (alternativeKey.empty() ? path : alternativeKey) + oleFile;
    const auto found = m_bySource.find(key);
    if (found != m_bySource.end())
        return found->second;

    CImageRecord record;
    record.number = ++m_lastNumber;
    // The pixel size is what a metafile would be drawn at; rasters keep theirs.
    (void)width;
    (void)height;

    const int32_t metafile = DetectMetafile(path);
    int code = metafile == kImageWmf ? 1 : metafile == kImageEmf ? 2 : 0;
    if (!oleFile.empty())
        code += 4;
    if (code != 0)
        record.prefix = L"display" + NSCommon::IntToWide(code) + L"image";
    if (!oleFile.empty())
        CopyInto(oleFile, record.GetStem() + L".bin");

    if (metafile < 0) {
        SaveRaster(path, name, record);
    } else {
        // This build draws no metafiles, so the metafile itself is the media
        // file; no SVG or PNG rendering of it is made.
        record.type = metafile;
        CopyInto(path, record.GetMediaFileName());
    }
    m_bySource.emplace(key, record);
    m_inOrder.push_back(record);
    return record;
}

void CImageManager::SaveRaster(const std::wstring& path, const std::wstring& name, CImageRecord& record)
{
    const int32_t small = SmallJpegOrPng(path);
    if (small >= 0) {
        record.type = small;
        CopyInto(path, record.GetMediaFileName());
        return;
    }

    CPixelFrame frame;
    if (frame.OpenFile(path, 0, PictureLimits())) {
        record.type = m_rasterMode == 2 || IsOpaque(frame) ? kImageJpeg : kImagePng;
        const uint32_t larger = std::max(frame.width, frame.height);
        if (m_maxSize > 0 && larger > static_cast<uint32_t>(m_maxSize)) {
            const uint64_t limit = static_cast<uint64_t>(m_maxSize);
            const auto scaled = [&](uint32_t side) {
                return static_cast<uint32_t>(std::max<uint64_t>(1, side * limit / larger));
            };
            if (!frame.Resize(scaled(frame.width), scaled(frame.height), true)) {
                m_failed = true;
                return;
            }
        }
        if (!frame.SaveFile(JoinPath(m_mediaFolder, record.GetMediaFileName()),
                            record.type == kImageJpeg ? 3 : 4))
            m_failed = true;
        return;
    }

    // Not decodable here (or above the pixel limit): the file goes in as it
    // is, under its own extension, and the record names that file.
    record.keepsOwnExtension = true;
    record.ownExtension = KeptExtension(name);
    CopyInto(path, record.GetMediaFileName());
}

bool CImageManager::Restore(const uint8_t* data, int32_t size)
{
    CBinaryStreamReader reader;
    if (!reader.Init(data, 0, size))
        return false;
    int32_t maxSize = 0, lastNumber = 0, rasterMode = 0, count = 0;
    std::wstring folder;
    if (!ReadLong(reader, maxSize) || !ReadLong(reader, lastNumber) || !ReadLong(reader, rasterMode) ||
        !ReadCountedString(reader, folder) || !ReadLong(reader, count) || count < 0)
        return false;
    std::map<std::wstring, CImageRecord> bySource;
    for (int32_t i = 0; i < count; ++i) {
        std::wstring key;
        CImageRecord record;
        if (!ReadCountedString(reader, key) || !ReadRecordFields(reader, record))
            return false;
        bySource[key] = record;
    }
    if (!ReadLong(reader, count) || count < 0)
        return false;
    std::map<int32_t, CImageRecord> byNumber;
    for (int32_t i = 0; i < count; ++i) {
        int32_t key = 0;
        CImageRecord record;
        if (!ReadLong(reader, key) || !ReadRecordFields(reader, record))
            return false;
        byNumber[key] = record;
    }
    m_maxSize = maxSize;
    m_lastNumber = lastNumber;
    m_rasterMode = rasterMode;
    m_mediaFolder = folder;
    m_bySource = std::move(bySource);
    m_byNumber = std::move(byNumber);
    return true;
}

void CImageManager::WriteMediaList(CBinaryStreamWriter& writer) const
{
    std::vector<std::wstring> names;
    names.reserve(m_bySource.size());
    for (const auto& entry : m_bySource)
        names.push_back(entry.second.GetMediaFileName());
    WriteNameListAttributes(writer, names);
}

void WriteNameListAttributes(CBinaryStreamWriter& writer, const std::vector<std::wstring>& names)
{
    writer.WriteBYTE(0xFA);
    for (std::size_t i = 0; i < names.size(); ++i)
        writer.WriteStringAttribute(static_cast<uint8_t>(i % 256), names[i]);
    writer.WriteBYTE(0xFB);
}

// ---------------------------------------------------------------------------
// CImageManager2

void CImageManager2::Init()
{
    m_byKey.clear();
    m_nextImage = 1;
    m_nextOle = 1;
    m_failed = false;
}

CImageManager2Result CImageManager2::GenerateImage(const std::wstring& source, const std::wstring& data,
                                                   const std::wstring& key)
{
    if (IsUrl(source))
        return GenerateFromUrl(source);
    const std::wstring registryKey = key.empty() ? source : key;
    const auto found = m_byKey.find(registryKey);
    if (found != m_byKey.end())
        return found->second;

    CImageManager2Result result;
    if (IsPlainMediaName(source) && !m_srcMedia.empty()) {
        const std::wstring imagePath = JoinPath(m_srcMedia, source);
        if (NSCommon::FileExists(imagePath)) {
            std::wstring extension = ExtensionOf(source);
            if (extension.empty())
                extension = L".jpg";
            std::wstring imageFile = imagePath;
            std::wstring oleFile;
            const int code = CompanionCode(source);
            if (code != 0 && source.size() > 4) {
                const std::wstring stem = JoinPath(m_srcMedia, source.substr(0, source.size() - 4));
                if ((code & 1) && NSCommon::FileExists(stem + L".wmf")) {
                    imageFile = stem + L".wmf";
                    extension = L".wmf";
                }
                if ((code & 2) && NSCommon::FileExists(stem + L".emf")) {
                    imageFile = stem + L".emf";
                    extension = L".emf";
                }
                if ((code & 4) && NSCommon::FileExists(stem + L".bin"))
                    oleFile = stem + L".bin";
            }
            result = Place(imageFile, extension, oleFile, data);
        }
    }
    m_byKey.emplace(registryKey, result);
    return result;
}

CImageManager2Result CImageManager2::GenerateFromUrl(const std::wstring& url)
{
    const auto found = m_byKey.find(url);
    if (found != m_byKey.end())
        return found->second;

    std::wstring extension = ExtensionOf(url);
    if (extension.empty())
        extension = L".jpg";
    const int code = CompanionCode(url);
    std::unique_ptr<CDownload> image;
    std::unique_ptr<CDownload> ole;
    if (code != 0) {
        const std::wstring base = url.substr(0, url.size() - ExtensionOf(url).size());
        if (code & 4)
            ole = std::make_unique<CDownload>(base + L".bin");
        if (code & 1) {
            image = std::make_unique<CDownload>(base + L".wmf");
            extension = L".wmf";
        } else if (code & 2) {
            image = std::make_unique<CDownload>(base + L".emf");
            extension = L".emf";
        } else {
            image = std::make_unique<CDownload>(url);
        }
    } else {
        image = std::make_unique<CDownload>(url);
    }

    CImageManager2Result result;
    if (!image->Path().empty())
        result = Place(image->Path(), extension, ole ? ole->Path() : std::wstring(), std::wstring());
    m_byKey.emplace(url, result);
    return result;
}

CImageManager2Result CImageManager2::Place(const std::wstring& imageFile, std::wstring extension,
                                           const std::wstring& oleFile, const std::wstring& data)
{
    CImageManager2Result result;
    const std::wstring name = L"image" + NSCommon::IntToWide(m_nextImage++);
    static constexpr const wchar_t* kKept[] = {L".jpg", L".jpeg", L".png", L".emf", L".wmf"};
    const bool kept = std::find_if(std::begin(kKept), std::end(kKept),
                                   [&](const wchar_t* e) { return extension == e; }) != std::end(kKept);
    std::wstring destination;
    if (kept) {
        destination = JoinPath(m_dstMedia, name + extension);
        if (!NSCommon::CopyBinaryFile(imageFile, destination))
            result.failed = true;
    } else {
        extension = L".png";
        destination = JoinPath(m_dstMedia, name + extension);
        CPixelFrame frame;
        // A picture this build cannot decode, or one above the pixel limit,
        // is left out: no file and no relationship.
        if (!frame.OpenFile(imageFile, 0, PictureLimits()))
            return CImageManager2Result();
        if (!frame.SaveFile(destination, 4))
            result.failed = true;
    }
    const std::wstring up = m_targetsBesidePart ? L"" : L"../";
    result.mediaFilePath = destination;
    result.imageTarget = up + L"media/" + name + extension;

    if (!oleFile.empty() || !data.empty()) {
        const std::wstring oleName = L"oleObject" + NSCommon::IntToWide(m_nextOle++) + L".bin";
        const std::wstring olePath = JoinPath(m_dstEmbed, oleName);
        const bool made = data.empty() ? NSCommon::CopyBinaryFile(oleFile, olePath)
                                       : COlePackageWriter::CreateFromData(olePath, data);
        if (!made)
            result.failed = true;
        result.oleTarget = up + L"embeddings/" + oleName;
        result.oleFilePath = olePath;
    }
    if (result.failed)
        m_failed = true;
    return result;
}

bool CImageManager2::Restore(const uint8_t* data, int32_t size)
{
    CBinaryStreamReader reader;
    if (!reader.Init(data, 0, size) || !reader.CanRead(1))
        return false;
    const bool beside = reader.GetBool();
    int32_t nextImage = 0, nextOle = 0, unused = 0;
    std::wstring folder;
    if (!ReadLong(reader, nextImage) || !ReadLong(reader, nextOle) || !ReadCountedString(reader, folder) ||
        !ReadLong(reader, unused))
        return false;
    m_targetsBesidePart = beside;
    m_nextImage = nextImage;
    m_nextOle = nextOle;
    m_dstMedia = folder;
    m_byKey.clear();
    return true;
}

// ---------------------------------------------------------------------------
// COlePackageWriter

bool COlePackageWriter::CreateFromData(const std::wstring& path, const std::wstring& data)
{
    // CompObj of an embedded "Package" object: class {0003000C-0000-0000-C000-000000000046}.
    static constexpr uint8_t kCompObj[76] = {
        0x01, 0x00, 0xFE, 0xFF, 0x03, 0x0A, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0C, 0x00, 0x03, 0x00,
        0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46, 0x0C, 0x00, 0x00, 0x00,
        'O',  'L',  'E',  ' ',  'P',  'a',  'c',  'k',  'a',  'g',  'e',  0x00, 0x00, 0x00, 0x00, 0x00,
        0x08, 0x00, 0x00, 0x00, 'P',  'a',  'c',  'k',  'a',  'g',  'e',  0x00, 0xF4, 0x39, 0xB2, 0x71,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    static constexpr uint8_t kObjInfo[6] = {0x00, 0x00, 0x03, 0x00, 0x0D, 0x00};

    const std::string text = NSCommon::WideToUtf8String(data);
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        return false;
    std::string native(4, '\0');
    const uint32_t length = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i)
        native[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    native += text;

    bool written = false;
    {
        NSCommon::CompoundStorage storage(path);
        if (!storage.open(true, true))
            return false;
        const auto put = [&](const std::string& name, const void* bytes, std::size_t count) {
            NSCommon::CompoundStream stream(storage, name, true);
            return stream.isValid() && stream.write(bytes, count) == count;
        };
        written = put("\x01"
                      "CompObj",
                      kCompObj, sizeof kCompObj) &&
                  put("\x03"
                      "ObjInfo",
                      kObjInfo, sizeof kObjInfo) &&
                  put("\x01"
                      "Ole10Native",
                      native.data(), native.size()) &&
                  storage.flush();
    }
    if (!written)
        ::unlink(NSCommon::ToNativePath(path).c_str());
    return written;
}

} // namespace NSEditorBinary
