#include "graphics/metafile/ImageTypeChecker.h"

#include "common/File.h"

#include <cstring>
#include <vector>

namespace {

// Every test reads only the bytes its length check covers.
class SniffBuffer
{
public:
    SniffBuffer(const unsigned char* bytes, std::size_t length) : m_bytes(bytes), m_length(bytes ? length : 0)
    {
    }

    std::size_t size() const { return m_length; }
    unsigned char at(std::size_t i) const { return m_bytes[i]; }
    bool Has(std::size_t offset, const void* expected, std::size_t count) const
    {
        return offset <= m_length && count <= m_length - offset &&
               std::memcmp(m_bytes + offset, expected, count) == 0;
    }
    uint32_t U32Le(std::size_t offset) const
    {
        return static_cast<uint32_t>(m_bytes[offset]) | static_cast<uint32_t>(m_bytes[offset + 1]) << 8 |
               static_cast<uint32_t>(m_bytes[offset + 2]) << 16 |
               static_cast<uint32_t>(m_bytes[offset + 3]) << 24;
    }

private:
    const unsigned char* m_bytes;
    std::size_t m_length;
};

bool IsBmp(const SniffBuffer& b)
{
    if (b.size() < 34 || !b.Has(0, "BM", 2))
        return false;
    const unsigned char bits = b.at(28);
    const bool knownBitCount = bits == 0x00 || bits == 0x01 || bits == 0x04 || bits == 0x08 || bits == 0x10 ||
                               bits == 0x18 || bits == 0x20;
    return b.at(6) == 0 && b.at(7) == 0 && b.at(26) == 1 && b.at(27) == 0 && knownBitCount && b.at(29) == 0 &&
           b.at(30) <= 0x05 && b.at(31) == 0 && b.at(32) == 0 && b.at(33) == 0;
}

bool IsEmf(const SniffBuffer& b)
{
    return b.size() >= 44 && b.Has(0, "\x01\x00\x00\x00", 4) && b.Has(40, " EMF", 4);
}

bool IsGif(const SniffBuffer& b)
{
    // Any "GIF8" start already covers "GIF87a" and "GIF89a".
    return b.Has(0, "GIF8", 4);
}

bool IsIco(const SniffBuffer& b)
{
    if (b.size() < 22 || b.at(0) != 0 || b.at(1) != 0)
        return false;
    // The offset of the first image comes from the file: 64-bit arithmetic, so
    // an offset near 2^32 cannot wrap into a read outside the buffer. The
    // first image needs its 40-byte header and a little more inside the buffer.
    const uint64_t offset = b.U32Le(18);
    if (offset + 44 > static_cast<uint64_t>(b.size()))
        return false;
    const uint32_t width = b.U32Le(static_cast<std::size_t>(offset) + 4);
    const uint32_t directoryWidth = b.at(6) == 0 ? 256u : b.at(6);
    return width == directoryWidth;
}

bool IsJpeg(const SniffBuffer& b)
{
    return b.Has(0, "\xFF\xD8\xFF", 3);
}

bool IsPcx(const SniffBuffer& b)
{
    if (b.size() < 4 || b.at(0) != 0x0A || b.at(1) > 0x05)
        return false;
    const unsigned char bits = b.at(3);
    return bits == 1 || bits == 2 || bits == 4 || bits == 8;
}

bool IsPng(const SniffBuffer& b)
{
    return b.Has(0, "\x89PNG\x0D\x0A\x1A\x0A\x00\x00\x00\x0DIHDR", 16);
}

bool IsSunRaster(const SniffBuffer& b)
{
    return b.size() >= 16 && b.Has(0, "\x59\xA6\x6A\x95\x00\x00", 6) && b.at(15) == 0x18;
}

bool IsTiff(const SniffBuffer& b)
{
    return b.Has(0, "II\x2A\x00", 4) || b.Has(0, "MM\x00\x2A", 4);
}

bool IsWmf(const SniffBuffer& b)
{
    return b.Has(0, "\xD7\xCD\xC6\x9A\x00\x00", 6) || b.Has(0, "\x01\x00\x09\x00\x00\x03", 6);
}

bool IsSvm(const SniffBuffer& b)
{
    return b.Has(0, "VCLMTF\x01\x00\x31\x00\x00\x00", 12);
}

bool IsTga(const SniffBuffer& b)
{
    if (b.size() < 17)
        return false;
    const unsigned char colorMap = b.at(1);
    const unsigned char imageType = b.at(2);
    const bool knownKind =
        (colorMap == 1 && (imageType == 0x01 || imageType == 0x09)) ||
        (colorMap == 0 && (imageType == 0x02 || imageType == 0x03 || imageType == 0x0A || imageType == 0x0B));
    const unsigned char bits = b.at(16);
    return knownKind && (bits == 0x08 || bits == 0x10 || bits == 0x18 || bits == 0x20);
}

bool IsWwbb(const SniffBuffer& b)
{
    return b.Has(0, "WWBB1111", 8) ||
           b.Has(0, "\x00\x00\x02\x00\x02\x10\xC9\x00\x02\x00\xC8\x06\x4C\x00\x02\x00", 16);
}

bool IsPsd(const SniffBuffer& b)
{
    return b.size() >= 12 && b.Has(0, "8BPS", 4) && b.at(6) == 0 && b.at(7) == 0 && b.at(8) == 0x18 &&
           b.at(9) == 0 && b.at(10) == 0 && b.at(11) == 0x18;
}

bool IsJ2kCodestream(const SniffBuffer& b)
{
    return b.size() >= 52 && b.Has(0, "\xFF\x4F\xFF\x51", 4);
}

constexpr char kJp2Signature[] = "\x00\x00\x00\x0C\x6A\x50\x20\x20\x0D\x0A\x87\x0A";

bool IsJp2(const SniffBuffer& b)
{
    return b.size() >= 32 && b.Has(0, kJp2Signature, 12) && b.Has(12, "\x00\x00\x00", 3) &&
           b.Has(16, "ftypjp2 \x00\x00\x00\x00", 12);
}

bool IsMj2(const SniffBuffer& b)
{
    return b.size() >= 32 && b.Has(0, kJp2Signature, 12) && b.Has(12, "\x00\x00\x00\x18", 4) &&
           b.Has(16, "ftypmjp2\x00\x00\x00\x00mjp2", 16);
}

struct NamedTest
{
    bool (*matches)(const SniffBuffer&);
    const wchar_t* extension;
    int32_t type;
};

// The order of each list is the order of precedence: the first match wins.
constexpr NamedTest kExtensionTests[] = {
    {IsBmp, L"bmp", kImageTypeBmp},   {IsEmf, L"emf", kImageTypeEmf},
    {IsGif, L"gif", kImageTypeGif},   {IsIco, L"ico", kImageTypeIco},
    {IsJpeg, L"jpg", kImageTypeJpeg}, {IsPcx, L"pcx", kImageTypePcx},
    {IsPng, L"png", kImageTypePng},   {IsSunRaster, L"ras", kImageTypeSunRaster},
    {IsTiff, L"tif", kImageTypeTiff}, {IsWmf, L"wmf", kImageTypeWmf},
    {IsSvm, L"svm", kImageTypeSvm},
};

constexpr NamedTest kCodecTests[] = {
    {IsBmp, nullptr, kImageTypeBmp},
    {IsGif, nullptr, kImageTypeGif},
    {IsPng, nullptr, kImageTypePng},
    {IsTga, nullptr, kImageTypeTga},
    {IsPcx, nullptr, kImageTypePcx},
    {IsJpeg, nullptr, kImageTypeJpeg},
    {IsEmf, nullptr, kImageTypeEmf},
    {IsWmf, nullptr, kImageTypeWmf},
    {IsTiff, nullptr, kImageTypeTiff},
    {IsIco, nullptr, kImageTypeIco},
    {IsWwbb, nullptr, kImageTypeWwbb},
    {IsPsd, nullptr, kImageTypePsd},
    {IsSunRaster, nullptr, kImageTypeSunRaster},
    {IsJ2kCodestream, nullptr, kImageTypeJpeg2000},
    {IsJp2, nullptr, kImageTypeJpeg2000},
    {IsMj2, nullptr, kImageTypeJpeg2000},
};

// Up to limit bytes from the start of the file; false when it cannot be read.
bool ReadHead(const std::wstring& path, std::size_t limit, std::vector<unsigned char>& head)
{
    NSCommon::CBinaryFile file;
    if (!file.OpenFile(path))
        return false;
    head.resize(limit);
    std::size_t got = 0;
    const bool ok = file.ReadFile(head.data(), head.size(), &got);
    head.resize(got);
    return ok;
}

} // namespace

std::wstring CImageTypeChecker::GetExtensionByData(const unsigned char* bytes, std::size_t length)
{
    const SniffBuffer buffer(bytes, length);
    for (const NamedTest& test : kExtensionTests)
        if (test.matches(buffer))
            return test.extension;
    return L"jpg";
}

bool CImageTypeChecker::DetectByData(const unsigned char* bytes, std::size_t length)
{
    m_type = kImageTypeNone;
    const SniffBuffer buffer(bytes, length);
    for (const NamedTest& test : kCodecTests) {
        if (test.matches(buffer)) {
            m_type = test.type;
            break;
        }
    }
    return m_type != kImageTypeNone;
}

bool CImageTypeChecker::IsImageFile(const std::wstring& path)
{
    m_type = kImageTypeNone;
    std::vector<unsigned char> head;
    if (!ReadHead(path, kProbeSize, head))
        return false;
    return DetectByData(head.data(), head.size());
}

bool CImageTypeChecker::IsSvmFile(const std::wstring& path)
{
    m_type = kImageTypeNone;
    std::vector<unsigned char> head;
    if (!ReadHead(path, 12, head))
        return false;
    if (IsSvm(SniffBuffer(head.data(), head.size())))
        m_type = kImageTypeSvm;
    return m_type != kImageTypeNone;
}
