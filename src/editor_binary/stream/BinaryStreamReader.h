#pragma once
// Bounded cursor over a block of an editor binary that the caller owns. Every
// read that does not fit returns a neutral value and leaves the position
// unchanged, so damaged or cut data never leads outside the block.
#include <cstdint>
#include <string>

namespace NSEditorBinary {

class CBinaryStreamReader
{
public:
    // End of an attribute block, also returned at the end of the data.
    static constexpr uint8_t kAttributeEnd = 0xFB;

    CBinaryStreamReader() = default;

    // Binds to data[start, start + size); positions stay offsets from data.
    // Bad bounds (negative, overflowing or with no data) bind an empty block
    // and return false.
    bool Init(const uint8_t* data, int32_t start, int32_t size);

    int32_t GetPosition() const { return m_lPosition; }
    int32_t GetSize() const { return m_lEnd; } // offset one past the last readable byte
    int32_t GetRemaining() const { return m_lEnd - m_lPosition; }
    // n more bytes are there (never overflows; a negative n is false).
    bool CanRead(int32_t n) const { return n >= 0 && n <= m_lEnd - m_lPosition; }
    // 0 on success; 1 when the offset lies outside [start, end] (unchanged).
    int32_t Seek(int32_t offset);
    // 1 for a negative n, else Seek(position + n).
    int32_t Skip(int32_t n);
    // Reads a LONG length and skips that many bytes.
    int32_t SkipRecord();

    uint8_t GetUChar();
    bool GetBool();             // true only for the byte 1
    uint8_t GetAttributeType(); // kAttributeEnd at the end of the data
    int32_t GetLong();
    uint32_t GetULong();
    double GetDouble(); // LONG / 100,000
    double GetDoubleReal();
    // The current pointer, then n bytes further; null when n < 0 or they
    // are not there.
    const uint8_t* GetPointer(int32_t n);

    // n bytes as UTF-16LE (an odd last byte is consumed and dropped).
    std::wstring GetStringBytes(int32_t n);
    // n code units; counts above INT32_MAX / 2 are refused.
    std::wstring GetStringChars(int32_t n);
    // LONG count of code units, then the units (the count is consumed even
    // when the units are not there).
    std::wstring GetStringCounted();
    std::string GetStringA(int32_t n);
    std::string GetStringACounted();

private:
    const uint8_t* m_pData = nullptr;
    int32_t m_lStart = 0;
    int32_t m_lEnd = 0;
    int32_t m_lPosition = 0;
};

} // namespace NSEditorBinary
