// A package with an embedded spreadsheet (LibreOffice's DOCX export), a
// legacy form control, a text box with wrap and anchor lock, a signature
// line, a callout, extruded and diagram shapes and settings with shape
// defaults (tools/fixtures/vmlx_make_fixtures.py) goes through the part
// container and the document model: every w:pict and w:object comes back
// equal as XML and as the model's classes (none kept as raw XML), so do
// the shape defaults, the embedded part and the control part stay in the
// package with their content types, and LibreOffice finds the same objects
// in the written package as in the source.
#include "../RoundTrip.h"
#include "../word/PackageTestSupport.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/WideString.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunObjects.h"
#include "ooxml/word/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

using namespace OOX;

const std::string kFixture = DORVEX_TEST_DATA "/vml/ext/objects.docx";

// Every element of one of the names anywhere in the part, each as
// standalone XML, in document order.
std::vector<std::wstring> Elements(const std::wstring& file, std::initializer_list<XmlName> names)
{
    std::vector<std::wstring> found;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(file))
        return found;
    while (reader.ReadNextElement()) {
        const XmlName name = ReaderName(reader);
        for (const XmlName& wanted : names)
            if (name.Is(wanted.ns, wanted.local)) {
                found.push_back(Logic::CaptureOuterXml(reader));
                break;
            }
    }
    return found;
}

// The reviewed difference between the source and the written XML: VML
// elements hold elements only, so the line breaks a producer puts between
// them are not kept (no element here has text of blanks only).
std::wstring WithoutBlankText(std::wstring xml)
{
    std::wstring out;
    for (std::size_t at = 0; at < xml.size(); ++at) {
        if (xml[at] == L'>') {
            std::size_t next = at + 1;
            while (next < xml.size() &&
                   (xml[next] == L'\n' || xml[next] == L'\r' || xml[next] == L' ' || xml[next] == L'\t'))
                ++next;
            if (next < xml.size() && xml[next] == L'<') {
                out += L'>';
                at = next - 1;
                continue;
            }
        }
        out += xml[at];
    }
    return out;
}

// The run content of every paragraph of the body, in order.
std::vector<const WritingElement*> RunContent(const Logic::CDocumentContent& document)
{
    std::vector<const WritingElement*> content;
    for (const auto& block : document.m_arrItems) {
        const auto* paragraph = dynamic_cast<const Logic::CParagraph*>(block.get());
        if (paragraph == nullptr)
            continue;
        for (const auto& item : paragraph->items)
            if (const auto* run = dynamic_cast<const Logic::CRun*>(item.get()))
                for (const auto& inner : run->items)
                    content.push_back(inner.get());
    }
    return content;
}

class VmlObjectPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"vml-objects-");
        ASSERT_FALSE(m_work.empty());
        m_source = m_work + L"/source";
        m_written = m_work + L"/written";
        ASSERT_TRUE(NSCommon::CreateDirectories(m_source));
        CArchiveHelper archive;
        ASSERT_EQ(archive.UnpackToFolder(NSCommon::Utf8ToWide(kFixture), m_source), 0);
        CDocx docx;
        ASSERT_TRUE(docx.Read(CFilePath(m_source)));
        ASSERT_TRUE(docx.Write(CFilePath(m_written)));
        // The main document as the round-trip tool takes it.
        ASSERT_TRUE(m_document.ReadFile(m_written + L"/word/document.xml"));
        ASSERT_TRUE(m_document.WriteFile(m_written + L"/word/document.xml"));
    }
    void TearDown() override
    {
        if (!m_work.empty())
            NSCommon::DeleteDirectory(m_work, true);
    }

    std::wstring m_work, m_source, m_written;
    Logic::CDocumentContent m_document;
};

TEST_F(VmlObjectPackage, ObjectsComeBackAsTheModelsClasses)
{
    const std::initializer_list<XmlName> wrappers = {{ENamespace::W, L"pict"}, {ENamespace::W, L"object"}};
    const auto source = Elements(m_source + L"/word/document.xml", wrappers);
    const auto written = Elements(m_written + L"/word/document.xml", wrappers);
    ASSERT_EQ(source.size(), 5u);
    ASSERT_EQ(written.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_TRUE(DorvexTest::XmlEquivalent(WithoutBlankText(source[i]), written[i])) << i;

    // What the model holds: objects and pictures, not kept XML.
    std::vector<EElementType> kinds;
    for (const WritingElement* item : RunContent(m_document))
        if (item != nullptr && (item->getType() == et_Logic_Object || item->getType() == et_Logic_Picture ||
                                item->getType() == et_Logic_RawElement))
            kinds.push_back(item->getType());
    const std::vector<EElementType> expected = {et_Logic_Object, et_Logic_Object, et_Logic_Picture,
                                                et_Logic_Picture, et_Logic_Picture};
    EXPECT_EQ(kinds, expected);

    const auto content = RunContent(m_document);
    const Logic::CObject* embedded = nullptr;
    const Logic::CObject* control = nullptr;
    for (const WritingElement* item : content)
        if (const auto* object = dynamic_cast<const Logic::CObject*>(item))
            (embedded == nullptr ? embedded : control) = object;
    ASSERT_TRUE(embedded != nullptr && control != nullptr);
    const auto* ole = embedded->Find<VmlOffice::COLEObject>();
    ASSERT_NE(ole, nullptr);
    EXPECT_EQ(ole->m_sProgId.get_value_or(L""), L"Excel.Sheet.12");
    EXPECT_FALSE(ole->IsLink());
    const auto* form = control->Find<Logic::CControl>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_sName.get_value_or(L""), L"CheckBox1");
}

TEST_F(VmlObjectPackage, ShapeDefaultsComeBack)
{
    const std::initializer_list<XmlName> names = {{ENamespace::W, L"shapeDefaults"},
                                                  {ENamespace::W, L"hdrShapeDefaults"}};
    const auto source = Elements(m_source + L"/word/settings.xml", names);
    const auto written = Elements(m_written + L"/word/settings.xml", names);
    ASSERT_EQ(source.size(), 2u);
    ASSERT_EQ(written.size(), 2u);
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_TRUE(DorvexTest::XmlEquivalent(source[i], written[i])) << i;

    CSettings settings(CFilePath(m_written + L"/word/settings.xml"));
    ASSERT_TRUE(settings.m_oShapeDefaults.IsInit());
    const auto& layout = settings.m_oShapeDefaults->m_oShapeLayout;
    ASSERT_TRUE(layout.IsInit() && layout->m_oRules.IsInit());
    ASSERT_EQ(layout->m_oRules->m_arrRules.size(), 1u);
    EXPECT_EQ(layout->m_oRules->m_arrRules[0].m_arrProxies.size(), 2u);
    ASSERT_TRUE(settings.m_oHdrShapeDefaults.IsInit());
    EXPECT_EQ(settings.m_oHdrShapeDefaults->getType(), et_w_hdrShapeDefaults);
}

TEST_F(VmlObjectPackage, EmbeddedPartsStayWithTheirTypes)
{
    DorvexTest::ExpectWellFormed(m_written);
    EXPECT_TRUE(NSCommon::FileExistsAtPath(m_written + L"/word/embeddings/oleObject1.xlsx"));
    EXPECT_TRUE(NSCommon::FileExistsAtPath(m_written + L"/word/activeX/activeX1.xml"));
    const std::string types = DorvexTest::ReadText(m_written + L"/[Content_Types].xml");
    EXPECT_NE(types.find("application/vnd.ms-office.activeX+xml"), std::string::npos) << types;
    EXPECT_NE(types.find("spreadsheetml.sheet"), std::string::npos) << types;
    const std::string rels = DorvexTest::ReadText(m_written + L"/word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Target=\"embeddings/oleObject1.xlsx\""), std::string::npos) << rels;
    EXPECT_NE(rels.find("Target=\"activeX/activeX1.xml\""), std::string::npos) << rels;
}

TEST_F(VmlObjectPackage, LibreOfficeFindsTheSameObjects)
{
    const std::wstring packed = m_work + L"/written.docx";
    CArchiveHelper archive;
    ASSERT_EQ(archive.PackFolderOrFile(m_written, packed), 0);
    const std::string command = "/usr/bin/python3 '" DORVEX_SOURCE_DIR
                                "/tools/fixtures/vmlx_object_count.py' '" +
                                kFixture + "' '" + NSCommon::WideToUtf8(packed) + "'";
    const int status = std::system(command.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "LibreOffice is not installed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "LibreOffice finds other objects";
}

} // namespace
