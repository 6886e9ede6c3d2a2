#include "ooxml/sheet/SheetPartFactory.h"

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

} // namespace

NSCommon::smart_ptr<File> CSheetPartFactory::CreatePart(const Rels::CRelationShip& relation,
                                                        const CFilePath& partPath,
                                                        NSCommon::Status& problem) const
{
    for (const FileType* kind : kSheetKinds) {
        if (!RelationTypeMatches(relation.Type(), *kind))
            continue;
        auto part = std::make_shared<CSheetPart>(*kind);
        if (!part->read(partPath)) {
            problem = NSCommon::Status(NSCommon::StatusCode::CannotRead);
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
