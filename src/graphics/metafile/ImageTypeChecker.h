#pragma once
// Picture-type sniffing from the first bytes of a picture: the file extension
// a converter gives a picture held in memory, and the codec number under which
// a raster frame opens a picture file. Only a few header bytes are looked at;
// nothing here decodes a picture.
#include <cstddef>
#include <cstdint>
#include <string>

// Codec numbers a raster frame opens files under.
enum ImageCodecType : int32_t {
    kImageTypeNone = 0,
    kImageTypeBmp = 1,
    kImageTypeGif = 2,
    kImageTypeJpeg = 3,
    kImageTypePng = 4,
    kImageTypeIco = 5,
    kImageTypeTiff = 6,
    kImageTypeTga = 7,
    kImageTypePcx = 8,
    kImageTypeWmf = 10,
    kImageTypeJpeg2000 = 11,
    kImageTypeSunRaster = 15,
    kImageTypePsd = 20,
    kImageTypeEmf = 21,
    kImageTypeWwbb = 22, // "WWBB1111" and one binary signature
    kImageTypeSvm = 23,
};

class CImageTypeChecker
{
public:
    // Bytes read from a file for detection.
    static constexpr std::size_t kProbeSize = 4096;

    // The extension for a picture held in memory: "bmp", "emf", "gif", "ico",
    // "jpg", "pcx", "png", "ras", "tif", "wmf" or "svm" by the first test that
    // matches, "jpg" when none does. Does not depend on earlier detections.
    static std::wstring GetExtensionByData(const unsigned char* bytes, std::size_t length);

    // Reads up to the first 4,096 bytes of the file and detects their codec
    // number; false when the file cannot be read or nothing matches.
    bool IsImageFile(const std::wstring& path);
    // True (type 23) when the file starts with an SVM header.
    bool IsSvmFile(const std::wstring& path);
    // The detection of IsImageFile on bytes in memory.
    bool DetectByData(const unsigned char* bytes, std::size_t length);

    // Codec number of the last detection, 0 when nothing was detected.
    int32_t GetType() const { return m_type; }

private:
    int32_t m_type = kImageTypeNone;
};
