// Fuzz entry of the document binary reader: any bytes are read as a decoded
// document binary into a package writer whose parts are then made as texts,
// in memory; nothing touches the disk. Failures are fine, faults are not.
#include "editor_binary/document/DocumentReader.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 24))
        return 0;
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    OOX::Word::CDocxPackageWriter package(L"/nonexistent/dorvex-fuzz");
    NSEditorBinary::Document::ReadDocumentBinary(bytes.get(), static_cast<int32_t>(size), package);
    package.m_settings.ToXml();
    package.m_styles.ToXml();
    package.m_fontTable.ToXml();
    package.m_documentRels.ToXml();
    package.m_contentTypes.ToXml();
    package.m_document.Head();
    return 0;
}
