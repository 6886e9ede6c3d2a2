// The DrawingML property subtrees of DOCX packages made by LibreOffice and
// pandoc, read through the model and written back: the same XML as the
// source (but for the accepted differences below), the same text on a
// second pass, and the same fills, lines and shadows when LibreOffice reads
// the package with the model's XML in place of the source's.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/drawing/Effects.h"
#include "ooxml/drawing/Fills.h"
#include "ooxml/drawing/Line.h"
#include "ooxml/drawing/Scene3D.h"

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

struct PropertyRow
{
    ENamespace ns;
    const wchar_t* local;
    Write write;
};

// The property subtrees a shape or picture carries, by their element.
const PropertyRow kProperties[] = {
    {ENamespace::A, L"ln", &ThroughModel<CLineProperties>},
    {ENamespace::A, L"effectLst", &ThroughModel<CEffectList>},
    {ENamespace::A, L"effectDag", &ThroughModel<CEffectDag>},
    {ENamespace::A, L"scene3d", &ThroughModel<CScene3D>},
    {ENamespace::A, L"sp3d", &ThroughModel<CShape3D>},
    {ENamespace::A, L"noFill", &ThroughModel<CNoFillProperties>},
    {ENamespace::A, L"solidFill", &ThroughModel<CSolidColorFillProperties>},
    {ENamespace::A, L"gradFill", &ThroughModel<CGradientFillProperties>},
    {ENamespace::A, L"blipFill", &ThroughModel<CBlipFill>},
    {ENamespace::A, L"pattFill", &ThroughModel<CPatternFillProperties>},
    {ENamespace::A, L"grpFill", &ThroughModel<CGroupFillProperties>},
    {ENamespace::Pic, L"blipFill", &ThroughModel<CPictureBlipFill>},
};

struct Subtree
{
    const PropertyRow* row;
    std::wstring xml;
};

const PropertyRow* FindProperty(const XmlName& name)
{
    for (const PropertyRow& row : kProperties)
        if (name.Is(row.ns, row.local))
            return &row;
    return nullptr;
}

// The topmost property subtrees below the element the reader stands on.
void Collect(XmlUtils::CXmlLiteReader& reader, std::vector<Subtree>& out)
{
    OOX::Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        if (const PropertyRow* row = FindProperty(name))
            out.push_back({row, OOX::Logic::CaptureOuterXml(reader)});
        else
            Collect(reader, out);
    });
}

std::string DocumentXmlOf(const std::string& package)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(package), L"word/document.xml", buffer, length) != 0)
        return std::string();
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
}

std::vector<Subtree> SubtreesOf(const std::string& package)
{
    std::vector<Subtree> subtrees;
    const std::string xml = DocumentXmlOf(package);
    XmlUtils::CXmlLiteReader reader;
    if (!xml.empty() && reader.FromBytes(xml.data(), xml.size()) && reader.ReadNextElement())
        Collect(reader, subtrees);
    return subtrees;
}

struct Fixture
{
    const char* name;
    std::vector<std::wstring> features; // written text that must show up
};

const Fixture kFixtures[] = {
    {"shapes-libreoffice",
     {L"<a:gradFill", L"<a:gsLst>", L"<a:lin ", L"<a:blipFill", L"<a:tile ", L"<a:stretch", L"<a:pattFill",
      L"<a:fgClr>", L"<a:bgClr>", L"<a:custDash>", L"<a:ds ", L"<a:headEnd ", L"<a:tailEnd ", L"<a:round/>",
      L"<a:outerShdw ", L"<a:glow ", L"<a:alpha "}},
    {"picture-pandoc",
     {L"<pic:blipFill>", L"<a:blip r:embed=", L"<a:fillRect/>", L"<a:noFill/>", L"<a:headEnd/>"}},
    {"scene3d-libreoffice",
     {L"<a:scene3d>", L"<a:camera prst=\"isometricOffAxis1Right\">", L"<a:rot lat=\"1200000\"",
      L"<a:lightRig ", L"<a:sp3d ", L"<a:bevelT ", L"<a:extrusionClr>", L"<a:contourClr>", L"<a:outerShdw ",
      L"<a:shade ", L"<a:miter/>"}},
};

std::string PathOf(const Fixture& fixture)
{
    return std::string(DORVEX_TEST_DATA) + "/drawing/" + fixture.name + ".docx";
}

TEST(DrawingFixtures, PropertiesReadAndWriteBackUnchanged)
{
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const std::vector<Subtree> subtrees = SubtreesOf(PathOf(fixture));
        ASSERT_FALSE(subtrees.empty());
        std::wstring all;
        for (const Subtree& subtree : subtrees) {
            const std::wstring once = subtree.row->write(subtree.xml);
            EXPECT_TRUE(DorvexTest::XmlEquivalent(subtree.xml, once));
            EXPECT_EQ(once, subtree.row->write(once)) << "a second pass changes the text";
            all += once;
        }
        for (const std::wstring& feature : fixture.features)
            EXPECT_NE(std::wstring::npos, all.find(feature)) << DorvexTest::Detail::Narrow(feature);
    }
}

// The model's XML in place of the source's: LibreOffice sees the same fills,
// lines, shadows and glow.
TEST(DrawingFixtures, LibreOfficeReadsTheWrittenPropertiesAlike)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"drawing-reimport-");
    ASSERT_FALSE(work.empty());
    const std::string w = NSCommon::WideToUtf8(work);
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        std::wstring written = L"<root";
        OOX::AppendNamespaceDeclarations(written);
        written += L'>';
        for (const Subtree& subtree : SubtreesOf(PathOf(fixture)))
            written += subtree.row->write(subtree.xml);
        written += L"</root>";
        const std::string bytes = NSCommon::WideToUtf8(written);
        const std::string file = w + "/" + fixture.name + ".written.xml";
        ASSERT_TRUE(NSCommon::WriteAllBytes(NSCommon::Utf8ToWide(file), bytes.data(), bytes.size()));
        const std::string command = "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) +
                                    "/tests/ooxml/drawing/drawing_reimport.py' '" + PathOf(fixture) + "' '" +
                                    file + "' '" + w + "/" + fixture.name + "'";
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "python3-lxml or soffice is missing";
        EXPECT_EQ(0, status);
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
