#pragma once
// The spreadsheet part factory: the package loader hands it every
// relationship of an XLSX package, and it makes the part of the
// relationship's kind. Kinds are told by the last segment of the
// relationship type, so a Strict package gives the same parts as a
// Transitional one. The XLSX package (CXlsx) hands it to the loader on every
// load; nothing registers it in the process.
//
// The workbook, worksheets and chartsheets, shared strings, calculation
// chain, comments and external links are read into their models
// (SheetModel.h); they keep their bytes too. Until another kind has its model
// class, its part is a CSheetPart: the file's bytes, kept under the kind's descriptor with the part's own
// relationships, so that the package object can find it and writing it back loses nothing.
#include "ooxml/package/FileContainer.h"

#include <memory>

namespace OOX {
namespace Spreadsheet {

// A part of a spreadsheet kind (workbook, worksheet, styles, ...) kept as the
// bytes of its file. It reports its kind's descriptor, whatever namespace its
// relationship type was written in.
class CSheetPart : public COpaqueFile
{
public:
    explicit CSheetPart(const FileType& kind) : COpaqueFile(kind) {}
};

// The path of a workbook linked from an external-link part, kept exactly as
// written (a relative path, "file:///..."): never joined to a folder, never
// opened.
class ExternalLinkPath : public External
{
public:
    explicit ExternalLinkPath(const CFilePath& target) : External(target) {}
    FileType type() const override { return FileTypes::ExternalLinkPath; }
};

// Pictures of drawings are media files of the package, like any other's.
using Image = OOX::Image;

class CCellBudget;

class CSheetPartFactory : public IPartFactory
{
public:
    // budget: the cells the package being loaded may still hold, shared by
    // every part this factory makes; without one each part has the whole
    // limit.
    explicit CSheetPartFactory(std::shared_ptr<CCellBudget> budget = nullptr);
    NSCommon::smart_ptr<File> CreatePart(const Rels::CRelationShip& relation, const CFilePath& partPath,
                                         NSCommon::Status& problem) const override;
    NSCommon::smart_ptr<File> CreateLinkPart(const Rels::CRelationShip& relation) const override;

private:
    std::shared_ptr<CCellBudget> m_budget;
};

// The one factory of the spreadsheet model (it holds no state).
const IPartFactory& SheetPartFactory();

// The part one relationship of a part in folder leads to, made by the
// spreadsheet factory in a load context of its own; an UnknowTypeFile for a
// missing relationship, a target outside root, or a missing file.
NSCommon::smart_ptr<File> CreateFile(const CFilePath& root, const CFilePath& folder,
                                     const Rels::CRelationShip* relation);

} // namespace Spreadsheet
} // namespace OOX
