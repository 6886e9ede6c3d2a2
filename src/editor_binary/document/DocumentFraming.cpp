#include "editor_binary/document/DocumentFraming.h"

namespace NSEditorBinary {
namespace Document {

const char* ReadResultText(int result)
{
    switch (result) {
    case kRecordRead:
        return "read";
    case kReadCut:
        return "cut stream: a length runs past its record or the data";
    case kReadBadLengthKind:
        return "unknown property length kind";
    case kReadTooDeep:
        return "records nested too deeply";
    default:
        return "damaged record";
    }
}

int32_t CBinaryItemWriter::WriteItemStart(uint8_t type)
{
    m_oStream.WriteBYTE(type);
    return WriteItemWithLengthStart();
}

int32_t CBinaryItemWriter::WriteItemWithLengthStart()
{
    const int32_t position = m_oStream.GetPosition();
    m_oStream.Skip(4);
    return position;
}

void CBinaryItemWriter::WriteItemEnd(int32_t position)
{
    const int32_t end = m_oStream.GetPosition();
    if (!m_oStream.SetPosition(position))
        return;
    m_oStream.WriteLONG(end - position - 4);
    m_oStream.SetPosition(end);
}

int CRecordReader::Fail(int result, int32_t offset)
{
    if (m_lFailureOffset < 0)
        m_lFailureOffset = offset;
    return result;
}

int CRecordReader::Enter(int32_t length)
{
    if (m_nDepth >= m_nMaxDepth)
        return Fail(kReadTooDeep);
    if (!m_oStream.CanRead(length))
        return Fail(kReadCut);
    ++m_nDepth;
    return kRecordRead;
}

int CRecordReader::ItemHeader(int64_t end, uint8_t& type, int32_t& length)
{
    if (end - m_oStream.GetPosition() < 5)
        return Fail(kReadCut);
    type = m_oStream.GetUChar();
    length = m_oStream.GetLong();
    if (length < 0 || length > end - m_oStream.GetPosition())
        return Fail(kReadCut);
    return kRecordRead;
}

int CRecordReader::PropertyHeader(int64_t end, uint8_t& type, int32_t& size)
{
    static constexpr int32_t kFixedSizes[] = {0, 1, 2, 3, 4, 4, 0, 8, 8};
    if (end - m_oStream.GetPosition() < 2)
        return Fail(kReadCut);
    type = m_oStream.GetUChar();
    const uint8_t kind = m_oStream.GetUChar();
    if (kind > static_cast<uint8_t>(PropertyLengthKind::Long64))
        return Fail(kReadBadLengthKind);
    if (kind == static_cast<uint8_t>(PropertyLengthKind::Variable)) {
        if (end - m_oStream.GetPosition() < 4)
            return Fail(kReadCut);
        size = m_oStream.GetLong();
    } else {
        size = kFixedSizes[kind];
    }
    if (size < 0 || size > end - m_oStream.GetPosition())
        return Fail(kReadCut);
    return kRecordRead;
}

} // namespace Document
} // namespace NSEditorBinary
