// The text-flow element classes pass the schema-driven round trip: run
// content, fields and form fields, range markers, paragraph-level elements,
// content controls, paragraphs, runs, inline and revision containers.
#include "../SchemaRoundTrip.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphElements.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/Sdt.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Logic;

TEST(SchemaClasses, Flow)
{
    DorvexTest::ExpectSchemaRoundTrips<CAnnotationRef, CContinuationSeparator, CCr, CDayLong, CDayShort,
                                       CEndnoteRef, CFootnoteRef, CLastRenderedPageBreak, CMonthLong,
                                       CMonthShort, CNoBreakHyphen, CPgNum, CSeparator, CSoftHyphen, CTab,
                                       CYearLong, CYearShort, CBr, CSym, CPTab, CCommentReference,
                                       CFootnoteReference, CEndnoteReference>();
    DorvexTest::ExpectSchemaRoundTrips<
        CBookmarkStart, CBookmarkEnd, CCommentRangeStart, CCommentRangeEnd, CMoveFromRangeStart,
        CMoveFromRangeEnd, CMoveToRangeStart, CMoveToRangeEnd, CCustomXmlDelRangeStart, CCustomXmlDelRangeEnd,
        CCustomXmlInsRangeStart, CCustomXmlInsRangeEnd, CCustomXmlMoveFromRangeStart,
        CCustomXmlMoveFromRangeEnd, CCustomXmlMoveToRangeStart, CCustomXmlMoveToRangeEnd, CPermStart,
        CPermEnd, CProofErr>();
    DorvexTest::ExpectSchemaRoundTrips<CFFCheckBox, CFFDDList, CFFTextInput, CFFData, CFldChar, CFldSimple>();
    DorvexTest::ExpectSchemaRoundTrips<CNumPr, CTabs, CPBdr>();
    DorvexTest::ExpectSchemaRoundTrips<CSdtComboBox, CSdtDropDownList, CSdtDocPart, CDate, CPlaceHolder,
                                       CSdtPr, CSdtEndPr, CSdtContent, CSdt>();
    DorvexTest::ExpectSchemaRoundTrips<CParagraph, CRun, CHyperlink, CSmartTag, CCustomXml, CDir, CBdo, CIns,
                                       CDel, CMoveFrom, CMoveTo>();
}

} // namespace
