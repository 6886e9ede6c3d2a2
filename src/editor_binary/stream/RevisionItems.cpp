#include "editor_binary/stream/RevisionItems.h"

#include <algorithm>

namespace NSEditorBinary {

namespace {
// The type byte, a LONG length patched once the value is written, the value.
template <class WriteValue> void WriteItem(CBinaryStreamWriter& writer, uint8_t type, WriteValue&& writeValue)
{
    writer.WriteBYTE(type);
    const int32_t lengthAt = writer.GetPosition();
    writer.Skip(4);
    writeValue();
    const int32_t end = writer.GetPosition();
    if (writer.SetPosition(lengthAt)) {
        writer.WriteLONG(end - lengthAt - 4);
        writer.SetPosition(end);
    }
}
} // namespace

void WriteLongItem(CBinaryStreamWriter& writer, uint8_t type, int32_t value)
{
    WriteItem(writer, type, [&] { writer.WriteLONG(value); });
}

void WriteTextItem(CBinaryStreamWriter& writer, uint8_t type, std::wstring_view text)
{
    WriteItem(writer, type, [&] { writer.WriteStringRaw(text); });
}

void WriteRevisionItems(CBinaryStreamWriter& writer, const NSCommon::nullable_string& author,
                        const NSCommon::nullable<SimpleTypes::CDateTime>& date,
                        const NSCommon::nullable<SimpleTypes::CDecimalNumber<>>& id,
                        const NSCommon::nullable_string& userId)
{
    if (author.IsInit())
        WriteTextItem(writer, RevisionItemType::Author, *author);
    if (date.IsInit())
        WriteTextItem(writer, RevisionItemType::Date, date->ToString());
    if (id.IsInit())
        WriteLongItem(writer, RevisionItemType::Id, id->GetValue());
    if (userId.IsInit())
        WriteTextItem(writer, RevisionItemType::UserId, *userId);
}

void WriteRevisionItems(CBinaryStreamWriter& writer, const ComplexTypes::Word::CTrackChange& revision)
{
    WriteRevisionItems(writer, revision.m_sAuthor, revision.m_oDate, revision.m_oId, revision.m_sUserId);
}

bool ReadRevisionItems(CBinaryStreamReader& reader, int32_t blockLength, CRevisionAttributes& attributes)
{
    const int32_t start = reader.GetPosition();
    // A block that claims more than the data holds ends with the data.
    const int32_t end = start + std::clamp(blockLength, 0, reader.GetRemaining());
    bool sound = blockLength >= 0 && blockLength <= reader.GetRemaining();
    while (reader.GetPosition() < end) {
        const int32_t left = end - reader.GetPosition();
        if (left < 5) {
            sound = false; // a cut item header
            break;
        }
        const uint8_t type = reader.GetUChar();
        const int32_t length = reader.GetLong();
        if (length < 0 || length > left - 5) {
            sound = false;
            break;
        }
        const int32_t valueEnd = reader.GetPosition() + length;
        switch (type) {
        case RevisionItemType::Author:
            attributes.author = reader.GetStringBytes(length);
            break;
        case RevisionItemType::Date:
            attributes.date = reader.GetStringBytes(length);
            break;
        case RevisionItemType::UserId:
            attributes.userId = reader.GetStringBytes(length);
            break;
        case RevisionItemType::Id:
        case RevisionItemType::VMerge:
        case RevisionItemType::VMergeOrig: {
            if (length < 4) {
                sound = false;
                break;
            }
            const int32_t value = reader.GetLong();
            (type == RevisionItemType::Id       ? attributes.id
             : type == RevisionItemType::VMerge ? attributes.vMerge
                                                : attributes.vMergeOrig) = value;
            break;
        }
        default:
            break; // not a revision attribute: skipped by its length
        }
        reader.Seek(valueEnd);
    }
    reader.Seek(end);
    return sound;
}

} // namespace NSEditorBinary
