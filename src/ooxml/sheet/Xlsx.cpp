#include "ooxml/sheet/Xlsx.h"

#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/SheetPartFactory.h"

namespace OOX {
namespace Spreadsheet {

namespace {

// A part as itself: a relationship that closed a cycle holds only a link.
NSCommon::smart_ptr<File> Followed(NSCommon::smart_ptr<File> part)
{
    if (const auto* link = dynamic_cast<const CPartLink*>(part.GetPointer()))
        return link->Target();
    return part;
}

// The first part of the kind in the container (in id-text order); empty
// when there is none.
NSCommon::smart_ptr<File> PartOfKind(const OOX::IFileContainer& container, const FileType& kind)
{
    for (const auto& entry : container.GetContainer()) {
        NSCommon::smart_ptr<File> part = Followed(entry.second);
        if (part.IsInit() && part->type() == kind)
            return part;
    }
    return NSCommon::smart_ptr<File>();
}

} // namespace

CXlsx::CXlsx() : m_numbering(std::make_shared<CGlobalNumbering>())
{
    SetGlobalNumbering(m_numbering);
}

CXlsx::CXlsx(const CFilePath& folder) : CXlsx()
{
    Read(folder);
}

void CXlsx::Clear()
{
    workbook = NSCommon::smart_ptr<File>();
    sharedStrings = NSCommon::smart_ptr<File>();
    styles = NSCommon::smart_ptr<File>();
    theme = NSCommon::smart_ptr<File>();
    calcChain = NSCommon::smart_ptr<File>();
    worksheets.clear();
    m_mapContainer.clear();
    m_lMaxRid = 0;
    m_numbering->Reset();
    m_problems.clear();
    m_readStatus = NSCommon::Status();
}

bool CXlsx::Read(const CFilePath& folder, const CLoadLimits& limits)
{
    Clear();
    // One cell budget for the whole package.
    const CSheetPartFactory factory(std::make_shared<CCellBudget>(CCellBudget::LimitFromEnvironment()));
    CLoadContext context(folder, limits, &factory);
    context.LoadRelationships(*this, L"");
    m_problems = context.Problems();
    m_readStatus = context.FirstFailure();

    workbook = PartOfKind(*this, FileTypes::Workbook);
    const auto* book = dynamic_cast<const OOX::IFileContainer*>(workbook.GetPointer());
    if (book == nullptr)
        return m_readStatus.ok();
    sharedStrings = PartOfKind(*book, FileTypes::SharedStrings);
    styles = PartOfKind(*book, FileTypes::Styles);
    theme = PartOfKind(*book, OOX::FileTypes::Theme);
    calcChain = PartOfKind(*book, FileTypes::CalcChain);
    for (const FileType* kind : {&FileTypes::Worksheet, &FileTypes::Chartsheet})
        for (const auto& entry : book->GetContainer()) {
            NSCommon::smart_ptr<File> part = Followed(entry.second);
            if (part.IsInit() && part->type() == *kind)
                worksheets[entry.first] = part;
        }
    // A sheet's comments and drawing are loaded after the sheet itself.
    for (const auto& entry : worksheets)
        if (auto* sheet = dynamic_cast<CWorksheet*>(entry.second.GetPointer()))
            sheet->PrepareComments();
    return m_readStatus.ok();
}

} // namespace Spreadsheet
} // namespace OOX
