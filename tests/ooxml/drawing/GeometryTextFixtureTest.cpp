// The geometry, shape-property and text subtrees of PPTX and DOCX packages
// made by LibreOffice and pandoc, read through the model and written back:
// the same XML as the source, the same text on a second pass, and, with the
// model's XML in place of the source's, LibreOffice reads the same shapes,
// the same geometry kinds and the same text.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/drawing/Geometry.h"
#include "ooxml/drawing/ShapeProperties.h"
#include "ooxml/drawing/TextBody.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace OOX::Drawing;
using OOX::ENamespace;
using OOX::XmlName;

using Write = std::wstring (*)(const std::wstring& xml);

template <class T> std::wstring ThroughModel(const std::wstring& xml)
{
    std::wstring written;
    OOX::Logic::ReadXmlThroughReader(xml, [&written](XmlUtils::CXmlLiteReader& reader) {
        written = NSCommon::MakeFrom<T>(reader)->toXML();
    });
    return written;
}

struct SubtreeRow
{
    ENamespace ns;
    const wchar_t* local;
    Write write;
};

// The subtrees the model reads, by their element; the topmost one counts.
const SubtreeRow kRows[] = {
    {ENamespace::A, L"spPr", &ThroughModel<CShapeProperties>},
    {ENamespace::Wps, L"spPr", &ThroughModel<CWpsShapeProperties>},
    {ENamespace::Pic, L"spPr", &ThroughModel<CPictureShapeProperties>},
    {ENamespace::A, L"xfrm", &ThroughModel<CTransform2D>},
    {ENamespace::A, L"prstGeom", &ThroughModel<CPresetGeometry2D>},
    {ENamespace::A, L"custGeom", &ThroughModel<CCustomGeometry2D>},
    {ENamespace::A, L"bodyPr", &ThroughModel<CTextBodyProperties>},
    {ENamespace::Wps, L"bodyPr", &ThroughModel<CWpsTextBodyProperties>},
    {ENamespace::A, L"lstStyle", &ThroughModel<CTextListStyle>},
    {ENamespace::A, L"p", &ThroughModel<CParagraph>},
};

struct Subtree
{
    const SubtreeRow* row;
    std::wstring xml;
};

const SubtreeRow* FindRow(const XmlName& name)
{
    for (const SubtreeRow& row : kRows)
        if (name.Is(row.ns, row.local))
            return &row;
    return nullptr;
}

const SubtreeRow kGroupTransform = {ENamespace::A, L"xfrm", &ThroughModel<CGroupTransform2D>};

// The topmost subtrees below the element the reader stands on; the
// transform of a group (under a grpSpPr of any vocabulary) is a class of its
// own.
void Collect(XmlUtils::CXmlLiteReader& reader, std::vector<Subtree>& out, bool inGroupProperties = false)
{
    OOX::Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        const SubtreeRow* row = FindRow(name);
        if (row != nullptr && inGroupProperties && name.Is(ENamespace::A, L"xfrm"))
            row = &kGroupTransform;
        if (row != nullptr)
            out.push_back({row, OOX::Logic::CaptureOuterXml(reader)});
        else
            Collect(reader, out, name.local == L"grpSpPr");
    });
}

// Accepted differences between a source subtree and the model's XML:
// - whitespace between two tags (producers' indentation) is not kept, except
//   as the content of a:t, where it is text.
std::wstring WithoutIndentation(const std::wstring& xml)
{
    std::wstring out;
    out.reserve(xml.size());
    for (std::size_t i = 0; i < xml.size(); ++i) {
        out += xml[i];
        if (xml[i] != L'>')
            continue;
        std::size_t next = i + 1;
        while (next < xml.size() &&
               (xml[next] == L' ' || xml[next] == L'\n' || xml[next] == L'\r' || xml[next] == L'\t'))
            ++next;
        const std::size_t open = xml.rfind(L'<', i);
        const bool textElement = open != std::wstring::npos && xml.compare(open, 4, L"<a:t") == 0 &&
                                 (xml[open + 4] == L'>' || xml[open + 4] == L' ');
        if (next < xml.size() && xml[next] == L'<' && !textElement)
            i = next - 1;
    }
    return out;
}

std::string PartOf(const std::string& package, const char* part)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(package), NSCommon::Utf8ToWide(part), buffer,
                                  length) != 0)
        return std::string();
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

std::vector<Subtree> SubtreesOf(const std::string& package, const char* part)
{
    std::vector<Subtree> subtrees;
    const std::string xml = PartOf(package, part);
    XmlUtils::CXmlLiteReader reader;
    if (!xml.empty() && reader.FromBytes(xml.data(), xml.size()) && reader.ReadNextElement())
        Collect(reader, subtrees);
    return subtrees;
}

struct Fixture
{
    const char* name;
    std::vector<const char*> parts;     // the first is the one LibreOffice re-reads
    std::vector<std::wstring> features; // written text that must show up
};

const Fixture kFixtures[] = {
    {"shapes-libreoffice.pptx",
     {"ppt/slides/slide1.xml", "ppt/slideMasters/slideMaster1.xml", "ppt/slideLayouts/slideLayout2.xml"},
     {L"<a:prstGeom prst=\"smileyFace\"><a:avLst><a:gd name=\"adj\" fmla=",
      L"<a:moveTo><a:pt x=\"0\" y=\"0\"/>",
      L"<a:lnTo>",
      L"<a:quadBezTo>",
      L"<a:cubicBezTo>",
      L"<a:arcTo wR=\"300\" hR=\"300\" stAng=\"5400000\"",
      L"<a:close/>",
      L"numCol=\"2\"",
      L"lIns=\"180000\"",
      L"anchor=\"b\"",
      L"vert=\"vert\"",
      L"<a:normAutofit/>",
      L"<a:tab pos=\"1800000\" algn=\"r\"/>",
      L"algn=\"ctr\"",
      L"<a:fld id=",
      L"type=\"slidenum\"",
      L"<a:br>",
      L"<a:buChar char=",
      L"b=\"1\"",
      L"i=\"1\"",
      L"u=\"sng\"",
      L"baseline=\"33000\"",
      L"lang=\"de-DE\"",
      L"sz=\"2000\"",
      L"<a:srgbClr val=\"c00000\"/>",
      L"<a:latin typeface=\"DejaVu Serif\"/>",
      L"<a:endParaRPr "}},
    {"shapes-libreoffice.docx",
     {"word/document.xml"},
     {L"<wps:spPr>", L"<a:prstGeom prst=\"smileyFace\">", L"<a:custGeom>", L"<a:arcTo ", L"numCol=\"2\""}},
    {"text-pandoc.pptx",
     {"ppt/slides/slide1.xml", "ppt/slideMasters/slideMaster1.xml", "ppt/slideLayouts/slideLayout1.xml",
      "ppt/theme/theme1.xml"},
     {L"<a:buNone/>", L"<a:lstStyle/>", L"<a:rPr b=\"1\"/>", L"<a:hlinkClick r:id=", L"<a:lvl1pPr ",
      L"<a:buAutoNum type=\"arabicPeriod\"/>"}},
};

std::string PathOf(const Fixture& fixture)
{
    return std::string(DORVEX_TEST_DATA) + "/drawing/geom/" + fixture.name;
}

TEST(GeometryTextFixtures, SubtreesReadAndWriteBackUnchanged)
{
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        std::wstring all;
        for (const char* part : fixture.parts) {
            SCOPED_TRACE(part);
            const std::vector<Subtree> subtrees = SubtreesOf(PathOf(fixture), part);
            ASSERT_FALSE(subtrees.empty());
            for (const Subtree& subtree : subtrees) {
                const std::wstring once = subtree.row->write(subtree.xml);
                EXPECT_TRUE(DorvexTest::XmlEquivalent(WithoutIndentation(subtree.xml), once));
                EXPECT_EQ(once, subtree.row->write(once)) << "a second pass changes the text";
                all += once;
            }
        }
        for (const std::wstring& feature : fixture.features)
            EXPECT_NE(std::wstring::npos, all.find(feature)) << DorvexTest::Detail::Narrow(feature);
    }
}

// The model's XML in place of the source's: LibreOffice reads the same
// shapes, geometry kinds and text.
TEST(GeometryTextFixtures, LibreOfficeReadsTheWrittenSubtreesAlike)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"geom-reimport-");
    ASSERT_FALSE(work.empty());
    const std::string w = NSCommon::WideToUtf8(work);
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const char* part = fixture.parts.front();
        std::wstring written = L"<root";
        OOX::AppendNamespaceDeclarations(written);
        written += L'>';
        for (const Subtree& subtree : SubtreesOf(PathOf(fixture), part))
            written += subtree.row->write(subtree.xml);
        written += L"</root>";
        const std::string bytes = NSCommon::WideToUtf8(written);
        const std::string file = w + "/" + fixture.name + ".written.xml";
        ASSERT_TRUE(NSCommon::WriteAllBytes(NSCommon::Utf8ToWide(file), bytes.data(), bytes.size()));
        const std::string command = "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) +
                                    "/tests/ooxml/drawing/geom_reimport.py' '" + PathOf(fixture) + "' '" +
                                    part + "' '" + file + "' '" + w + "/" + fixture.name + "'";
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "python3-lxml or soffice is missing";
        EXPECT_EQ(0, status);
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
