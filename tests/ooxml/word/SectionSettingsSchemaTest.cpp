// The section properties and the settings pass the schema-driven round trip;
// the settings part itself is checked the same way, from its own schema.
#include "../SchemaRoundTrip.h"
#include "ooxml/word/SectPr.h"
#include "ooxml/word/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OOX::Logic;
using namespace OOX::Settings;

TEST(SchemaClasses, SectionProperties)
{
    DorvexTest::ExpectSchemaRoundTrips<CSectionProperty, CSectPrChange, CColumns, CFtnProps, CEdnProps,
                                       CPageBorders>();
}

TEST(SchemaClasses, Settings)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CWriteProtection, CDocProtect, CView, CStyleSort, CDocType, CCharacterSpacing, CZoom, CWritingStyle,
        CProof, CStylePaneFilter, CTrackChangesView, CNoLineBreaksAfter, CNoLineBreaksBefore,
        CSaveThroughXslt, CFootnoteSepRef, CEndnoteSepRef, CFtnDocProps, CEdnDocProps, CCompatSetting,
        CCompat, CDocVar, CDocVars, CDocRsids, CColorSchemeMapping, CCaption, CAutoCaption, CAutoCaptions,
        CCaptions, CReadingModeInkLockDown, CSmartTagType>();
}

// The part: every setting of the schema set once is read, written in schema
// order, and reads back to the same text.
TEST(SchemaClasses, SettingsPart)
{
    DorvexTest::SchemaSample::Builder<OOX::CSettings> rows(0, false);
    OOX::CSettings::Schema(rows);
    std::wstring root = L"<w:settings";
    for (const OOX::NamespaceInfo& row : OOX::NamespaceRegistry())
        root.append(L" xmlns:").append(row.prefix).append(L"=\"").append(row.transitional).append(L"\"");
    root += L">";

    OOX::CSettings first;
    ASSERT_TRUE(first.ReadXml(root + rows.children + L"</w:settings>"));
    const std::wstring written = first.toXML();
    OOX::CSettings second;
    ASSERT_TRUE(second.ReadXml(written));
    EXPECT_EQ(written, second.toXML());

    // The start tag of each row, after the previous one.
    const auto startTag = [&written](const std::wstring& local, std::size_t from) {
        for (std::size_t at = written.find(L":" + local, from); at != std::wstring::npos;
             at = written.find(L":" + local, at + 1)) {
            const std::size_t end = at + 1 + local.size();
            const std::size_t open = written.rfind(L'<', at);
            if (end < written.size() && std::wstring(L" />").find(written[end]) != std::wstring::npos &&
                open != std::wstring::npos && written.find_first_of(L" >", open) > at)
                return at;
        }
        return std::wstring::npos;
    };
    std::size_t at = 0;
    for (const std::wstring& local : rows.names) {
        const std::size_t found = startTag(local, at);
        EXPECT_NE(found, std::wstring::npos)
            << DorvexTest::Detail::Narrow(local) << " missing or out of order";
        if (found != std::wstring::npos)
            at = found + 1;
    }
}

} // namespace
