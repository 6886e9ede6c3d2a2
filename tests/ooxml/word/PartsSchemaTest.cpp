// The element classes of the styles, numbering, font table and comments
// parts pass the schema-driven round trip.
#include "../SchemaRoundTrip.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/FontTable.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaClasses, Styles)
{
    DorvexTest::ExpectSchemaRoundTrips<OOX::Logic::CTableStyleProperties, OOX::CStyle, OOX::CDocDefaults,
                                       OOX::CLatentStyles>();
}

TEST(SchemaClasses, Numbering)
{
    using namespace OOX::Numbering;
    DorvexTest::ExpectSchemaRoundTrips<CLvl, CAbstractNum, CNumLvl, CNum, CNumPicBullet>();
}

TEST(SchemaClasses, FontTable)
{
    DorvexTest::ExpectSchemaRoundTrips<OOX::CFont>();
}

TEST(SchemaClasses, CommentsAndPeople)
{
    DorvexTest::ExpectSchemaRoundTrips<OOX::CComment, OOX::CCommentExt, OOX::CPresenceInfo, OOX::CPerson>();
}

} // namespace
