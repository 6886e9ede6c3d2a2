#pragma once
// The two framings every section of the document binary shares. An item is a
// type byte, a LONG length and that many bytes of body; a property is a type
// byte, a length kind and a value whose size the kind gives (kind 6: a LONG
// length first). Sections are items listed by the main table at offset 0.
//
// Reading is bounded: an item or value whose length is negative, runs past
// its enclosing length or past the data is a cut stream, and after every
// callback the stream is put at the end of the element whatever the
// callback read, so one bad record cannot shift the ones behind it.
#include "editor_binary/stream/BinaryStreamReader.h"
#include "editor_binary/stream/BinaryStreamWriter.h"

#include <cstdint>

namespace NSEditorBinary {
namespace Document {

enum class MainTableType : uint8_t {
    Signature = 0,
    Numbering = 3,
    HdrFtr = 4,
    Style = 5,
    Document = 6,
    Other = 7,
    Comments = 8,
    Settings = 9,
};

enum class OtherType : uint8_t {
    ImageMap = 0,
    EmbeddedFontsMarker = 2,
    ThemeRecord = 3,
};

enum class PropertyLengthKind : uint8_t {
    Null = 0,
    Byte = 1,
    Short = 2,
    Three = 3,
    Long = 4,
    Double = 5,
    Variable = 6,
    Double64 = 7,
    Long64 = 8,
};

// Bytes the writer reserves for the main table; the first section starts here.
constexpr int32_t kMainTableSize = 640;
// The value of the signature section's one property.
constexpr int32_t kFormatVersion = 5;

// Callback answers and loop results. A callback returns kRecordRead after
// consuming the body, kRecordSkip to have the loop pass over it; any other
// value ends every enclosing loop with that value.
constexpr int kRecordRead = 0;
constexpr int kRecordSkip = 1;
constexpr int kReadCut = 85;           // a length beyond its bounds or the data
constexpr int kReadBadLengthKind = -1; // a property length kind above 8
constexpr int kReadTooDeep = 86;       // nesting beyond the reader's limit
// "cut stream", "unknown property length kind", ... for a loop result.
const char* ReadResultText(int result);

// Records nest (tables in cells, text boxes in shapes, ...); beyond this many
// open loops a stream is refused rather than followed.
constexpr int kMaxRecordDepth = 64;

// The item framing on the writing side: a type byte, a LONG length patched
// in when the body is done.
class CBinaryItemWriter
{
public:
    explicit CBinaryItemWriter(CBinaryStreamWriter& stream) : m_oStream(stream) {}

    // Writes the type and reserves the length; returns where the length goes.
    int32_t WriteItemStart(uint8_t type);
    // Reserves a length without a type byte (after a property header of kind 6).
    int32_t WriteItemWithLengthStart();
    // Patches the length at position to the bytes written since.
    void WriteItemEnd(int32_t position);

    CBinaryStreamWriter& Stream() { return m_oStream; }

protected:
    CBinaryStreamWriter& m_oStream;
};

// The two loops over one stream, with one depth counter for all nesting
// through them. Callbacks are called as callback(type, size) with the stream
// at the first byte of the body or value.
class CRecordReader
{
public:
    explicit CRecordReader(CBinaryStreamReader& stream, int maxDepth = kMaxRecordDepth)
        : m_oStream(stream), m_nMaxDepth(maxDepth)
    {
    }

    CBinaryStreamReader& Stream() { return m_oStream; }
    // Where the first failure was found; -1 while there is none.
    int32_t FailureOffset() const { return m_lFailureOffset; }

    // Items filling length bytes from the current position.
    template <class Callback> int ReadRecordsLoop(int32_t length, Callback&& callback)
    {
        return ReadLoop(length, &CRecordReader::ItemHeader, callback);
    }

    // Properties filling length bytes from the current position.
    template <class Callback> int ReadPropertiesLoop(int32_t length, Callback&& callback)
    {
        return ReadLoop(length, &CRecordReader::PropertyHeader, callback);
    }

    // A section at the current position: its LONG length, then its items.
    template <class Callback> int ReadSection(Callback&& callback)
    {
        if (!m_oStream.CanRead(4))
            return Fail(kReadCut);
        const int32_t length = m_oStream.GetLong();
        return ReadRecordsLoop(length, callback);
    }

    // Records the offset of a failure found outside the loops (the current
    // position unless given); returns result.
    int Fail(int result) { return Fail(result, m_oStream.GetPosition()); }
    int Fail(int result, int32_t offset);

private:
    // Reads one element header ending no later than end: its type and the
    // size of its body or value.
    using HeaderReader = int (CRecordReader::*)(int64_t end, uint8_t& type, int32_t& size);

    template <class Callback> int ReadLoop(int32_t length, HeaderReader header, Callback& callback)
    {
        const int entered = Enter(length);
        if (entered != kRecordRead)
            return entered;
        const int64_t end = int64_t(m_oStream.GetPosition()) + length;
        int result = kRecordRead;
        while (result == kRecordRead && m_oStream.GetPosition() < end) {
            int32_t size = 0;
            uint8_t type = 0;
            result = (this->*header)(end, type, size);
            if (result == kRecordRead)
                result = Dispatch(type, size, callback);
        }
        --m_nDepth;
        return result;
    }

    // Checks depth and that length bytes are there; counts the level.
    int Enter(int32_t length);
    int ItemHeader(int64_t end, uint8_t& type, int32_t& length);
    int PropertyHeader(int64_t end, uint8_t& type, int32_t& size);

    template <class Callback> int Dispatch(uint8_t type, int32_t size, Callback& callback)
    {
        const int32_t start = m_oStream.GetPosition();
        const int result = callback(type, size);
        if (result != kRecordRead && result != kRecordSkip) {
            if (m_lFailureOffset < 0)
                m_lFailureOffset = start;
            return result;
        }
        // The header checks keep start + size inside the data.
        m_oStream.Seek(start + size);
        return kRecordRead;
    }

    CBinaryStreamReader& m_oStream;
    int m_nDepth = 0;
    int m_nMaxDepth;
    int32_t m_lFailureOffset = -1;
};

} // namespace Document
} // namespace NSEditorBinary
