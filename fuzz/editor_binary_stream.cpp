// Fuzz entry of the editor binary's byte layer: the file head and base64 of
// all three kinds, the bounded stream reader driven by the input itself, and
// the revision items. The reader must never leave its block, whatever
// lengths and counts the bytes claim.
#include "editor_binary/stream/BinaryStreamReader.h"
#include "editor_binary/stream/FileHead.h"
#include "editor_binary/stream/RevisionItems.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace NSEditorBinary;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Each step takes an operation byte and, where needed, an argument from the
// data being read, so the input chooses both the reads and their sizes.
void DriveReader(const uint8_t* data, int32_t size)
{
    CBinaryStreamReader r;
    const int32_t start = size > 3 ? 3 : 0;
    Check(r.Init(data, start, size - start));
    for (int steps = 0; steps < 4096 && r.GetRemaining() > 0; ++steps) {
        const int32_t before = r.GetPosition();
        switch (r.GetUChar() % 14) {
        case 0:
            r.GetLong();
            break;
        case 1:
            r.GetDoubleReal();
            break;
        case 2:
            r.GetAttributeType();
            break;
        case 3: {
            const std::wstring text = r.GetStringCounted();
            Check(text.size() <= static_cast<std::size_t>(size));
            break;
        }
        case 4:
            r.GetStringBytes(r.GetLong());
            break;
        case 5:
            r.GetStringACounted();
            break;
        case 6:
            r.SkipRecord();
            break;
        case 7:
            r.Seek(r.GetLong());
            break;
        case 8: {
            const int32_t n = r.GetLong();
            const uint8_t* p = r.GetPointer(n);
            if (p)
                Check(p >= data && p + n <= data + size);
            break;
        }
        case 9:
            r.Skip(r.GetLong());
            break;
        case 10: {
            CRevisionAttributes attributes;
            const int32_t length = r.GetLong();
            const int32_t at = r.GetPosition();
            ReadRevisionItems(r, length, attributes);
            Check(r.GetPosition() >= at);
            break;
        }
        case 11:
            r.GetStringChars(r.GetLong());
            break;
        case 12:
            r.GetDouble();
            break;
        default:
            r.GetBool();
            break;
        }
        Check(r.GetPosition() >= start && r.GetPosition() <= size);
        if (r.GetPosition() == before)
            break; // a seek back to where it was: stop rather than loop
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    // An exact-size copy so that any over-read is caught.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(bytes.get(), data, size);

    for (EditorBinaryKind kind :
         {EditorBinaryKind::Document, EditorBinaryKind::Spreadsheet, EditorBinaryKind::Presentation}) {
        CDecodedEditorBinary decoded;
        if (DecodeEditorBinary(kind, bytes.get(), size, decoded) == BinaryHeadStatus::Ok) {
            Check(decoded.data.size() <= size);
            // What was decoded encodes back to text that decodes to the same bytes.
            std::string text;
            Check(EncodeEditorBinary(kind, decoded.data.data(), static_cast<int32_t>(decoded.data.size()),
                                     text));
            CDecodedEditorBinary again;
            Check(DecodeEditorBinary(kind, reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                     again) == BinaryHeadStatus::Ok);
            Check(again.data == decoded.data);
            if (!decoded.data.empty())
                DriveReader(decoded.data.data(), static_cast<int32_t>(decoded.data.size()));
        }
    }
    DriveReader(bytes.get(), static_cast<int32_t>(size));
    return 0;
}
