// The VML that LibreOffice writes (mc:Fallback branches of the document, a
// watermark in the header) goes through the model: every shape of every
// w:pict is read and written back, compared with the source as XML, and a
// second pass must give the same text. LibreOffice must then read the
// written shapes as it reads the source's.
#include "../RoundTrip.h"
#include "common/WideString.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/vml/VmlShapes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace OOX::Vml;
using OOX::ENamespace;

const std::string kData = DORVEX_TEST_DATA "/vml/";

// The children of every w:pict of a part, each as standalone XML.
std::vector<std::vector<std::wstring>> PictureChildren(const std::string& file)
{
    std::vector<std::vector<std::wstring>> pictures;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(NSCommon::Utf8ToWide(file)))
        return pictures;
    while (reader.ReadNextElement()) {
        if (!OOX::ReaderName(reader).Is(ENamespace::W, L"pict"))
            continue;
        std::vector<std::wstring> children;
        OOX::Logic::ForEachChildElement(
            reader, [&](const OOX::XmlName&) { children.push_back(OOX::Logic::CaptureOuterXml(reader)); });
        pictures.push_back(std::move(children));
    }
    return pictures;
}

// The reviewed differences between the source and the written XML: the
// paragraph model writes an on/off value in the schema's canonical spelling
// ("0" means false), which is the same value.
struct AcceptedDifference
{
    const wchar_t* source;
    const wchar_t* written;
};
const AcceptedDifference kAccepted[] = {
    {L"w:val=\"0\"", L"w:val=\"false\""},
    {L"w:val=\"1\"", L"w:val=\"true\""},
};

std::wstring WithAcceptedDifferences(std::wstring xml)
{
    for (const AcceptedDifference& difference : kAccepted) {
        const std::wstring from = difference.source;
        for (std::size_t at = xml.find(from); at != std::wstring::npos; at = xml.find(from, at))
            xml.replace(at, from.size(), difference.written);
    }
    return xml;
}

std::unique_ptr<OOX::WritingElement> ReadShape(const std::wstring& xml, bool wrap)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(wrap ? DorvexTest::WrapFragment(xml) : xml) || !reader.ReadNextElement())
        return nullptr;
    if (wrap && !reader.ReadNextChildAtDepth(0))
        return nullptr;
    return CreateVmlShape(reader);
}

struct Part
{
    const char* file;
    const char* writtenName;
    std::vector<std::vector<const wchar_t*>> shapes; // the local names in each w:pict
};

const Part kParts[] = {
    {"shapes-document.xml",
     "document.xml",
     {{L"rect"}, {L"shapetype", L"shape"}, {L"shapetype", L"shape"}, {L"rect"}}},
    {"shapes-header1.xml", "header1.xml", {{L"shapetype", L"shape"}}},
};

// Reads every shape of the part and returns the written shapes, one
// <w:pict> per picture under one root.
std::wstring RoundTripPart(const Part& part, std::vector<std::unique_ptr<OOX::WritingElement>>& shapes)
{
    const auto pictures = PictureChildren(kData + part.file);
    EXPECT_EQ(pictures.size(), part.shapes.size());
    std::wstring written = L"<root";
    OOX::AppendNamespaceDeclarations(written);
    written += L'>';
    for (std::size_t p = 0; p < pictures.size() && p < part.shapes.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pictures[p].size(), part.shapes[p].size());
        written += L"<w:pict>";
        for (std::size_t s = 0; s < pictures[p].size(); ++s) {
            const std::wstring& source = pictures[p][s];
            auto shape = ReadShape(source, false);
            if (shape == nullptr) {
                ADD_FAILURE() << "not read as a shape: " << DorvexTest::Detail::Narrow(source);
                continue;
            }
            const std::wstring once = shape->toXML();
            if (s < part.shapes[p].size()) {
                EXPECT_EQ(once.rfind(L"<v:" + std::wstring(part.shapes[p][s]) + L' ', 0), 0u);
            }
            EXPECT_TRUE(DorvexTest::XmlEquivalent(WithAcceptedDifferences(source), once));
            const auto again = ReadShape(once, true);
            EXPECT_TRUE(again != nullptr && once == again->toXML()) << "a second pass changes the text";
            written += once;
            shapes.push_back(std::move(shape));
        }
        written += L"</w:pict>";
    }
    written += L"</root>";
    return written;
}

std::wstring ParagraphText(const OOX::WritingElement& element)
{
    // The text of the runs, from the written XML: what a reader of the part sees.
    std::wstring text;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(DorvexTest::WrapFragment(element.toXML())))
        return text;
    while (reader.ReadNextElement())
        if (OOX::ReaderName(reader).Is(ENamespace::W, L"t"))
            text += reader.GetElementText();
    return text;
}

TEST(VmlFixtures, LibreOfficeShapesRoundTrip)
{
    const std::string outDir = ::testing::TempDir() + "vml-written-" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + outDir + "'").c_str()), 0);

    std::vector<std::unique_ptr<OOX::WritingElement>> shapes;
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.file);
        const std::wstring written = RoundTripPart(part, shapes);
        std::ofstream(outDir + "/" + part.writtenName, std::ios::binary) << NSCommon::WideToUtf8(written);
    }
    ASSERT_EQ(shapes.size(), 8u);

    // What the model holds of them.
    const auto& rect = dynamic_cast<const CRect&>(*shapes[0]);
    EXPECT_EQ(rect.m_oFillColor->GetRgb(), 0xFF0000u);
    ASSERT_NE(rect.Find<CStroke>(), nullptr);
    EXPECT_NEAR(rect.Find<CStroke>()->m_oWeight->Get().ToPoints(), 36360 / 12700.0, 1e-9);

    const auto& smiley = dynamic_cast<const CShapeType&>(*shapes[1]);
    ASSERT_NE(smiley.Find<CFormulas>(), nullptr);
    EXPECT_EQ(smiley.Find<CFormulas>()->m_arrItems.size(), 51u);
    for (const CF& formula : smiley.Find<CFormulas>()->m_arrItems)
        EXPECT_TRUE(formula.m_oEqn.IsInit() && formula.m_oEqn->Get().IsValid());
    ASSERT_NE(smiley.Find<CHandles>(), nullptr);
    EXPECT_EQ(smiley.Find<CHandles>()->m_arrItems.size(), 1u);
    EXPECT_FALSE(smiley.m_oPath->Get().GetCommands().empty());
    EXPECT_EQ(dynamic_cast<const CShape&>(*shapes[2]).m_sType.get_value_or(L""),
              smiley.m_sId.get_value_or(L"-"));

    const auto* textbox = dynamic_cast<const CShape&>(*shapes[4]).Find<CTextbox>();
    ASSERT_TRUE(textbox != nullptr && textbox->m_oTxtbxContent.IsInit());
    EXPECT_EQ(ParagraphText(*textbox->m_oTxtbxContent), L"Hello box text");

    const auto* imagedata = dynamic_cast<const CRect&>(*shapes[5]).Find<CImageData>();
    ASSERT_NE(imagedata, nullptr);
    EXPECT_TRUE(imagedata->m_sRId.IsInit());

    const auto* textpath = dynamic_cast<const CShape&>(*shapes[7]).Find<CTextPath>();
    ASSERT_NE(textpath, nullptr);
    EXPECT_EQ(textpath->m_sString.get_value_or(L""), L"DRAFT");

    // LibreOffice reads the written shapes as it reads the source's.
    const std::string command = "/usr/bin/python3 '" DORVEX_SOURCE_DIR
                                "/tools/fixtures/vml_reimport_check.py' '" +
                                kData + "shapes.docx' '" + outDir + "'";
    const int status = std::system(command.c_str());
    std::system(("rm -rf '" + outDir + "'").c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "LibreOffice or lxml is not installed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "LibreOffice reads other shapes";
}

} // namespace
