#pragma once
// The two media registries of the editor binaries and the OLE package writer.
//
// CImageManager works while an editor binary is written from a package: it
// copies or re-encodes the pictures the model uses into the editor's media
// folder under generated names ("image7.png", "display5image3.wmf" for a
// metafile with an OLE object) and hands back the record whose name the
// binary stores. CImageManager2 works the other way, while a package is
// rebuilt from a binary: it copies a media file named by the binary into the
// package's media folder as "image" + number, finds its metafile and OLE
// companions and returns the relationship targets. Both give one file per
// source however often it is used.
//
// Sources are untrusted. CImageManager takes only parts inside the package
// root it is given; CImageManager2 takes only a plain media file name (no
// separator, "..", drive or scheme), resolved in the source media folder.
// URLs are fetched only when downloads are allowed (common/FileDownloader.h);
// otherwise the picture counts as missing. Pictures above the pixel limit
// (DORVEX_MAX_PICTURE_PIXELS) are not decoded but copied as they are.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CFontManager;

namespace NSEditorBinary {

class CBinaryStreamWriter;

// The setting that bounds the pictures decoded for re-encoding, and its
// default: width x height.
constexpr const char* kMaxPicturePixelsVariable = "DORVEX_MAX_PICTURE_PIXELS";
constexpr uint64_t kDefaultMaxPicturePixels = 100'000'000;
uint64_t MaxPicturePixels();

// Kinds of media file of a record.
enum ImageRecordType : int32_t {
    kImageJpeg = 0,
    kImagePng = 1,
    kImagePng2 = 2,
    kImageWmf = 3,
    kImageEmf = 4,
    kImageSvg = 5,
};

struct CImageRecord
{
    int32_t type = kImageJpeg;
    int32_t number = -1; // -1: nothing was registered
    bool flag = true;
    std::wstring prefix = L"image"; // or "display%dimage" for pictures with companions
    // The extension (with its dot, possibly empty) of a file copied as it
    // was because it could not be decoded; the type's extension otherwise.
    bool keepsOwnExtension = false;
    std::wstring ownExtension;

    // prefix + number, the stem of the media file and its companions.
    std::wstring GetStem() const;
    // The media file's name: stem + "." + the type's extension.
    std::wstring GetMediaFileName() const;
};

class CImageManager
{
public:
    CImageManager() = default;

    // For a new document: registrations forgotten, numbering restarts at 1
    // and re-encoded pictures are bounded to 1,200 pixels.
    void Clear();

    void SetMediaFolder(const std::wstring& folder) { m_mediaFolder = folder; }
    // The unpacked package the sources come from; local sources outside it
    // are refused.
    void SetPackageRoot(const std::wstring& folder) { m_packageRoot = folder; }
    // Used to draw metafiles (not owned).
    void SetFontManager(CFontManager* manager) { m_fontManager = manager; }
    void SetMaxSize(int32_t size) { m_maxSize = size; }
    void SetRasterMode(int32_t mode) { m_rasterMode = mode; }

    // Registers the picture at source (a part path or a URL) with the OLE
    // object binary oleFile (or empty); sizes in millimetres, -1 when not
    // given. The record (also stored in out) has number -1 when the picture
    // is missing or refused.
    CImageRecord GenerateImage(CImageRecord& out, const std::wstring& source, const std::wstring& oleFile,
                               double widthMM, double heightMM);

    // Restores the registry from a parameter block; false (and nothing
    // changed) when the block is cut short or holds an unknown type.
    bool Restore(const uint8_t* data, int32_t size);

    // Writes the media list's attribute block: for each registered source in
    // key order, a string attribute holding the media file name whose index
    // byte is the position modulo 256.
    void WriteMediaList(CBinaryStreamWriter& writer) const;

    const std::vector<CImageRecord>& GetRecords() const { return m_inOrder; }
    const std::wstring& GetMediaFolder() const { return m_mediaFolder; }
    int32_t GetMaxSize() const { return m_maxSize; }
    // A media file could not be written.
    bool HasFailed() const { return m_failed; }

private:
    bool IsInsidePackage(const std::wstring& path) const;
    // name: the source's own name (the URL of a download), whose extension
    // a file copied as it is keeps.
    CImageRecord Register(const std::wstring& path, const std::wstring& alternativeKey,
                          const std::wstring& name, const std::wstring& oleFile, double width, double height);
    void SaveRaster(const std::wstring& path, const std::wstring& name, CImageRecord& record);
    bool CopyInto(const std::wstring& source, const std::wstring& name);

    std::map<std::wstring, CImageRecord> m_bySource;
    std::map<int32_t, CImageRecord> m_byNumber;
    std::vector<CImageRecord> m_inOrder;
    std::wstring m_mediaFolder;
    std::wstring m_packageRoot;
    int32_t m_maxSize = 2000;
    int32_t m_lastNumber = 0;
    int32_t m_rasterMode = 0;
    CFontManager* m_fontManager = nullptr;
    bool m_failed = false;
};

// What CImageManager2 returns for one source: relationship targets and the
// files made in the package. All empty when the picture is missing.
struct CImageManager2Result
{
    std::wstring imageTarget;
    std::wstring oleTarget;
    std::wstring oleFilePath;
    std::wstring mediaFilePath;
    bool failed = false; // a file of the picture could not be written
};

class CImageManager2
{
public:
    CImageManager2() = default;

    // Registrations forgotten; the next image and OLE numbers are 1.
    void Init();
    // Where the media files named by the binary lie.
    void SetSrcMedia(const std::wstring& folder) { m_srcMedia = folder; }
    void SetDstMedia(const std::wstring& folder) { m_dstMedia = folder; }
    void SetDstEmbed(const std::wstring& folder) { m_dstEmbed = folder; }
    // True: targets "media/..." and "embeddings/..."; false: "../media/...".
    void SetTargetsBesidePart(bool beside) { m_targetsBesidePart = beside; }

    // source: a media file name or a URL; data: text to embed as an OLE
    // package (or empty); key: the registry key, the source when empty.
    CImageManager2Result GenerateImage(const std::wstring& source, const std::wstring& data,
                                       const std::wstring& key);

    // Restores the registry from a parameter block; false (and nothing
    // changed) when the block is cut short.
    bool Restore(const uint8_t* data, int32_t size);

    int32_t GetNextImageNumber() const { return m_nextImage; }
    int32_t GetNextOleNumber() const { return m_nextOle; }
    const std::wstring& GetDstMedia() const { return m_dstMedia; }
    bool HasFailed() const { return m_failed; }

private:
    CImageManager2Result GenerateFromUrl(const std::wstring& url);
    CImageManager2Result Place(const std::wstring& imageFile, std::wstring extension,
                               const std::wstring& oleFile, const std::wstring& data);

    std::map<std::wstring, CImageManager2Result> m_byKey;
    int32_t m_nextImage = 0;
    int32_t m_nextOle = 0;
    std::wstring m_srcMedia;
    std::wstring m_dstMedia;
    std::wstring m_dstEmbed;
    bool m_targetsBesidePart = false;
    bool m_failed = false;
};

// An OLE object file holding a piece of text as an embedded "Package" object.
class COlePackageWriter
{
public:
    // Writes the compound file at path; false (and no file left) when it
    // cannot be made.
    static bool CreateFromData(const std::wstring& path, const std::wstring& data);
};

// Writes the attribute block of a name list (media or font list): 0xFA, one
// string attribute per name whose index byte is its position modulo 256 (so
// the name at position 251 carries the index 0xFB, which readers take as the
// end of the block: the format is kept as peers read it), 0xFB.
void WriteNameListAttributes(CBinaryStreamWriter& writer, const std::vector<std::wstring>& names);

} // namespace NSEditorBinary
