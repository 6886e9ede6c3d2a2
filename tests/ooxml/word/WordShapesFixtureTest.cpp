// Word-processing shapes, groups and canvases of a DOCX made by LibreOffice
// (a table added to its text box) and of a hand-written canvas, and the
// shape tree of a hand-written diagram drawing part: each subtree read
// through the model is written back as the same XML, and unchanged on a
// second pass.
#include "common/ArchiveHelper.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/word/DiagramDrawing.h"
#include "ooxml/word/SmallParts.h"
#include "ooxml/word/WordShapes.h"

#include "../OnOffSpelling.h"
#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using DorvexTest::OnOffAsDigits;
using OOX::ENamespace;
using OOX::XmlName;

template <class T> std::wstring ThroughModel(const std::wstring& xml)
{
    std::wstring written;
    OOX::Logic::ReadXmlThroughReader(xml, [&written](XmlUtils::CXmlLiteReader& reader) {
        written = NSCommon::MakeFrom<T>(reader)->toXML();
    });
    return written;
}

// The root element alone, without the declaration and the line break after it.
std::wstring FromRoot(const std::wstring& xml)
{
    const std::size_t begin = xml.find(L"<dsp:");
    const std::size_t end = xml.rfind(L'>');
    if (begin == std::wstring::npos || end == std::wstring::npos || end < begin)
        return xml;
    return xml.substr(begin, end + 1 - begin);
}

struct SubtreeRow
{
    ENamespace ns;
    const wchar_t* local;
    std::wstring (*write)(const std::wstring& xml);
};

// The subtrees the model reads, by their element; the topmost one counts.
const SubtreeRow kRows[] = {
    {ENamespace::Wps, L"wsp", &ThroughModel<OOX::Logic::CShape>},
    {ENamespace::Wpg, L"wgp", &ThroughModel<OOX::Logic::CGroupShape>},
    {ENamespace::Wpc, L"wpc", &ThroughModel<OOX::Logic::CLockedCanvas>},
    {ENamespace::Dsp, L"spTree", &ThroughModel<OOX::Diagram::CShapeTree>},
};

struct Subtree
{
    const SubtreeRow* row;
    std::wstring xml;
};

void Collect(XmlUtils::CXmlLiteReader& reader, std::vector<Subtree>& out)
{
    OOX::Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        for (const SubtreeRow& row : kRows)
            if (name.Is(row.ns, row.local)) {
                out.push_back({&row, OOX::Logic::CaptureOuterXml(reader)});
                return;
            }
        Collect(reader, out);
    });
}

std::string PathOf(const char* name)
{
    return std::string(DORVEX_TEST_DATA) + "/word/wpshapes/" + name;
}

// The part of a package, or the file itself when no part is named.
std::string BytesOf(const char* file, const char* part)
{
    std::vector<uint8_t> buffer;
    if (part == nullptr) {
        if (!NSCommon::ReadAllBytes(NSCommon::Utf8ToWide(PathOf(file)), buffer))
            return std::string();
        return std::string(buffer.begin(), buffer.end());
    }
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(PathOf(file)), NSCommon::Utf8ToWide(part), buffer,
                                  length) != 0)
        return std::string();
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

struct Fixture
{
    const char* file;
    const char* part;                   // null: the file is the part
    std::size_t subtrees;               // topmost modelled subtrees in the part
    std::vector<std::wstring> features; // written text that must show up
};

const Fixture kFixtures[] = {
    // Each text box and group stands in the shape branch of alternate
    // content; the VML fallback is not a subtree of these classes.
    {"shapes-libreoffice.docx",
     "word/document.xml",
     3,
     {L"<wps:cNvSpPr txBox=\"1\"/>", L"<w:t>A &amp; B</w:t>", L"<w:tblGrid>", L"<wpg:cNvGrpSpPr/>",
      L"<a:chExt cx=\"2090880\" cy=\"719280\"/>", L"<a:fontRef idx=\"minor\"/>", L"<a:spAutoFit/>",
      L"<a:prstGeom prst=\"ellipse\">", L"<a:custGeom>"}},
    {"canvas.xml",
     nullptr,
     1,
     {L"<wpc:bg><a:solidFill>", L"<wpc:whole><a:ln w=\"9525\">", L"descr=\"A &amp; &quot;B&quot;\"",
      L"<a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"><a:shade val=\"50000\"/>", L"<pic:pic",
      L"<wpg:grpSp><wpg:cNvPr id=\"6\"", L"<a:cxnSpLocks", L"<w:t>In the canvas</w:t>"}},
    {"diagram-drawing.xml",
     nullptr,
     1,
     {L"<dsp:sp modelId=\"{6A1B2C3D-0000-4000-8000-000000000001}\">", L"<dsp:style><a:lnRef idx=\"2\">",
      L"<dsp:txBody><a:bodyPr ", L"<a:t>First &amp; one</a:t>", L"<dsp:txXfrm><a:off x=\"28117\"",
      L"<dsp:grpSp><dsp:nvGrpSpPr>", L"<a:xfrm rot=\"5400000\">"}},
};

TEST(WordShapesFixtures, SubtreesReadAndWriteBackUnchanged)
{
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string xml = BytesOf(fixture.file, fixture.part);
        ASSERT_FALSE(xml.empty());
        std::vector<Subtree> subtrees;
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromBytes(xml.data(), xml.size()) && reader.ReadNextElement());
        Collect(reader, subtrees);
        EXPECT_EQ(fixture.subtrees, subtrees.size());
        std::wstring all;
        for (const Subtree& subtree : subtrees) {
            const std::wstring once = subtree.row->write(subtree.xml);
            EXPECT_TRUE(DorvexTest::XmlEquivalent(OnOffAsDigits(subtree.xml), OnOffAsDigits(once)));
            EXPECT_EQ(once, subtree.row->write(once)) << "a second pass changes the text";
            all += once;
        }
        for (const std::wstring& feature : fixture.features)
            EXPECT_NE(std::wstring::npos, all.find(feature)) << DorvexTest::Detail::Narrow(feature);
    }
}

// The part as a whole: its root and namespaces, one modelled shape tree.
TEST(WordShapesFixtures, DiagramDrawingPartWritesItsTree)
{
    std::wstring source;
    ASSERT_TRUE(NSCommon::ReadAllTextUtf8(NSCommon::Utf8ToWide(PathOf("diagram-drawing.xml")), source));
    OOX::CDiagramDrawing part;
    ASSERT_TRUE(part.ReadXml(source));
    ASSERT_EQ(1u, part.m_arrShapeTrees.size());
    EXPECT_EQ(2u, part.m_arrShapeTrees[0]->items.size());
    EXPECT_TRUE(part.m_arrUnknown.empty());
    const std::wstring written = part.toXML();
    EXPECT_TRUE(DorvexTest::XmlEquivalent(FromRoot(source), FromRoot(written)));
    OOX::CDiagramDrawing again;
    ASSERT_TRUE(again.ReadXml(written));
    EXPECT_EQ(written, again.toXML());
}

} // namespace
