#include "editor_binary/stream/BinaryStreamWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace NSEditorBinary {

namespace {
constexpr int32_t kFirstCapacity = 0x100000;

// value x scale truncated toward zero, clamped to the LONG range without its
// lowest value; NaN gives 0.
int32_t ScaleToLong(double value, double scale)
{
    const double scaled = value * scale;
    if (std::isnan(scaled))
        return 0;
    if (scaled >= 2147483647.0)
        return 2147483647;
    if (scaled <= -2147483647.0)
        return -2147483647;
    return static_cast<int32_t>(scaled); // truncates toward zero
}
} // namespace

const char* StreamStatusText(StreamStatus status)
{
    switch (status) {
    case StreamStatus::Ok:
        return "ok";
    case StreamStatus::TooLarge:
        return "the editor binary would exceed its size limit of 512 MiB";
    }
    return "unknown stream status";
}

std::size_t Utf16UnitCount(std::wstring_view text)
{
    std::size_t count = text.size();
    for (wchar_t c : text)
        if (static_cast<uint32_t>(c) > 0xFFFF)
            ++count;
    return count;
}

CBinaryStreamWriter::CBinaryStreamWriter(int32_t maxSize)
    : m_lMaxSize(std::clamp<int32_t>(maxSize, 0, kMaxBinarySize))
{
}

void CBinaryStreamWriter::Clear()
{
    m_lPosition = 0;
    m_lWrittenEnd = 0;
    m_eStatus = StreamStatus::Ok;
    m_arRecordStack.clear();
    m_arMainTable.clear();
}

bool CBinaryStreamWriter::CheckBufferSize(int32_t n)
{
    if (!IsOk() || n < 0)
        return false;
    const int64_t needed = static_cast<int64_t>(m_lPosition) + n;
    if (needed > m_lMaxSize) {
        Fail();
        return false;
    }
    if (!m_pBuffer) {
        m_pBuffer.reset(new uint8_t[kFirstCapacity]());
        m_lCapacity = kFirstCapacity;
    }
    // Strictly less: a write that would fill the buffer exactly still grows it.
    if (needed < m_lCapacity)
        return true;
    int64_t capacity = m_lCapacity;
    while (capacity <= needed)
        capacity *= 2; // needed <= kMaxBinarySize < 2^29, so this stays within 512 MiB
    std::unique_ptr<uint8_t[]> grown(new uint8_t[static_cast<std::size_t>(capacity)]());
    std::memcpy(grown.get(), m_pBuffer.get(), static_cast<std::size_t>(m_lWrittenEnd));
    m_pBuffer = std::move(grown);
    m_lCapacity = static_cast<int32_t>(capacity);
    return true;
}

bool CBinaryStreamWriter::SetPosition(int32_t offset)
{
    if (offset < 0 || offset > m_lWrittenEnd)
        return false;
    m_lPosition = offset;
    return true;
}

void CBinaryStreamWriter::Skip(int32_t n)
{
    // Zeroed rather than left as the buffer held them, so output is reproducible.
    WriteZero(n);
}

void CBinaryStreamWriter::WriteBYTE(uint8_t value)
{
    WriteBYTEArray(&value, 1);
}

void CBinaryStreamWriter::PutLONG(uint8_t* at, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    at[0] = static_cast<uint8_t>(u);
    at[1] = static_cast<uint8_t>(u >> 8);
    at[2] = static_cast<uint8_t>(u >> 16);
    at[3] = static_cast<uint8_t>(u >> 24);
}

void CBinaryStreamWriter::WriteLONG(int32_t value)
{
    uint8_t bytes[4];
    PutLONG(bytes, value);
    WriteBYTEArray(bytes, 4);
}

void CBinaryStreamWriter::WriteDouble(double value)
{
    WriteLONG(ScaleToLong(value, 100000.0));
}

void CBinaryStreamWriter::WriteDoubleReal(double value)
{
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value, "IEEE 754 double expected");
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    WriteBYTEArray(bytes, 8);
}

void CBinaryStreamWriter::WriteBYTEArray(const uint8_t* data, int32_t count)
{
    if (count <= 0 || !data || !CheckBufferSize(count))
        return;
    std::memcpy(m_pBuffer.get() + m_lPosition, data, static_cast<std::size_t>(count));
    m_lPosition += count;
    m_lWrittenEnd = std::max(m_lWrittenEnd, m_lPosition);
}

void CBinaryStreamWriter::WriteZero(int32_t count)
{
    if (count <= 0 || !CheckBufferSize(count))
        return;
    std::memset(m_pBuffer.get() + m_lPosition, 0, static_cast<std::size_t>(count));
    m_lPosition += count;
    m_lWrittenEnd = std::max(m_lWrittenEnd, m_lPosition);
}

void CBinaryStreamWriter::WriteUnit(uint32_t unit)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
    WriteBYTEArray(bytes, 2);
}

void CBinaryStreamWriter::WriteStringRaw(std::wstring_view text)
{
    const std::size_t units = Utf16UnitCount(text);
    if (units == 0)
        return;
    if (units > static_cast<std::size_t>(m_lMaxSize) / 2) {
        Fail();
        return;
    }
    if (!CheckBufferSize(static_cast<int32_t>(units * 2)))
        return;
    for (wchar_t c : text) {
        const auto u = static_cast<uint32_t>(c);
        if (u > 0x10FFFF) {
            // Not a character at all: two replacement units keep the count.
            WriteUnit(0xFFFD);
            WriteUnit(0xFFFD);
        } else if (u > 0xFFFF) {
            const uint32_t v = u - 0x10000;
            WriteUnit(0xD800 + (v >> 10));
            WriteUnit(0xDC00 + (v & 0x3FF));
        } else {
            WriteUnit(u);
        }
    }
}

void CBinaryStreamWriter::WriteStringWithByteLength(std::wstring_view text)
{
    const std::size_t units = Utf16UnitCount(text);
    if (units > static_cast<std::size_t>(m_lMaxSize) / 2) {
        Fail();
        return;
    }
    WriteLONG(static_cast<int32_t>(units * 2));
    WriteStringRaw(text);
}

void CBinaryStreamWriter::StartRecord(int32_t type)
{
    WriteBYTE(static_cast<uint8_t>(type));
    WriteLONG(0);
    // Pushed even after a failure so that StartRecord and EndRecord stay paired.
    m_arRecordStack.push_back(m_lPosition);
}

void CBinaryStreamWriter::EndRecord()
{
    if (m_arRecordStack.empty())
        return;
    const int32_t bodyStart = m_arRecordStack.back();
    m_arRecordStack.pop_back();
    if (!IsOk() || bodyStart < 4 || bodyStart > m_lPosition)
        return;
    PutLONG(m_pBuffer.get() + bodyStart - 4, m_lPosition - bodyStart);
}

void CBinaryStreamWriter::WriteIntAttribute(uint8_t index, int32_t value)
{
    WriteBYTE(index);
    WriteLONG(value);
}

void CBinaryStreamWriter::WriteULongAttribute(uint8_t index, uint32_t value)
{
    WriteBYTE(index);
    WriteULONG(value);
}

void CBinaryStreamWriter::WriteBoolAttribute(uint8_t index, bool value)
{
    WriteBYTE(index);
    WriteBOOL(value);
}

void CBinaryStreamWriter::WriteDoubleAttribute(uint8_t index, double value)
{
    WriteBYTE(index);
    WriteLONG(ScaleToLong(value, 10000.0));
}

void CBinaryStreamWriter::WriteLimitAttribute(uint8_t index, uint8_t code)
{
    WriteBYTE(index);
    WriteBYTE(code);
}

void CBinaryStreamWriter::WriteStringAttribute(uint8_t index, std::wstring_view text)
{
    const std::size_t units = Utf16UnitCount(text);
    if (units > static_cast<std::size_t>(m_lMaxSize) / 2) {
        Fail();
        return;
    }
    WriteBYTE(index);
    WriteLONG(static_cast<int32_t>(units));
    WriteStringRaw(text);
}

void CBinaryStreamWriter::WriteOptionalIntAttribute(uint8_t index, const NSCommon::nullable<int32_t>& value)
{
    if (value.IsInit())
        WriteIntAttribute(index, *value);
}

void CBinaryStreamWriter::WriteOptionalULongAttribute(uint8_t index,
                                                      const NSCommon::nullable<uint32_t>& value)
{
    if (value.IsInit())
        WriteULongAttribute(index, *value);
}

void CBinaryStreamWriter::WriteOptionalBoolAttribute(uint8_t index, const NSCommon::nullable<bool>& value)
{
    if (value.IsInit())
        WriteBoolAttribute(index, *value);
}

void CBinaryStreamWriter::WriteOptionalDoubleAttribute(uint8_t index, const NSCommon::nullable<double>& value)
{
    if (value.IsInit())
        WriteDoubleAttribute(index, *value);
}

void CBinaryStreamWriter::WriteOptionalStringAttribute(uint8_t index, const NSCommon::nullable_string& value)
{
    if (value.IsInit())
        WriteStringAttribute(index, *value);
}

void CBinaryStreamWriter::StartMainRecord(int32_t type)
{
    m_arMainTable.emplace_back(type, m_lPosition);
}

bool CBinaryStreamWriter::WriteMainTable()
{
    const int64_t tableSize = static_cast<int64_t>(m_arMainTable.size()) * 5;
    if (!IsOk() || tableSize > m_lWrittenEnd)
        return false;
    uint8_t* at = m_pBuffer.get();
    for (const auto& entry : m_arMainTable) {
        at[0] = static_cast<uint8_t>(entry.first);
        PutLONG(at + 1, entry.second);
        at += 5;
    }
    return true;
}

} // namespace NSEditorBinary
