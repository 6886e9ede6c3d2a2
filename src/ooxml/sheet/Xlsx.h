#pragma once
// The spreadsheet package as the converters see it: loaded from an unpacked
// XLSX folder through its relationships, every part made by the spreadsheet
// factory (SheetPartFactory.h), with direct links to the workbook, its
// workbook-level parts and its sheets.
//
// Every part is owned by the container of the part whose relationship names
// it; the links below share that ownership, so a model that a converter
// builds itself (and stores here) is released with this object too, and
// nothing is ever deleted twice.
#include "common/Status.h"
#include "ooxml/package/FileContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace Spreadsheet {

class CWorksheet;

class CXlsx : public IFileContainer
{
public:
    CXlsx();
    // Loads the package in folder (see Read).
    explicit CXlsx(const CFilePath& folder);

    // Loads the package in folder. False when a relationship part or a part
    // could not be read, or the package is larger or deeper than any real
    // one: ReadStatus() then names the part and the cause. A package without
    // a workbook loads (every link stays empty); its users make their own
    // defaults. Targets outside the package are never opened, external ones
    // never followed, and a part reached by several relationships is one
    // part.
    bool Read(const CFilePath& folder, const CLoadLimits& limits = CLoadLimits());
    // The first failure of the last Read; success after a complete load.
    const NSCommon::Status& ReadStatus() const { return m_readStatus; }
    // Missing or refused targets and failures of the last Read, as text.
    const std::vector<std::wstring>& Problems() const { return m_problems; }

    // Writes the package into folder (made when missing) as an unpacked
    // XLSX: the parts the model holds, the document properties and theme it
    // lacks, the relationship parts and "[Content_Types].xml".
    // extraContentTypes holds Default and Override elements of the content
    // types schema without their root (may be empty); each is added to what
    // the parts register. False, with nothing written and the model
    // unchanged, when there is no workbook or no sheet; false, with every
    // file this call made removed again, when a part cannot be saved.
    bool Write(const CFilePath& folder, const std::wstring& extraContentTypes = std::wstring());
    // Fills what every written package needs and the model lacks (book
    // view, sheet views, default row height); Write runs it, and running it
    // again changes nothing.
    void PrepareToWrite();
    // Relates the theme (a new one when the workbook has none: its file is
    // the one in the folder when the caller put one there, else the
    // built-in theme), the shared strings (when they hold an item) and the
    // styles to the workbook, and the workbook to the package. A part the
    // containers hold already is not related again, so writing twice or
    // writing a package read from disk gives one relationship of each.
    void AttachWorkbookParts();

    // Adds a new empty worksheet after the others: related to the workbook
    // (making one when there is none) under the next id, listed in its
    // sheets with the next sheet id, and named sheetN.xml.
    CWorksheet& AddWorksheet(const std::wstring& name);

    // The counter of the parts numbered across this package (drawing1.xml,
    // drawing2.xml, ... over every sheet). The containers a converter builds
    // for this package share it; another package counts on its own.
    const std::shared_ptr<CGlobalNumbering>& GlobalNumbering() const { return m_numbering; }

    // The package's main part; empty when the package has none.
    NSCommon::smart_ptr<File> workbook;
    // The workbook's parts of these kinds; empty when absent.
    NSCommon::smart_ptr<File> sharedStrings;
    NSCommon::smart_ptr<File> styles;
    NSCommon::smart_ptr<File> theme;
    NSCommon::smart_ptr<File> calcChain;
    // The workbook's worksheets and chartsheets by the relationship id under
    // which the workbook names them (keys compare as plain text, so "rId10"
    // sorts before "rId2": look sheets up by id).
    std::map<std::wstring, NSCommon::smart_ptr<File>> worksheets;

private:
    void Clear();
    void AddDocumentProperties();

    std::shared_ptr<CGlobalNumbering> m_numbering;
    NSCommon::Status m_readStatus;
    std::vector<std::wstring> m_problems;
};

} // namespace Spreadsheet
} // namespace OOX
