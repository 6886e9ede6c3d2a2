#include "editor_binary/document/SettingsReader.h"

#include "common/NumberText.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/MathReader.h"
#include "editor_binary/document/PropertyRecordsReader.h"
#include "editor_binary/document/SettingsWriter.h"

#include <array>

namespace NSEditorBinary {
namespace Document {

namespace {

// The attributes of the mapping by slot, with the value each has unless a
// property sets it.
struct Slot
{
    const wchar_t* attribute;
    uint8_t fallback;
};
constexpr Slot kSlots[kClrSchemeSlots] = {{L"w:accent1", 0},   {L"w:accent2", 1}, {L"w:accent3", 2},
                                          {L"w:accent4", 3},   {L"w:accent5", 4}, {L"w:accent6", 5},
                                          {L"w:bg1", 10},      {L"w:bg2", 11},    {L"w:followedHyperlink", 8},
                                          {L"w:hyperlink", 9}, {L"w:t1", 6},      {L"w:t2", 7}};

} // namespace

void CSettingsRecord::SetDefaults()
{
    defaultTabStop = L"<w:defaultTabStop w:val=\"708\"/>";
    clrSchemeMapping =
        L"<w:clrSchemeMapping w:bg1=\"light1\" w:t1=\"dark1\" w:bg2=\"light2\" w:t2=\"dark2\" "
        L"w:accent1=\"accent1\" w:accent2=\"accent2\" w:accent3=\"accent3\" w:accent4=\"accent4\" "
        L"w:accent5=\"accent5\" w:accent6=\"accent6\" w:hyperlink=\"hyperlink\" "
        L"w:followedHyperlink=\"followedHyperlink\"/>";
}

std::wstring CSettingsRecord::ToXml() const
{
    std::wstring out = trackRevisions + defaultTabStop;
    if (evenAndOddHeaders)
        out += L"<w:evenAndOddHeaders/>";
    return out + mathPr + clrSchemeMapping;
}

int ReadSettingsItem(CRecordReader& reader, uint8_t type, int32_t length, CSettingsRecord& record)
{
    CBinaryStreamReader& stream = reader.Stream();
    switch (static_cast<SettingsType>(type)) {
    case SettingsType::ClrSchemeMapping: {
        std::array<uint8_t, kClrSchemeSlots> values;
        for (int i = 0; i < kClrSchemeSlots; ++i)
            values[i] = kSlots[i].fallback;
        const int result = reader.ReadPropertiesLoop(length, [&](uint8_t slot, int32_t size) {
            if (slot >= kClrSchemeSlots || size < 1)
                return kRecordSkip;
            // A value that names no colour of the scheme leaves the slot as it was.
            const uint8_t value = stream.GetUChar();
            if (value < kClrSchemeSlots)
                values[slot] = value;
            return kRecordRead;
        });
        std::wstring text = L"<w:clrSchemeMapping";
        for (int i = 0; i < kClrSchemeSlots; ++i)
            text += std::wstring(L" ") + kSlots[i].attribute + L"=\"" + kClrSchemeValues[values[i]] + L"\"";
        record.clrSchemeMapping = text + L"/>";
        return result;
    }
    case SettingsType::DefaultTabStop:
        if (length < 4)
            return kRecordSkip;
        record.defaultTabStop =
            L"<w:defaultTabStop w:val=\"" + NSCommon::IntToWide(MmToTwips(stream.GetDouble())) + L"\"/>";
        return kRecordRead;
    case SettingsType::MathPr:
        record.mathPr.clear();
        return ReadMathSettings(reader, length, record.mathPr);
    case SettingsType::TrackRevisions:
        if (length < 1)
            return kRecordSkip;
        record.trackRevisions =
            stream.GetUChar() == 1 ? L"<w:trackRevisions/>" : L"<w:trackRevisions w:val=\"false\"/>";
        return kRecordRead;
    default:
        return kRecordSkip;
    }
}

} // namespace Document
} // namespace NSEditorBinary
