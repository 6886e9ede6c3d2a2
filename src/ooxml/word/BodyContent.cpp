#include "ooxml/word/BodyContent.h"

#include "ooxml/math/MathContent.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Drawing.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunObjects.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Table.h"

#include <string_view>

namespace OOX {
namespace Logic {

namespace {

using Factory = std::unique_ptr<WritingElement> (*)(XmlUtils::CXmlLiteReader&);

struct ContentRow
{
    std::wstring_view local; // in the main namespace
    Factory create;
};

template <class T> std::unique_ptr<WritingElement> Make(XmlUtils::CXmlLiteReader& reader)
{
    return NSCommon::MakeFrom<T>(reader);
}

// Run content. w:ruby is not modelled here and is kept as raw XML.
constexpr ContentRow kRunContent[] = {
    {L"t", Make<CText>},
    {L"tab", Make<CTab>},
    {L"br", Make<CBr>},
    {L"delText", Make<CDelText>},
    {L"instrText", Make<CInstrText>},
    {L"delInstrText", Make<CDelInstrText>},
    {L"fldChar", Make<CFldChar>},
    {L"cr", Make<CCr>},
    {L"sym", Make<CSym>},
    {L"ptab", Make<CPTab>},
    {L"noBreakHyphen", Make<CNoBreakHyphen>},
    {L"softHyphen", Make<CSoftHyphen>},
    {L"lastRenderedPageBreak", Make<CLastRenderedPageBreak>},
    {L"footnoteReference", Make<CFootnoteReference>},
    {L"endnoteReference", Make<CEndnoteReference>},
    {L"commentReference", Make<CCommentReference>},
    {L"footnoteRef", Make<CFootnoteRef>},
    {L"endnoteRef", Make<CEndnoteRef>},
    {L"annotationRef", Make<CAnnotationRef>},
    {L"separator", Make<CSeparator>},
    {L"continuationSeparator", Make<CContinuationSeparator>},
    {L"pgNum", Make<CPgNum>},
    {L"dayLong", Make<CDayLong>},
    {L"dayShort", Make<CDayShort>},
    {L"monthLong", Make<CMonthLong>},
    {L"monthShort", Make<CMonthShort>},
    {L"yearLong", Make<CYearLong>},
    {L"yearShort", Make<CYearShort>},
    {L"pict", Make<CPicture>},
    {L"object", Make<CObject>},
    {L"contentPart", Make<CContentPart>},
    {L"drawing", Make<CDrawing>},
};

// Paragraph, inline-container and block content; table rows and cells too,
// since a content control around rows or cells reads its content with this
// table. Math (m:oMath, m:oMathPara) is created by the math dispatch.
constexpr ContentRow kFlowContent[] = {
    {L"r", Make<CRun>},
    {L"p", Make<CParagraph>},
    {L"tbl", Make<CTbl>},
    {L"tr", Make<CTr>},
    {L"tc", Make<CTc>},
    {L"sdt", Make<CSdt>},
    {L"hyperlink", Make<CHyperlink>},
    {L"fldSimple", Make<CFldSimple>},
    {L"ins", Make<CIns>},
    {L"del", Make<CDel>},
    {L"moveFrom", Make<CMoveFrom>},
    {L"moveTo", Make<CMoveTo>},
    {L"bookmarkStart", Make<CBookmarkStart>},
    {L"bookmarkEnd", Make<CBookmarkEnd>},
    {L"commentRangeStart", Make<CCommentRangeStart>},
    {L"commentRangeEnd", Make<CCommentRangeEnd>},
    {L"moveFromRangeStart", Make<CMoveFromRangeStart>},
    {L"moveFromRangeEnd", Make<CMoveFromRangeEnd>},
    {L"moveToRangeStart", Make<CMoveToRangeStart>},
    {L"moveToRangeEnd", Make<CMoveToRangeEnd>},
    {L"customXmlDelRangeStart", Make<CCustomXmlDelRangeStart>},
    {L"customXmlDelRangeEnd", Make<CCustomXmlDelRangeEnd>},
    {L"customXmlInsRangeStart", Make<CCustomXmlInsRangeStart>},
    {L"customXmlInsRangeEnd", Make<CCustomXmlInsRangeEnd>},
    {L"customXmlMoveFromRangeStart", Make<CCustomXmlMoveFromRangeStart>},
    {L"customXmlMoveFromRangeEnd", Make<CCustomXmlMoveFromRangeEnd>},
    {L"customXmlMoveToRangeStart", Make<CCustomXmlMoveToRangeStart>},
    {L"customXmlMoveToRangeEnd", Make<CCustomXmlMoveToRangeEnd>},
    {L"permStart", Make<CPermStart>},
    {L"permEnd", Make<CPermEnd>},
    {L"proofErr", Make<CProofErr>},
    {L"smartTag", Make<CSmartTag>},
    {L"customXml", Make<CCustomXml>},
    {L"dir", Make<CDir>},
    {L"bdo", Make<CBdo>},
};

template <std::size_t N>
std::unique_ptr<WritingElement> Create(XmlUtils::CXmlLiteReader& reader, const ContentRow (&table)[N],
                                       EContentLevel level)
{
    const XmlNameView name = ReaderNameView(reader);
    if (name.ns == ENamespace::W) {
        for (const ContentRow& row : table)
            if (name.SameLocalName(row.local))
                return row.create(reader);
    } else if (name.ns == ENamespace::M) {
        return CreateMathContent(reader);
    } else if (name.Is(ENamespace::MC, L"AlternateContent")) {
        auto content = std::make_unique<CAlternateContent>(level);
        content->fromXML(reader);
        return content;
    }
    return NSCommon::MakeFrom<CRawElement>(reader);
}

} // namespace

std::unique_ptr<WritingElement> CreateRunContent(XmlUtils::CXmlLiteReader& reader)
{
    return Create(reader, kRunContent, EContentLevel::Run);
}

std::unique_ptr<WritingElement> CreateFlowContent(XmlUtils::CXmlLiteReader& reader)
{
    return Create(reader, kFlowContent, EContentLevel::Flow);
}

void ReadContent(XmlUtils::CXmlLiteReader& reader, EContentLevel level, ElementList& items)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        items.push_back(level == EContentLevel::Run ? CreateRunContent(reader) : CreateFlowContent(reader));
    items.shrink_to_fit(); // complete: no room kept for children that never come
}

void WriteContent(XmlUtils::CXmlSink& out, const ElementList& items)
{
    for (const auto& item : items)
        if (item)
            item->WriteXml(out);
}

ElementList CopyContent(const ElementList& items, EContentLevel level)
{
    XmlUtils::CXmlSink xml;
    xml += L"<w:sdtContent>";
    WriteContent(xml, items);
    xml += L"</w:sdtContent>";
    ElementList copy;
    ReadXmlThroughReader(xml.ToWide(),
                         [&](XmlUtils::CXmlLiteReader& reader) { ReadContent(reader, level, copy); });
    return copy;
}

} // namespace Logic
} // namespace OOX
