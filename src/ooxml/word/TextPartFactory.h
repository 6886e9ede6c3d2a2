#pragma once
// The part factory of the numbering, styles, notes, header and footer,
// comments, extended comments and people parts. Registered once with the
// package's loader (RegisterTextPartFactory), it makes the modelled classes
// of these parts; a part whose file cannot be read as its kind is left to the
// package's own table, which keeps its bytes, so nothing a document holds is
// lost.
#include "ooxml/package/Docx.h"
#include "ooxml/package/FileContainer.h"

namespace OOX {
namespace Word {

// The part for the relationship, read from partPath; empty when the
// relationship is none of these kinds or the file is not one of them.
NSCommon::smart_ptr<File> CreateTextPart(const Rels::CRelationShip& relation, const CFilePath& partPath);

// Registers CreateTextPart with the package loader; later calls do nothing.
void RegisterTextPartFactory();

class CNumbering;
class CStyles;
class CFootnotes;
class CEndnotes;
class CComments;
class CCommentsExt;
class CPeople;
class CHdrFtr;

// The parts of the main document of a loaded package as their model
// classes; null when the package has none or kept it as bytes.
CNumbering* GetNumbering(const CDocx& docx);
CStyles* GetStyles(const CDocx& docx);
CFootnotes* GetFootnotes(const CDocx& docx);
CEndnotes* GetEndnotes(const CDocx& docx);
CComments* GetComments(const CDocx& docx);
CCommentsExt* GetCommentsExt(const CDocx& docx);
CPeople* GetPeople(const CDocx& docx);
// The header or footer under the identifier among the main document's
// relationships.
CHdrFtr* GetHeaderOrFooter(const CDocx& docx, const RId& id);

} // namespace Word
} // namespace OOX
