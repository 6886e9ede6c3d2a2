#include "editor_binary/document/SettingsWriter.h"

#include "editor_binary/document/MathWriter.h"
#include "editor_binary/document/PropertyValueWriter.h"
#include "ooxml/word/Settings.h"

#include <string>

namespace NSEditorBinary {
namespace Document {

const wchar_t* const kClrSchemeValues[kClrSchemeSlots] = {
    L"accent1", L"accent2", L"accent3",           L"accent4",   L"accent5", L"accent6",
    L"dark1",   L"dark2",   L"followedHyperlink", L"hyperlink", L"light1",  L"light2"};

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

// A slot whose value names no colour of the scheme is left out.
void WriteSlot(CPropertyWriter& w, ClrSchemeSlot slot, const NSCommon::nullable_string& value)
{
    if (!value.IsInit())
        return;
    for (int code = 0; code < kClrSchemeSlots; ++code)
        if (*value == kClrSchemeValues[code]) {
            w.WriteByteProperty(Type(slot), static_cast<uint8_t>(code));
            return;
        }
}

} // namespace

void CSettingsWriter::Write(const OOX::CSettings& settings)
{
    CPropertyWriter w(m_oStream);
    if (settings.m_oClrSchemeMapping.IsInit()) {
        const auto& map = *settings.m_oClrSchemeMapping;
        const int32_t at = WriteItemStart(Type(SettingsType::ClrSchemeMapping));
        WriteSlot(w, ClrSchemeSlot::Accent1, map.m_sAccent1);
        WriteSlot(w, ClrSchemeSlot::Accent2, map.m_sAccent2);
        WriteSlot(w, ClrSchemeSlot::Accent3, map.m_sAccent3);
        WriteSlot(w, ClrSchemeSlot::Accent4, map.m_sAccent4);
        WriteSlot(w, ClrSchemeSlot::Accent5, map.m_sAccent5);
        WriteSlot(w, ClrSchemeSlot::Accent6, map.m_sAccent6);
        WriteSlot(w, ClrSchemeSlot::Bg1, map.m_sBg1);
        WriteSlot(w, ClrSchemeSlot::Bg2, map.m_sBg2);
        WriteSlot(w, ClrSchemeSlot::FollowedHyperlink, map.m_sFollowedHyperlink);
        WriteSlot(w, ClrSchemeSlot::Hyperlink, map.m_sHyperlink);
        WriteSlot(w, ClrSchemeSlot::T1, map.m_sT1);
        WriteSlot(w, ClrSchemeSlot::T2, map.m_sT2);
        WriteItemEnd(at);
    }
    if (settings.m_oDefaultTabStop.IsInit() && settings.m_oDefaultTabStop->m_oVal.IsInit()) {
        const int32_t at = WriteItemStart(Type(SettingsType::DefaultTabStop));
        m_oStream.WriteDouble(PointsToMm(settings.m_oDefaultTabStop->m_oVal->ToPoints()));
        WriteItemEnd(at);
    }
    if (settings.m_oMathPr.IsInit()) {
        const int32_t at = WriteItemStart(Type(SettingsType::MathPr));
        WriteMathSettings(m_oStream, *settings.m_oMathPr);
        WriteItemEnd(at);
    }
    if (settings.m_oTrackRevisions.IsInit()) {
        const int32_t at = WriteItemStart(Type(SettingsType::TrackRevisions));
        m_oStream.WriteBOOL(settings.m_oTrackRevisions->m_oVal.ToBool());
        WriteItemEnd(at);
    }
}

} // namespace Document
} // namespace NSEditorBinary
