#pragma once
// The part classes of the word-processing model as the package loader's
// factory: the main document, settings, font table, web settings,
// bibliography, theme overrides, diagram drawings, numbering, styles, notes,
// headers and footers, comments, extended comments and people. The
// word-processing package (OOX::CDocx) hands it to the loader on every load;
// nothing registers it in the process, so what a load gives never depends on
// what ran before.
//
// A file the model cannot read (not XML, another root, a header relationship
// that leads to a footer) is reported as the load's failure, naming the part;
// the loader then keeps its bytes, so writing the package back loses nothing.
#include "ooxml/package/FileContainer.h"

namespace OOX {

class CWordPartFactory : public IPartFactory
{
public:
    NSCommon::smart_ptr<File> CreatePart(const Rels::CRelationShip& relation, const CFilePath& partPath,
                                         NSCommon::Status& problem) const override;
};

// The one factory of the word-processing model (it holds no state).
const IPartFactory& WordPartFactory();

} // namespace OOX
