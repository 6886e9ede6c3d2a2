#pragma once
// The settings section read back into settings elements. The items are
// collected (a later item of a kind replaces an earlier one) and written in
// the order of the schema, together with the even-and-odd-headers setting,
// which the binary keeps in the sections.
#include "editor_binary/document/DocumentFraming.h"

#include <string>

namespace NSEditorBinary {
namespace Document {

struct CSettingsRecord
{
    // Elements made when read; empty when absent.
    std::wstring trackRevisions, defaultTabStop, mathPr, clrSchemeMapping;
    bool evenAndOddHeaders = false;

    // What a binary without a settings section stands for: the default tab
    // stop and colour scheme mapping of a new document.
    void SetDefaults();
    std::wstring ToXml() const;
};

// The callback of the settings section's items.
int ReadSettingsItem(CRecordReader& reader, uint8_t type, int32_t length, CSettingsRecord& record);

} // namespace Document
} // namespace NSEditorBinary
