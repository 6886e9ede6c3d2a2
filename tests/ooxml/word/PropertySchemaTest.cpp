// The paragraph and run property sets and their revision records pass the
// schema-driven round trip.
#include "../SchemaRoundTrip.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/RunProperty.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Logic;

TEST(SchemaClasses, ParagraphAndRunProperties)
{
    DorvexTest::ExpectSchemaRoundTrips<CParagraphProperty, CRunProperty, CPPrChange, CRPrChange>();
}

} // namespace
