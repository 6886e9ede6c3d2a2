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

// Whether loading a package reads the main document's body into the model,
// or leaves it in its file for a consumer that takes it one block at a time
// (CDocument::ForEachBodyBlock) and so never holds all of it.
enum class EMainBody {
    Read,
    Later,
};

class CWordPartFactory : public IPartFactory
{
public:
    // mainBody: whether the main document's body is read with the part or
    // left in its file (CDocument::ReadLeavingBody).
    explicit CWordPartFactory(EMainBody mainBody = EMainBody::Read) : m_mainBody(mainBody) {}

    NSCommon::smart_ptr<File> CreatePart(const Rels::CRelationShip& relation, const CFilePath& partPath,
                                         NSCommon::Status& problem) const override;

private:
    EMainBody m_mainBody;
};

// The factory of the word-processing model, one for each way of reading the
// main document's body (it holds no other state).
const IPartFactory& WordPartFactory(EMainBody mainBody = EMainBody::Read);

} // namespace OOX
