// The child rows of each element schema stand in the order python3-docx's
// element classes give (SchemaOrder.h reads them at test time): an order
// that does not come from the schema under test.
#include "SchemaOrder.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/SectPr.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/Styles.h"
#include "ooxml/word/TableCellProperties.h"
#include "ooxml/word/TableProperty.h"
#include "ooxml/word/TableRowProperties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OOX::ENamespace;

// The qualified names of the child rows a class writes, in row order.
template <class C> class RowNames
{
public:
    template <class... A> void Attribute(A&&...) {}
    template <class M> void Child(ENamespace ns, const wchar_t* local, M C::*, unsigned flags = 0)
    {
        Add(ns, local, flags);
    }
    template <class M> void Children(ENamespace ns, const wchar_t* local, M C::*, unsigned flags = 0)
    {
        Add(ns, local, flags);
    }
    template <class... A> void Unknown(A&&...) {}
    void Repeated(OOX::RepeatedChild) {}

    std::vector<std::wstring> names;

private:
    void Add(ENamespace ns, const wchar_t* local, unsigned flags)
    {
        if ((flags & OOX::kReadOnly) == 0)
            names.push_back(OOX::Logic::QualifiedName(ns, local));
    }
};

template <class C> void ExpectRowsFollow(const std::string& pythonClass)
{
    SCOPED_TRACE(pythonClass);
    const auto& sequences = DorvexTest::DocxTagSequences();
    const auto found = sequences.find(pythonClass);
    ASSERT_NE(found, sequences.end()) << "python3-docx gave no order";
    const std::vector<std::wstring>& expected = found->second;

    RowNames<C> rows;
    C::Schema(rows);
    // Rows python-docx knows, in our order, must be increasing in its order.
    std::size_t shared = 0;
    int last = -1;
    std::wstring lastName;
    for (const std::wstring& name : rows.names) {
        int rank = -1;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] == name)
                rank = static_cast<int>(i);
        if (rank < 0)
            continue;
        ++shared;
        EXPECT_GT(rank, last) << std::string(name.begin(), name.end()) << " stands after "
                              << std::string(lastName.begin(), lastName.end());
        last = rank;
        lastName = name;
    }
    // Most of python-docx's children are rows here, so the check has teeth.
    EXPECT_GE(shared * 2, expected.size()) << shared << " of " << expected.size() << " children shared";
}

TEST(SchemaOrder, RowsFollowPythonDocx)
{
    ExpectRowsFollow<OOX::Logic::CParagraphProperty>("CT_PPr");
    ExpectRowsFollow<OOX::Logic::CRunProperty>("CT_RPr");
    ExpectRowsFollow<OOX::Logic::CSectionProperty>("CT_SectPr");
    ExpectRowsFollow<OOX::Logic::CTableProperty>("CT_TblPr");
    ExpectRowsFollow<OOX::Logic::CTableRowProperties>("CT_TrPr");
    ExpectRowsFollow<OOX::Logic::CTableCellProperties>("CT_TcPr");
    ExpectRowsFollow<OOX::CStyle>("CT_Style");
    ExpectRowsFollow<OOX::CSettings>("CT_Settings");
}

} // namespace
