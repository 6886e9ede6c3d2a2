#include "ooxml/sheet/SheetPartFactory.h"

#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/Styles.h"

#include <memory>

namespace OOX {
namespace Spreadsheet {

namespace {

// The kinds of part the factory makes, in the order it tries them. Pictures,
// embedded objects and document properties are left to the loader's generic
// parts.
const FileType* const kSheetKinds[] = {
    &FileTypes::Workbook,  &FileTypes::SharedStrings, &FileTypes::Styles,
    &FileTypes::Worksheet, &OOX::FileTypes::Theme,    &OOX::FileTypes::ThemeOverride,
    &FileTypes::Drawing,   &FileTypes::CalcChain,     &FileTypes::Chartsheet,
    &FileTypes::Table,     &FileTypes::VmlDrawing,    &FileTypes::Comments,
    &FileTypes::Chart,     &FileTypes::ExternalLink,
};

// The part of a kind: its model where the kind has one, else its bytes.
std::shared_ptr<CSheetPart> MakePart(const FileType& kind)
{
    if (kind == FileTypes::Workbook)
        return std::make_shared<CWorkbook>();
    if (kind == FileTypes::Worksheet || kind == FileTypes::Chartsheet)
        return std::make_shared<CWorksheet>(kind);
    if (kind == FileTypes::SharedStrings)
        return std::make_shared<CSharedStrings>();
    if (kind == FileTypes::Styles)
        return std::make_shared<CStyles>();
    if (kind == FileTypes::CalcChain)
        return std::make_shared<CCalcChain>();
    if (kind == FileTypes::Comments)
        return std::make_shared<CComments>();
    if (kind == FileTypes::ExternalLink)
        return std::make_shared<CExternalLink>();
    return std::make_shared<CSheetPart>(kind);
}

} // namespace

CSheetPartFactory::CSheetPartFactory(std::shared_ptr<CCellBudget> budget) : m_budget(std::move(budget)) {}

NSCommon::smart_ptr<File> CSheetPartFactory::CreatePart(const Rels::CRelationShip& relation,
                                                        const CFilePath& partPath,
                                                        NSCommon::Status& problem) const
{
    for (const FileType* kind : kSheetKinds) {
        if (!RelationTypeMatches(relation.Type(), *kind))
            continue;
        std::shared_ptr<CSheetPart> part = MakePart(*kind);
        if (!part->read(partPath)) {
            problem = NSCommon::Status(NSCommon::StatusCode::CannotRead);
            return NSCommon::smart_ptr<File>();
        }
        if (auto* model = dynamic_cast<CSheetModelPart*>(part.get())) {
            // A factory without a package's budget gives each part its own.
            CCellBudget own(CCellBudget::LimitFromEnvironment());
            if (!model->ReadModel(m_budget ? *m_budget : own, problem))
                return NSCommon::smart_ptr<File>();
        }
        return NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(part)));
    }
    return NSCommon::smart_ptr<File>();
}

NSCommon::smart_ptr<File> CSheetPartFactory::CreateLinkPart(const Rels::CRelationShip& relation) const
{
    if (!RelationTypeMatches(relation.Type(), FileTypes::ExternalLinkPath))
        return NSCommon::smart_ptr<File>();
    return NSCommon::smart_ptr<File>(
        std::make_shared<ExternalLinkPath>(CFilePath(relation.TargetText(), false)));
}

const IPartFactory& SheetPartFactory()
{
    static const CSheetPartFactory factory;
    return factory;
}

NSCommon::smart_ptr<File> CreateFile(const CFilePath& root, const CFilePath& folder,
                                     const Rels::CRelationShip* relation)
{
    return OOX::CreateFile(root, folder, relation, &SheetPartFactory());
}

} // namespace Spreadsheet
} // namespace OOX
