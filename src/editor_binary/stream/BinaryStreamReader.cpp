#include "editor_binary/stream/BinaryStreamReader.h"

#include <cstring>
#include <limits>

namespace NSEditorBinary {

bool CBinaryStreamReader::Init(const uint8_t* data, int32_t start, int32_t size)
{
    if (!data || start < 0 || size < 0 || size > std::numeric_limits<int32_t>::max() - start) {
        m_pData = nullptr;
        m_lStart = m_lEnd = m_lPosition = 0;
        return data == nullptr && start == 0 && size == 0;
    }
    m_pData = data;
    m_lStart = start;
    m_lPosition = start;
    m_lEnd = start + size;
    return true;
}

int32_t CBinaryStreamReader::Seek(int32_t offset)
{
    // Positions before the bound start are outside the block as well.
    if (offset < m_lStart || offset > m_lEnd)
        return 1;
    m_lPosition = offset;
    return 0;
}

int32_t CBinaryStreamReader::Skip(int32_t n)
{
    if (!CanRead(n))
        return 1;
    m_lPosition += n;
    return 0;
}

int32_t CBinaryStreamReader::SkipRecord()
{
    return Skip(GetLong());
}

uint8_t CBinaryStreamReader::GetUChar()
{
    if (!CanRead(1))
        return 0;
    return m_pData[m_lPosition++];
}

bool CBinaryStreamReader::GetBool()
{
    return GetUChar() == 1;
}

uint8_t CBinaryStreamReader::GetAttributeType()
{
    return CanRead(1) ? GetUChar() : kAttributeEnd;
}

uint32_t CBinaryStreamReader::GetULong()
{
    if (!CanRead(4))
        return 0;
    const uint8_t* p = m_pData + m_lPosition;
    m_lPosition += 4;
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

int32_t CBinaryStreamReader::GetLong()
{
    return static_cast<int32_t>(GetULong());
}

double CBinaryStreamReader::GetDouble()
{
    return GetLong() / 100000.0;
}

double CBinaryStreamReader::GetDoubleReal()
{
    if (!CanRead(8))
        return 0.0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(m_pData[m_lPosition + i]) << (8 * i);
    m_lPosition += 8;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const uint8_t* CBinaryStreamReader::GetPointer(int32_t n)
{
    if (!m_pData || !CanRead(n))
        return nullptr;
    const uint8_t* p = m_pData + m_lPosition;
    m_lPosition += n;
    return p;
}

std::wstring CBinaryStreamReader::GetStringBytes(int32_t n)
{
    if (n <= 0 || !CanRead(n))
        return std::wstring();
    const uint8_t* p = m_pData + m_lPosition;
    std::wstring text(static_cast<std::size_t>(n / 2), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(p[2 * i] | p[2 * i + 1] << 8);
    m_lPosition += n;
    return text;
}

std::wstring CBinaryStreamReader::GetStringChars(int32_t n)
{
    if (n <= 0 || n > std::numeric_limits<int32_t>::max() / 2)
        return std::wstring();
    return GetStringBytes(2 * n);
}

std::wstring CBinaryStreamReader::GetStringCounted()
{
    return GetStringChars(GetLong());
}

std::string CBinaryStreamReader::GetStringA(int32_t n)
{
    if (n <= 0 || !CanRead(n))
        return std::string();
    std::string text(reinterpret_cast<const char*>(m_pData + m_lPosition), static_cast<std::size_t>(n));
    m_lPosition += n;
    return text;
}

std::string CBinaryStreamReader::GetStringACounted()
{
    return GetStringA(GetLong());
}

} // namespace NSEditorBinary
