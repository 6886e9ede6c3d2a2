// Arbitrary bytes as the two inputs of a legacy document's helpers: an
// equation's document (its first math zone must read back as a zone) and a
// picture's bytes, stored from the descriptor and from a picture-store entry
// (each picture's file must be named with the extension of its target).
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/math/LegacyEquation.h"
#include "ooxml/math/LegacyPicture.h"
#include "ooxml/math/MathContent.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void CheckNames(const DocFileFormat::PictureMedia& media)
{
    if (media.Media().size() != media.Targets().size())
        std::abort();
    for (std::size_t i = 0; i < media.Media().size(); ++i) {
        const std::wstring& target = media.Targets()[i];
        const std::wstring& extension = media.Media()[i].extension;
        if (target.size() < extension.size() ||
            target.compare(target.size() - extension.size(), extension.size(), extension) != 0)
            std::abort(); // a file and its relationship that disagree
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::wstring math;
    if (OOX::Logic::ExtractMathXml(text, math) && math.compare(0, 8, L"<m:oMath") != 0)
        std::abort(); // what was found is not a zone

    DocFileFormat::PictureDescriptor picture;
    picture.bytes.assign(data, data + size);
    DocFileFormat::BlipStoreEntry entry;
    entry.type = size > 0 ? data[0] : 0;
    entry.hasRecord = true;
    entry.data.assign(data, data + size);
    DocFileFormat::PictureDescriptor stored;
    stored.blipStoreEntry = &entry;
    DocFileFormat::PictureMedia media;
    DocFileFormat::StorePicture(&picture, media);
    DocFileFormat::StorePicture(&stored, media);
    CheckNames(media);
    return 0;
}
