// Reads arbitrary bytes as a numbering, styles, footnotes, endnotes, header
// or footer, comments, extended comments or people part (the first byte
// chooses which) and writes it back; what was written must read again and
// write the same text a second time.
#include "common/WideString.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<OOX::CWordPartFile> MakePart(uint8_t selector)
{
    switch (selector % 8) {
    case 0:
        return std::make_unique<OOX::Word::CNumbering>();
    case 1:
        return std::make_unique<OOX::Word::CStyles>();
    case 2:
        return std::make_unique<OOX::Word::CFootnotes>();
    case 3:
        return std::make_unique<OOX::Word::CEndnotes>();
    case 4:
        return std::make_unique<OOX::Word::CHdrFtr>();
    case 5:
        return std::make_unique<OOX::Word::CComments>();
    case 6:
        return std::make_unique<OOX::Word::CCommentsExt>();
    default:
        return std::make_unique<OOX::Word::CPeople>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::wstring xml =
        NSCommon::Utf8ToWide(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    auto part = MakePart(data[0]);
    if (!part->ReadXml(xml))
        return 0;
    const std::wstring written = part->toXML();
    auto again = MakePart(data[0]);
    if (!again->ReadXml(written))
        std::abort(); // a written part that does not read back
    if (again->toXML() != written)
        std::abort(); // a second round changed the part
    return 0;
}
