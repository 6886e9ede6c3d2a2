#pragma once
// The settings section from the settings part: the colour scheme mapping,
// the default tab stop and change tracking (the math settings have their
// place among them). Every other setting stays out of the binary; the
// even-and-odd-headers setting travels in every section instead.
#include "editor_binary/document/DocumentFraming.h"

namespace OOX {
class CSettings;
}

namespace NSEditorBinary {
namespace Document {

enum class SettingsType : uint8_t {
    ClrSchemeMapping = 0,
    DefaultTabStop = 1,
    MathPr = 2,
    TrackRevisions = 3
};

// The slots of the colour scheme mapping, in list order.
enum class ClrSchemeSlot : uint8_t {
    Accent1 = 0,
    Accent2 = 1,
    Accent3 = 2,
    Accent4 = 3,
    Accent5 = 4,
    Accent6 = 5,
    Bg1 = 6,
    Bg2 = 7,
    FollowedHyperlink = 8,
    Hyperlink = 9,
    T1 = 10,
    T2 = 11,
};
constexpr int kClrSchemeSlots = 12;
// The values of a slot: the names of the scheme's colours, by code.
extern const wchar_t* const kClrSchemeValues[kClrSchemeSlots];

class CSettingsWriter : public CBinaryItemWriter
{
public:
    using CBinaryItemWriter::CBinaryItemWriter;
    // The body of the settings section; empty when no setting is written.
    void Write(const OOX::CSettings& settings);
};

} // namespace Document
} // namespace NSEditorBinary
