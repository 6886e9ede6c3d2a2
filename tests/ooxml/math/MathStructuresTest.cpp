// Math structures: every property set and structure through the schema
// round trip; children read in any order are written in schema order (the
// property element first, m:num before m:den, scripts before the base of
// m:nary and m:sPre, m:ctrlPr last); list structures keep their property
// element first and count the arguments they read; and real documents from
// pandoc, by hand and from LibreOffice come back with no math kept as XML
// text, the same on a second pass, and read alike by LibreOffice.
#include "ooxml/math/MathStructures.h"
#include "../SchemaRoundTrip.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/word/Document.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

using namespace OOX;
using namespace OOX::Logic;

template <class... C> void ExpectAllRoundTrip(std::tuple<C...>*)
{
    DorvexTest::ExpectSchemaRoundTrips<C...>();
}

TEST(SchemaClasses, MathStructures)
{
    ExpectAllRoundTrip(static_cast<MathSchemaClasses*>(nullptr));
}

const std::wstring kA = L"<m:r><m:t>a</m:t></m:r>";
const std::wstring kB = L"<m:r><m:t>b</m:t></m:r>";
const std::wstring kC = L"<m:r><m:t>c</m:t></m:r>";

struct OrderCase
{
    const char* what;
    std::wstring read;
    std::wstring written;
    EElementType type;
};

const OrderCase kOrder[] = {
    {"fraction: properties, numerator, denominator",
     L"<m:f><m:den>" + kB + L"</m:den><m:fPr><m:type m:val=\"lin\"/></m:fPr><m:num>" + kA + L"</m:num></m:f>",
     L"<m:f><m:fPr><m:type m:val=\"lin\"/></m:fPr><m:num>" + kA + L"</m:num><m:den>" + kB + L"</m:den></m:f>",
     et_Logic_Fraction},
    {"n-ary: properties, limits, then the base",
     L"<m:nary><m:e>" + kA + L"</m:e><m:sup>" + kC +
         L"</m:sup><m:naryPr><m:ctrlPr/><m:chr m:val=\"\u222B\"/>"
         L"</m:naryPr><m:sub>" +
         kB + L"</m:sub></m:nary>",
     L"<m:nary><m:naryPr><m:chr m:val=\"\u222B\"/><m:ctrlPr/></m:naryPr><m:sub>" + kB + L"</m:sub><m:sup>" +
         kC + L"</m:sup><m:e>" + kA + L"</m:e></m:nary>",
     et_Logic_Nary},
    {"pre-scripts: scripts before the base",
     L"<m:sPre><m:e>" + kA + L"</m:e><m:sub>" + kB + L"</m:sub><m:sup>" + kC +
         L"</m:sup><m:sPrePr/></m:sPre>",
     L"<m:sPre><m:sPrePr/><m:sub>" + kB + L"</m:sub><m:sup>" + kC + L"</m:sup><m:e>" + kA +
         L"</m:e></m:sPre>",
     et_Logic_SPre},
    {"function: name, then argument",
     L"<m:func><m:e>" + kA + L"</m:e><m:fName>" + kB + L"</m:fName><m:funcPr/></m:func>",
     L"<m:func><m:funcPr/><m:fName>" + kB + L"</m:fName><m:e>" + kA + L"</m:e></m:func>", et_Logic_Func},
    {"radical: properties, degree, base",
     L"<m:rad><m:e>" + kA + L"</m:e><m:deg/><m:radPr><m:degHide m:val=\"1\"/></m:radPr></m:rad>",
     L"<m:rad><m:radPr><m:degHide m:val=\"true\"/></m:radPr><m:deg></m:deg><m:e>" + kA + L"</m:e></m:rad>",
     et_Logic_Rad},
    {"lower limit: properties, base, limit",
     L"<m:limLow><m:lim>" + kB + L"</m:lim><m:e>" + kA + L"</m:e><m:limLowPr/></m:limLow>",
     L"<m:limLow><m:limLowPr/><m:e>" + kA + L"</m:e><m:lim>" + kB + L"</m:lim></m:limLow>", et_Logic_LimLow},
    {"upper limit with the lower limit's properties: kept after the known children",
     L"<m:limUpp><m:limLowPr/><m:e>" + kA + L"</m:e></m:limUpp>",
     L"<m:limUpp><m:e>" + kA + L"</m:e><m:limLowPr/></m:limUpp>", et_Logic_LimUpp},
    {"group character: properties in schema order, then the base",
     L"<m:groupChr><m:e>" + kA +
         L"</m:e><m:groupChrPr><m:ctrlPr/><m:vertJc m:val=\"bot\"/><m:pos m:val=\"top\"/>"
         L"<m:chr m:val=\"\u23DE\"/></m:groupChrPr></m:groupChr>",
     L"<m:groupChr><m:groupChrPr><m:chr m:val=\"\u23DE\"/><m:pos m:val=\"top\"/><m:vertJc m:val=\"bot\"/>"
     L"<m:ctrlPr/></m:groupChrPr><m:e>" +
         kA + L"</m:e></m:groupChr>",
     et_Logic_GroupChr},
    {"phantom: properties first, control properties last",
     L"<m:phant><m:e>" + kA +
         L"</m:e><m:phantPr><m:ctrlPr/><m:transp m:val=\"1\"/><m:show m:val=\"0\"/>"
         L"<m:show m:val=\"1\"/></m:phantPr></m:phant>",
     L"<m:phant><m:phantPr><m:show m:val=\"true\"/><m:transp m:val=\"true\"/><m:ctrlPr/></m:phantPr><m:e>" +
         kA + L"</m:e></m:phant>",
     et_Logic_Phant},
    {"border box properties in schema order",
     L"<m:borderBox><m:borderBoxPr><m:ctrlPr/><m:strikeTLBR/><m:hideTop/></m:borderBoxPr><m:e/></"
     L"m:borderBox>",
     L"<m:borderBox><m:borderBoxPr><m:hideTop/><m:strikeTLBR/><m:ctrlPr/></m:borderBoxPr><m:e></m:e>"
     L"</m:borderBox>",
     et_Logic_BorderBox},
    {"box with a break, properties in schema order",
     L"<m:box><m:e/><m:boxPr><m:aln/><m:brk m:alnAt=\"2\"/><m:opEmu m:val=\"1\"/></m:boxPr></m:box>",
     L"<m:box><m:boxPr><m:opEmu m:val=\"true\"/><m:brk m:alnAt=\"2\"/><m:aln/></m:boxPr><m:e></m:e></m:box>",
     et_Logic_Box},
    {"sub-superscript: properties, base, sub, sup",
     L"<m:sSubSup><m:sup>" + kC + L"</m:sup><m:sub>" + kB + L"</m:sub><m:e>" + kA +
         L"</m:e><m:sSubSupPr><m:ctrlPr/><m:alnScr/></m:sSubSupPr></m:sSubSup>",
     L"<m:sSubSup><m:sSubSupPr><m:alnScr/><m:ctrlPr/></m:sSubSupPr><m:e>" + kA + L"</m:e><m:sub>" + kB +
         L"</m:sub><m:sup>" + kC + L"</m:sup></m:sSubSup>",
     et_Logic_SSubSup},
    {"subscript keeps a stray superscript after its own children",
     L"<m:sSub><m:sup>" + kC + L"</m:sup><m:sub>" + kB + L"</m:sub><m:e>" + kA + L"</m:e></m:sSub>",
     L"<m:sSub><m:e>" + kA + L"</m:e><m:sub>" + kB + L"</m:sub><m:sup>" + kC + L"</m:sup></m:sSub>",
     et_Logic_SSub},
    {"accent: a repeated argument keeps the last",
     L"<m:acc><m:e>" + kA + L"</m:e><m:accPr><m:chr m:val=\"\u0302\"/></m:accPr><m:e>" + kB +
         L"</m:e></m:acc>",
     L"<m:acc><m:accPr><m:chr m:val=\"\u0302\"/></m:accPr><m:e>" + kB + L"</m:e></m:acc>", et_Logic_Acc},
    {"empty bar", L"<m:bar/>", L"<m:bar/>", et_Logic_Bar},
    {"delimiter: properties moved first, in schema order",
     L"<m:d><m:e>" + kA +
         L"</m:e><m:dPr><m:shp m:val=\"match\"/><m:sepChr m:val=\"|\"/><m:begChr m:val=\"[\"/>"
         L"</m:dPr><m:e>" +
         kB + L"</m:e></m:d>",
     L"<m:d><m:dPr><m:begChr m:val=\"[\"/><m:sepChr m:val=\"|\"/><m:shp m:val=\"match\"/></m:dPr><m:e>" + kA +
         L"</m:e><m:e>" + kB + L"</m:e></m:d>",
     et_Logic_Delimiter},
    {"delimiter: a second property element replaces the first",
     L"<m:d><m:dPr><m:begChr m:val=\"(\"/></m:dPr><m:e/><m:dPr><m:begChr m:val=\"{\"/></m:dPr></m:d>",
     L"<m:d><m:dPr><m:begChr m:val=\"{\"/></m:dPr><m:e></m:e></m:d>", et_Logic_Delimiter},
    {"delimiter keeps another child in its place",
     L"<m:d><m:e/><w:bookmarkStart w:id=\"1\" w:name=\"x\"/><m:e/></m:d>",
     L"<m:d><m:e></m:e><w:bookmarkStart w:id=\"1\" w:name=\"x\"/><m:e></m:e></m:d>", et_Logic_Delimiter},
    {"matrix: column groups inside the properties, before the control properties",
     L"<m:m><m:mPr><m:ctrlPr/><m:mcs><m:mc><m:mcPr><m:mcJc m:val=\"left\"/><m:count "
     L"m:val=\"2\"/></m:mcPr></m:mc>"
     L"<m:mc/></m:mcs><m:baseJc m:val=\"top\"/></m:mPr><m:mr><m:e/></m:mr></m:m>",
     L"<m:m><m:mPr><m:baseJc m:val=\"top\"/><m:mcs><m:mc><m:mcPr><m:count m:val=\"2\"/><m:mcJc "
     L"m:val=\"left\"/>"
     L"</m:mcPr></m:mc><m:mc/></m:mcs><m:ctrlPr/></m:mPr><m:mr><m:e></m:e></m:mr></m:m>",
     et_Logic_Matrix},
};

TEST(MathStructures, WrittenInSchemaOrder)
{
    for (const OrderCase& c : kOrder) {
        std::unique_ptr<COMath> zone;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<m:oMath>" + c.read + L"</m:oMath>", zone)) << c.what;
        ASSERT_EQ(zone->items.size(), 1u) << c.what;
        EXPECT_EQ(zone->items[0]->getType(), c.type) << c.what;
        const std::wstring written = zone->items[0]->toXML();
        EXPECT_TRUE(DorvexTest::XmlEquivalent(c.written, written)) << c.what << "\n"
                                                                   << NSCommon::WideToUtf8(written);
        // A copy of the zone goes through the XML text and writes the same.
        COMath copy(*zone);
        EXPECT_EQ(copy.toXML(), zone->toXML()) << c.what;
    }
}

struct CountCase
{
    const char* what;
    std::wstring xml;
    int32_t count;
    std::vector<EElementType> items;
};

const CountCase kCounts[] = {
    {"three arguments after the properties",
     L"<m:d><m:dPr/><m:e/><m:e/><m:e/></m:d>",
     3,
     {et_Logic_DelimiterPr, et_m_e, et_m_e, et_m_e}},
    {"properties after the arguments", L"<m:d><m:e/><m:dPr/></m:d>", 1, {et_Logic_DelimiterPr, et_m_e}},
    {"no argument", L"<m:d><m:dPr/></m:d>", 0, {et_Logic_DelimiterPr}},
    {"an argument in another namespace or case is no argument",
     L"<m:d><x:e xmlns:x=\"urn:x\"/><m:E/><m:e/></m:d>",
     1,
     {et_Logic_RawElement, et_Logic_RawElement, et_m_e}},
    {"equation array rows",
     L"<m:eqArr><m:e/><m:e/><m:eqArrPr/></m:eqArr>",
     2,
     {et_Logic_EqArrPr, et_m_e, et_m_e}},
    {"matrix rows",
     L"<m:m><m:mr><m:e/></m:mr><m:mPr/><m:mr/></m:m>",
     2,
     {et_Logic_MPr, et_Logic_Mr, et_Logic_Mr}},
};

std::vector<EElementType> TypesOf(const ElementList& items)
{
    std::vector<EElementType> types;
    for (const auto& item : items)
        types.push_back(item ? item->getType() : et_Unknown);
    return types;
}

TEST(MathStructures, ListsCountWhatTheyRead)
{
    for (const CountCase& c : kCounts) {
        std::unique_ptr<COMath> zone;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<m:oMath>" + c.xml + L"</m:oMath>", zone)) << c.what;
        ASSERT_EQ(zone->items.size(), 1u) << c.what;
        const WritingElement* item = zone->items[0].get();
        int32_t count = -1;
        const ElementList* items = nullptr;
        if (const auto* d = dynamic_cast<const CDelimiter*>(item)) {
            count = d->argumentCount;
            items = &d->items;
        } else if (const auto* eq = dynamic_cast<const CEqArr*>(item)) {
            count = eq->argumentCount;
            items = &eq->items;
        } else if (const auto* m = dynamic_cast<const CMatrix*>(item)) {
            count = m->rowCount;
            items = &m->items;
        }
        ASSERT_NE(items, nullptr) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(TypesOf(*items), c.items) << c.what;
    }
}

TEST(MathStructures, MatrixSizeIsWhatWasRead)
{
    // m:count claims 9 columns; the rows hold 3 and 1 cells.
    std::unique_ptr<CMatrix> matrix;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"9\"/></m:mcPr></m:mc></m:mcs></m:mPr>"
        L"<m:mr/><m:mr><m:e/><m:e/><m:e/></m:mr><m:mr><m:e/></m:mr></m:m>",
        matrix));
    EXPECT_EQ(matrix->rowCount, 3);
    EXPECT_EQ(matrix->ColumnCount(), 3);
    ASSERT_EQ(matrix->items.size(), 4u);
    EXPECT_EQ(static_cast<const CMr&>(*matrix->items[1]).argumentCount, 0);
    EXPECT_EQ(static_cast<const CMr&>(*matrix->items[2]).argumentCount, 3);
    // Reading again starts from nothing.
    ReadXmlThroughReader(L"<m:m><m:mr><m:e/></m:mr></m:m>",
                         [&](XmlUtils::CXmlLiteReader& reader) { matrix->fromXML(reader); });
    EXPECT_EQ(matrix->rowCount, 1);
    EXPECT_EQ(matrix->ColumnCount(), 1);
}

// ------------------------------------------------------------ real documents

// The math-namespace elements kept as XML text anywhere below an element.
int RawMath(const WritingElement* element);

struct RawMathVisitor
{
    int found = 0;
    template <class... A> void Attribute(A&&...) {}
    template <class C, class T> void Child(ENamespace, const wchar_t*, NSCommon::nullable<T> C::*member)
    {
        if constexpr (std::is_base_of<WritingElement, T>::value)
            if ((self<C>()->*member).IsInit())
                found += RawMath(&*(self<C>()->*member));
    }
    template <class... A> void Children(A&&...) {}
    template <class C> void Unknown(std::vector<CRawElement> C::*member)
    {
        for (const CRawElement& kept : self<C>()->*member)
            found += kept.m_oName.ns == ENamespace::M ? 1 : 0;
    }
    void Repeated(RepeatedChild) {}

    template <class C> const C* self() const { return static_cast<const C*>(element); }
    const WritingElement* element;
};

template <class... C> int RawMathInSchemaClass(const WritingElement& element, std::tuple<C...>*)
{
    RawMathVisitor visitor{0, &element};
    ((element.getType() == C::kType ? C::Schema(visitor) : void()), ...);
    return visitor.found;
}

int RawMath(const WritingElement* element)
{
    if (element == nullptr)
        return 0;
    if (element->getType() == et_Logic_RawElement)
        return static_cast<const CRawElement*>(element)->m_oName.ns == ENamespace::M ? 1 : 0;
    int found = RawMathInSchemaClass(*element, static_cast<MathSchemaClasses*>(nullptr));
    if (const auto* list = dynamic_cast<const WritingElementWithChilds<WritingElement>*>(element))
        for (const auto& item : list->items)
            found += RawMath(item.get());
    return found;
}

int CountOf(const WritingElement* element, EElementType type)
{
    int found = element != nullptr && element->getType() == type ? 1 : 0;
    if (const auto* list = dynamic_cast<const WritingElementWithChilds<WritingElement>*>(element))
        for (const auto& item : list->items)
            found += CountOf(item.get(), type);
    return found;
}

std::string DataPath(const std::string& name)
{
    return std::string(DORVEX_TEST_DATA) + "/math/" + name;
}

std::wstring DocumentOf(const std::string& package)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(DataPath(package)), L"word/document.xml", buffer,
                                  length) != 0)
        return std::wstring();
    return NSCommon::Utf8ToWide(
        std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)));
}

struct DocumentCase
{
    const char* file;
    int zones; // m:oMath in the document
    // LibreOffice's reading of the written formulas where it misreads the
    // source's own, whose children stand out of schema order: "N=StarMath".
    std::vector<std::string> readings;
};

// pandoc writes the delimiter of "cases" as m:begChr, m:endChr (empty: no
// closing character), m:sepChr; LibreOffice takes that as ")".
const std::string kCases = "18=left lbrace matrix {a # x ## b # y} right none";

const DocumentCase kDocuments[] = {
    {"pandoc-math.docx", 4, {}},
    {"maths-pandoc.docx", 22, {kCases}},
    {"maths-handmade.docx", 26, {kCases, "26={a} over {b} + prod from {k=1} to {n} {k} + nroot {4} {y}"}},
    {"maths-libreoffice.docx", 26, {}},
};

int RawMathIn(const ElementList& items, int& zones)
{
    int raw = 0;
    for (const auto& item : items) {
        raw += RawMath(item.get());
        zones += CountOf(item.get(), et_m_oMath);
    }
    return raw;
}

TEST(MathDocuments, StructuresRoundTripWithoutRawMath)
{
    for (const DocumentCase& c : kDocuments) {
        SCOPED_TRACE(c.file);
        const std::wstring source = DocumentOf(c.file);
        ASSERT_FALSE(source.empty());
        CDocumentContent first;
        ASSERT_TRUE(first.ReadXml(source));
        int zones = 0;
        EXPECT_EQ(RawMathIn(first.m_arrItems, zones), 0);
        EXPECT_EQ(zones, c.zones);

        const std::wstring written = first.toXML();
        CDocumentContent second;
        ASSERT_TRUE(second.ReadXml(written));
        EXPECT_EQ(second.toXML(), written) << "a second pass changes the text";
    }
}

// LibreOffice reads every formula of the written document as it reads the
// source's (its StarMath annotation of each, in document order).
TEST(MathDocuments, LibreOfficeReadsTheWrittenFormulasAlike)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "soffice is not installed";
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"maths-starmath-");
    ASSERT_FALSE(work.empty());
    for (const DocumentCase& c : kDocuments) {
        SCOPED_TRACE(c.file);
        CDocumentContent document;
        ASSERT_TRUE(document.ReadXml(DocumentOf(c.file)));
        const std::wstring part = work + L"/" + NSCommon::Utf8ToWide(c.file) + L".xml";
        ASSERT_TRUE(document.WriteFile(part));
        std::string command = "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) +
                              "/tools/fixtures/maths_starmath_check.py' '" + DataPath(c.file) + "' '" +
                              NSCommon::WideToUtf8(part) + "'";
        for (const std::string& reading : c.readings)
            command += " '" + reading + "'";
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "soffice or its math module is missing";
        EXPECT_EQ(status, 0);
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
