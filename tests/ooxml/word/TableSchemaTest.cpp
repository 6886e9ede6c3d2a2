// The table family passes the schema-driven round trip: the property sets of
// tables, rows, cells and row exceptions with their revision records, their
// edge sets, the grid, and the attributes of rows and cells.
#include "../SchemaRoundTrip.h"
#include "ooxml/word/Table.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Logic;

TEST(SchemaClasses, Tables)
{
    DorvexTest::ExpectSchemaRoundTrips<CTableProperty, CTblPrChange, CTableRowProperties, CTrPrChange,
                                       CTableCellProperties, CTcPrChange, CHeaders, CTblPrEx, CTblPrExChange,
                                       CTblBorders, CTblCellMar, CTcBorders, CTcMar, CTblGrid, CTblGridChange,
                                       CTr, CTc>();
}

} // namespace
