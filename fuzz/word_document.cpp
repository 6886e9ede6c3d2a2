// Reads arbitrary bytes as the main document part (w:document) through the
// pull reader and writes it back; what was written must read again, write
// the same text a second time, and survive a copy.
#include "ooxml/word/Document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OOX::Logic::CDocumentContent content;
    if (!content.ReadBytes(reinterpret_cast<const char*>(data), size))
        return 0;
    const std::wstring written = content.toXML();
    OOX::Logic::CDocumentContent again;
    if (!again.ReadXml(written))
        std::abort(); // written part that does not read back
    if (again.toXML() != written)
        std::abort(); // a second round changed the part
    OOX::Logic::CDocumentContent copy(content);
    copy = again;
    copy = copy;
    return 0;
}
