// Paragraph and run properties through the document binary: the values the
// writer stores, what the reader makes of hand-made records, and fixtures
// from python3-docx and LibreOffice through dorvex both ways.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "DocumentTestPackage.h"

#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
using EditorTest::Cat;
using EditorTest::Item;
using EditorTest::Long;
using EditorTest::Variable;

bool Contains(const std::vector<uint8_t>& data, const std::vector<uint8_t>& part)
{
    return std::search(data.begin(), data.end(), part.begin(), part.end()) != data.end();
}

struct WriteCase
{
    const char* name;
    const char* paragraphProperties;
    const char* runProperties;
    std::vector<uint8_t> present;
    std::vector<uint8_t> absent;
};

TEST(DocumentProperties, WriterStoresTheValuesOfTheFormat)
{
    const WriteCase cases[] = {
        {"left", "<w:jc w:val=\"left\"/>", "", {5, 1, 1}, {}},
        {"right", "<w:jc w:val=\"right\"/>", "", {5, 1, 0}, {}},
        {"both", "<w:jc w:val=\"both\"/>", "", {5, 1, 3}, {}},
        {"medium kashida", "<w:jc w:val=\"mediumKashida\"/>", "", {5, 1, 1}, {}},
        {"single line",
         "<w:spacing w:line=\"240\" w:lineRule=\"auto\"/>",
         "",
         Cat({{10, 5}, Long(100000), {11, 1, 1}}),
         {}},
        {"negative line is exact",
         "<w:spacing w:line=\"-240\"/>",
         "",
         Cat({{10, 5}, Long(423333), {11, 1, 2}}),
         {}},
        {"hanging without first line",
         "<w:ind w:left=\"720\" w:hanging=\"360\"/>",
         "",
         Cat({{4, 5}, Long(-635000)}),
         {}},
        {"size in half-points", "", "<w:sz w:val=\"21\"/>", Cat({{8, 4}, Long(21)}), {}},
        {"double border is a line",
         "<w:pBdr><w:top w:val=\"double\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/></w:pBdr>",
         "",
         Cat({{2, 5}, Long(17638), {3, 1, 1}}),
         {}},
        {"patterned shading is a clear fill",
         "<w:shd w:val=\"pct25\" w:color=\"auto\" w:fill=\"FF0000\"/>",
         "",
         {0, 1, 0, 1, 3, 0xFF, 0, 0},
         {}},
        {"no highlight", "", "<w:highlight w:val=\"none\"/>", {12, 1, 0}, {11, 3}},
        {"automatic colour", "", "<w:color w:val=\"auto\"/>", Cat({{28, 6}, Long(2), {0, 0}}), {9, 3}},
        {"theme colour",
         "",
         "<w:color w:val=\"000000\" w:themeColor=\"accent2\" w:themeShade=\"BF\"/>",
         Cat({{9, 3, 0, 0, 0, 28, 6}, Long(6), {1, 1, 1, 3, 1, 0xBF}}),
         {}},
    };
    for (const WriteCase& c : cases) {
        EditorTest::WorkFolder work;
        const std::wstring folder = EditorTest::WritePackage(
            work, std::string("<w:p><w:pPr>") + c.paragraphProperties + "</w:pPr><w:r><w:rPr>" +
                      c.runProperties + "</w:rPr><w:t>x</w:t></w:r></w:p>");
        CBinaryStreamWriter stream;
        CBinaryDocumentWriter writer(stream);
        ASSERT_TRUE(writer.WriteDocument(folder).ok()) << c.name;
        const std::vector<uint8_t> data(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition());
        EXPECT_TRUE(Contains(data, c.present)) << c.name;
        if (!c.absent.empty()) {
            EXPECT_FALSE(Contains(data, c.absent)) << c.name;
        }
    }
}

std::vector<uint8_t> Double(double value)
{
    return Long(static_cast<int32_t>(value * 100000));
}

// A paragraph with these paragraph properties and one run with these run
// properties (no run when empty).
std::vector<uint8_t> Paragraph(const std::vector<uint8_t>& paragraphProperties,
                               const std::vector<uint8_t>& runProperties)
{
    std::vector<uint8_t> paragraph = Item(1, paragraphProperties);
    if (!runProperties.empty())
        paragraph = Cat({paragraph, Item(2, Item(5, Item(1, runProperties)))});
    return Item(0, paragraph);
}

struct ReadCase
{
    const char* name;
    std::vector<uint8_t> section;
    const char* body; // null: the binary is refused
};

TEST(DocumentProperties, ReaderWritesTheSchemaFromRecords)
{
    const std::vector<uint8_t> styleId = Variable(21, EditorTest::Utf16(u"a<&b"));
    std::vector<uint8_t> deep = Variable(33, {});
    for (int i = 0; i < 80; ++i)
        deep = Variable(33, Item(7, deep));
    const ReadCase cases[] = {
        {"a line rule alone is no spacing", Paragraph(Variable(9, {11, 1, 1}), {}), "<w:p></w:p>"},
        {"a line of one without rule is an automatic single line",
         Paragraph(Variable(9, Cat({{10, 5}, Double(1)})), {}),
         "<w:p><w:pPr><w:spacing w:lineRule=\"auto\" w:line=\"240\"/></w:pPr></w:p>"},
        {"first line of -5 mm (-283.46 twips) is a hanging indent of 283",
         Paragraph(Variable(1, Cat({{4, 5}, Double(-5)})), {}),
         "<w:p><w:pPr><w:ind w:hanging=\"283\"/></w:pPr></w:p>"},
        {"first line of 0 is a hanging 0", Paragraph(Variable(1, Cat({{4, 5}, Long(0)})), {}),
         "<w:p><w:pPr><w:ind w:hanging=\"0\"/></w:pPr></w:p>"},
        {"children in schema order, style escaped once", Paragraph(Cat({{5, 1, 2, 7, 1, 1}, styleId}), {}),
         "<w:p><w:pPr><w:pStyle w:val=\"a&lt;&amp;b\" /><w:keepNext/><w:jc w:val=\"center\" />"
         "</w:pPr></w:p>"},
        {"a later record of a kind replaces the earlier", Paragraph({5, 1, 2, 5, 1, 3}, {}),
         "<w:p><w:pPr><w:jc w:val=\"both\" /></w:pPr></w:p>"},
        {"numbering reference in schema order",
         Paragraph(Variable(22, Cat({{24, 4}, Long(3), {23, 4}, Long(1)})), {}),
         "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"1\" /><w:numId w:val=\"3\" /></w:numPr></w:pPr></w:p>"},
        {"an empty numbering reference stays", Paragraph(Variable(22, {}), {}),
         "<w:p><w:pPr><w:numPr></w:numPr></w:pPr></w:p>"},
        {"a tab stop without alignment is right-aligned",
         Paragraph(Variable(17, Variable(18, Cat({{19, 5}, Double(10)}))), {}),
         "<w:p><w:pPr><w:tabs><w:tab w:val=\"right\" w:pos=\"567\" /></w:tabs></w:pPr></w:p>"},
        {"paragraph shading of value 1 is automatic", Paragraph(Variable(14, {0, 1, 1, 1, 3, 1, 2, 3}), {}),
         "<w:p><w:pPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"auto\"/></w:pPr></w:p>"},
        {"run shading of value 1 is none", Paragraph({}, Variable(29, {0, 1, 1, 1, 3, 1, 2, 3})),
         "<w:p><w:r></w:r></w:p>"},
        {"position -1 mm (-5.67 half-points) and spacing 1 mm",
         Paragraph({}, Cat({{18, 5}, Double(-1), {14, 5}, Double(1)})),
         "<w:p><w:r><w:rPr><w:spacing w:val=\"57\"/><w:position w:val=\"-6\"/></w:rPr></w:r></w:p>"},
        {"a theme colour alone names auto", Paragraph({}, Variable(28, {1, 1, 1, 2, 1, 0x99})),
         "<w:p><w:r><w:rPr><w:color w:val=\"auto\" w:themeColor=\"accent2\" w:themeTint=\"99\"/></w:rPr>"
         "</w:r></w:p>"},
        {"a theme colour without members writes no colour", Paragraph({}, Variable(28, {})),
         "<w:p><w:r><w:rPr></w:rPr></w:r></w:p>"},
        {"highlight then its reset", Paragraph({}, {11, 3, 0xFF, 0, 0, 12, 1, 0}), "<w:p><w:r></w:r></w:p>"},
        {"highlight outside the table", Paragraph({}, {11, 3, 0x12, 0x34, 0x56}),
         "<w:p><w:r><w:rPr></w:rPr></w:r></w:p>"},
        {"vertical alignment 3 and bold off", Paragraph({}, {10, 1, 3, 0, 1, 0}),
         "<w:p><w:r><w:rPr><w:b w:val=\"false\"/></w:rPr></w:r></w:p>"},
        {"fonts escaped, languages escaped, in schema order",
         Paragraph({}, Cat({Variable(25, EditorTest::Utf16(u"x\"y")),
                            Variable(7, EditorTest::Utf16(u"A&B")),
                            Variable(4, EditorTest::Utf16(u"C")),
                            {19, 1, 2},
                            {0, 1, 1}})),
         "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"C\" w:cs=\"A&amp;B\" w:hint=\"eastAsia\"/><w:b />"
         "<w:lang w:val=\"x&quot;y\"/></w:rPr></w:r></w:p>"},
        {"run property change holds the former properties",
         Paragraph({}, Cat({{1, 1, 1}, Variable(35, Cat({Item(2, Long(3)), Item(8, {0, 1, 1})}))})),
         "<w:p><w:r><w:rPr><w:i /><w:rPrChange w:id=\"3\"><w:rPr><w:b /></w:rPr></w:rPrChange ></w:rPr></w:r>"
         "</w:p>"},
        {"paragraph mark inserted, revision first",
         Paragraph(Variable(26, Cat({{0, 1, 1}, Variable(34, Item(0, EditorTest::Utf16(u"A")))})), {}),
         "<w:p><w:pPr><w:rPr><w:ins w:author=\"A\" /><w:b /></w:rPr></w:pPr></w:p>"},
        {"paragraph property change",
         Paragraph(Variable(33, Cat({Item(0, EditorTest::Utf16(u"A")), Item(7, {5, 1, 2})})), {}),
         "<w:p><w:pPr><w:pPrChange w:author=\"A\"><w:pPr><w:jc w:val=\"center\" /></w:pPr></w:pPrChange >"
         "</w:pPr></w:p>"},
        {"frame attributes in their order",
         Paragraph(Variable(30, Cat({{9, 1, 0, 11, 1, 9, 8, 4}, Long(2880)})), {}),
         "<w:p><w:pPr><w:framePr w:w=\"2880\" w:wrap=\"around\" w:xAlign=\"left\"/></w:pPr></w:p>"},
        {"a border side without style leaves the set", Paragraph(Variable(27, Item(1, {})), {}),
         "<w:p></w:p>"},
        {"a value shorter than its kind is passed over", Paragraph({}, Cat({{8, 1, 7}, {1, 1, 1}})),
         "<w:p><w:r><w:rPr><w:i /></w:rPr></w:r></w:p>"},
        {"section properties in a paragraph, before a change",
         Paragraph(Cat({Variable(33, Cat({Item(0, EditorTest::Utf16(u"A")), Item(7, {5, 1, 2})})),
                        Variable(31, Item(2, {0, 1, 1}))}),
                   {}),
         "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" "
         "w:bottom=\"1134\" w:left=\"1701\" w:gutter=\"0\"/><w:cols w:space=\"708\"/><w:titlePg/>"
         "<w:docGrid w:linePitch=\"360\"/></w:sectPr><w:pPrChange w:author=\"A\"><w:pPr><w:jc "
         "w:val=\"center\" /></w:pPr>"
         "</w:pPrChange ></w:pPr></w:p>"},
        {"property changes nested beyond the limit", Paragraph(deep, {}), nullptr},
    };
    for (const ReadCase& c : cases) {
        const std::vector<uint8_t> raw = EditorTest::DocumentSection(c.section);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        ASSERT_EQ(status.ok(), c.body != nullptr) << c.name << ": " << status.Message();
        if (c.body != nullptr) {
            EXPECT_EQ(NSCommon::WideToUtf8(package.m_document.m_body), c.body) << c.name;
        }
    }
}

using DocumentPropertiesRun = EditorTest::BinaryConversionTest;

// DOCX to binary to DOCX, twice: the binary is a fixed point, every
// w:pPr and w:rPr written follows the schema order, python3-docx reads the
// same values per paragraph and run, and LibreOffice shows the same
// paragraph and text styles.
TEST_F(DocumentPropertiesRun, FixturesKeepTheirProperties)
{
    ExpectFixturesComeBack("editor_binary/props", {"props-docx", "props-lo"}, "props_oracle.py",
                           {"values", "  R 'bold '"}, {"styles", "font-weight"});
}

} // namespace
