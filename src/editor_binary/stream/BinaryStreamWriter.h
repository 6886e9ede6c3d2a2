#pragma once
// The byte-stream writer behind every editor binary (document, spreadsheet and
// presentation): little-endian primitives, UTF-16LE strings, records with
// back-patched lengths, attribute blocks and the presentation main table, all
// appended to one growing buffer that the caller finally encodes as a file.
#include "common/Nullable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NSEditorBinary {

// The largest binary whose base64 length still fits a 32-bit count: the
// file head and both sides of the stream are bounded by it.
constexpr int32_t kMaxBinarySize = 0x1FFFFFFF; // 536,870,911 bytes, just under 512 MiB

enum class StreamStatus {
    Ok = 0,
    TooLarge = 1, // a write would pass kMaxBinarySize (or the writer's own limit); it was dropped
};
const char* StreamStatusText(StreamStatus status);

class CBinaryStreamWriter
{
public:
    // maxSize bounds the stream (kMaxBinarySize at most); lower limits serve
    // callers that embed a stream in another and tests.
    explicit CBinaryStreamWriter(int32_t maxSize = kMaxBinarySize);
    CBinaryStreamWriter(const CBinaryStreamWriter&) = delete;
    CBinaryStreamWriter& operator=(const CBinaryStreamWriter&) = delete;

    // Forgets the content and the open records, keeps the buffer.
    void Clear();
    void ClearShapeSize()
    {
        m_lShapeWidth = 0;
        m_lShapeHeight = 0;
    }

    int32_t GetPosition() const { return m_lPosition; }
    const uint8_t* GetBuffer() const { return m_pBuffer.get(); }
    int32_t GetCapacity() const { return m_lCapacity; }
    // Ok until a write was refused for size; once failed, every later write is
    // dropped so the stream never holds a half-written record silently.
    StreamStatus GetStatus() const { return m_eStatus; }
    bool IsOk() const { return m_eStatus == StreamStatus::Ok; }

    // Moves back to an offset already written (to patch a length) or forward
    // again up to the furthest byte written; anything else is refused.
    bool SetPosition(int32_t offset);
    // Reserves n zero bytes and moves past them; callers patch them later.
    void Skip(int32_t n);
    // Makes room for n more bytes; false when the stream would pass its limit.
    bool CheckBufferSize(int32_t n);

    void WriteBYTE(uint8_t value);
    void WriteSBYTE(signed char value) { WriteBYTE(static_cast<uint8_t>(value)); }
    void WriteBOOL(bool value) { WriteBYTE(value ? 1 : 0); }
    void WriteLONG(int32_t value);
    void WriteULONG(uint32_t value) { WriteLONG(static_cast<int32_t>(value)); }
    // value x 100,000 truncated, clamped to +/-2,147,483,647; NaN gives 0.
    void WriteDouble(double value);
    // The 8 bytes of the IEEE 754 double.
    void WriteDoubleReal(double value);
    void WriteBYTEArray(const uint8_t* data, int32_t count);
    void WriteZero(int32_t count);

    // UTF-16LE code units with no length and no terminator.
    void WriteStringRaw(std::wstring_view text);
    // LONG byte count (2 x code units), then the code units.
    void WriteStringWithByteLength(std::wstring_view text);

    // BYTE type and a LONG length patched by EndRecord.
    void StartRecord(int32_t type);
    // Closes the innermost open record; nothing when none is open.
    void EndRecord();
    int32_t GetRecordDepth() const { return static_cast<int32_t>(m_arRecordStack.size()); }

    // Element is any class with toDADI(CBinaryStreamWriter&).
    template <class T> void WriteRecord(int32_t type, const T& element)
    {
        StartRecord(type);
        element.toDADI(*this);
        EndRecord();
    }
    template <class T> void WriteOptionalRecord(int32_t type, const NSCommon::nullable<T>& element)
    {
        if (element.IsInit())
            WriteRecord(type, *element);
    }
    template <class T> void WriteOptionalRecord(int32_t type, const std::shared_ptr<T>& element)
    {
        if (element)
            WriteRecord(type, *element);
    }
    // The array record: LONG count, then one record per element (also for an
    // empty vector).
    template <class T>
    void WriteRecordArray(int32_t type, int32_t elementType, const std::vector<T>& elements)
    {
        StartRecord(type);
        WriteLONG(static_cast<int32_t>(elements.size()));
        for (const T& e : elements)
            WriteRecord(elementType, e);
        EndRecord();
    }

    void WriteIntAttribute(uint8_t index, int32_t value);
    void WriteULongAttribute(uint8_t index, uint32_t value);
    void WriteBoolAttribute(uint8_t index, bool value);
    // value x 10,000, truncated and clamped as WriteDouble does.
    void WriteDoubleAttribute(uint8_t index, double value);
    // The one-byte code of an enumeration value.
    void WriteLimitAttribute(uint8_t index, uint8_t code);
    // LONG count of code units (not bytes), then the code units.
    void WriteStringAttribute(uint8_t index, std::wstring_view text);

    void WriteOptionalIntAttribute(uint8_t index, const NSCommon::nullable<int32_t>& value);
    void WriteOptionalULongAttribute(uint8_t index, const NSCommon::nullable<uint32_t>& value);
    void WriteOptionalBoolAttribute(uint8_t index, const NSCommon::nullable<bool>& value);
    void WriteOptionalDoubleAttribute(uint8_t index, const NSCommon::nullable<double>& value);
    void WriteOptionalStringAttribute(uint8_t index, const NSCommon::nullable_string& value);
    // Any enumeration holder whose value has GetBYTECode().
    template <class T> void WriteOptionalLimitAttribute(uint8_t index, const NSCommon::nullable<T>& value)
    {
        if (value.IsInit())
            WriteLimitAttribute(index, static_cast<uint8_t>(value->GetBYTECode()));
    }

    // Presentation main table: remembers {type, position} just before the
    // section's record starts.
    void StartMainRecord(int32_t type);
    // Writes the remembered entries (5 bytes each) at offset 0 without moving
    // the position; false when they do not fit the bytes written there.
    bool WriteMainTable();
    const std::vector<std::pair<int32_t, int32_t>>& GetMainTable() const { return m_arMainTable; }

    // Shape size in EMU left by the drawing converter for picture writers.
    void SetShapeSize(int32_t width, int32_t height)
    {
        m_lShapeWidth = width;
        m_lShapeHeight = height;
    }
    // Millimetres, or -1.0 when unset.
    double GetShapeWidthMM() const { return m_lShapeWidth == 0 ? -1.0 : m_lShapeWidth / 36000.0; }
    double GetShapeHeightMM() const { return m_lShapeHeight == 0 ? -1.0 : m_lShapeHeight / 36000.0; }

private:
    void Fail() { m_eStatus = StreamStatus::TooLarge; }
    void WriteUnit(uint32_t unit);
    void PutLONG(uint8_t* at, int32_t value);

    std::unique_ptr<uint8_t[]> m_pBuffer;
    int32_t m_lCapacity = 0;
    int32_t m_lPosition = 0;
    int32_t m_lWrittenEnd = 0; // furthest position reached, the bound of SetPosition
    int32_t m_lMaxSize = kMaxBinarySize;
    StreamStatus m_eStatus = StreamStatus::Ok;
    std::vector<int32_t> m_arRecordStack; // body starts of the open records; grows with nesting
    std::vector<std::pair<int32_t, int32_t>> m_arMainTable;
    int32_t m_lShapeWidth = 0;
    int32_t m_lShapeHeight = 0;
};

// Code units of a wide text as they go into the stream: UTF-16 units; a value
// above U+FFFF (never in well-formed wide text) becomes its surrogate pair
// rather than losing bits.
std::size_t Utf16UnitCount(std::wstring_view text);

} // namespace NSEditorBinary
