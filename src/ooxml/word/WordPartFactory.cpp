#include "ooxml/word/WordPartFactory.h"

#include "common/XmlLiteReader.h"
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/PartName.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/FontTable.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/SmallParts.h"
#include "ooxml/word/Styles.h"

#include <memory>

namespace OOX {

namespace {

using NSCommon::Status;
using NSCommon::StatusCode;

// Why a part file the model did not read is not one: unreadable, not
// well-formed, or XML of another kind. Only asked after a failed read.
Status ReadFailure(const CFilePath& path, const char* kind)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(FilePathText(path)))
        return Status(StatusCode::CannotRead);
    while (reader.ReadNextNode()) {
    }
    if (reader.HasError())
        return Status(StatusCode::NotWellFormed);
    return Status(StatusCode::BadFormat, std::string(), std::string("not a ") + kind + " part");
}

template <class Part>
NSCommon::smart_ptr<File> ReadPart(const CFilePath& path, const char* kind, Status& problem,
                                   bool (Part::*read)(const CFilePath&) = &Part::read)
{
    auto part = std::make_shared<Part>();
    if (!((*part).*read)(path)) {
        problem = ReadFailure(path, kind);
        return NSCommon::smart_ptr<File>();
    }
    return NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(part)));
}

// A header relationship must lead to a w:hdr and a footer one to a w:ftr:
// written back, the part's kind names the relationship type, and a reference
// from a section must keep the kind it had.
NSCommon::smart_ptr<File> ReadHeaderOrFooter(const CFilePath& path, EElementType kind, Status& problem)
{
    const char* name = kind == Word::CHdrFtr::kHeader ? "header" : "footer";
    auto part = std::make_shared<Word::CHdrFtr>();
    if (!part->read(path)) {
        problem = ReadFailure(path, name);
        return NSCommon::smart_ptr<File>();
    }
    if (part->m_eType != kind) {
        problem = Status(StatusCode::BadFormat, std::string(), std::string("not a ") + name + " part");
        return NSCommon::smart_ptr<File>();
    }
    return NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(part)));
}

} // namespace

NSCommon::smart_ptr<File> CWordPartFactory::CreatePart(const Rels::CRelationShip& relation,
                                                       const CFilePath& path, Status& problem) const
{
    if (relation.IsExternal())
        return NSCommon::smart_ptr<File>();
    const std::wstring& type = relation.Type();
    if (RelationTypeMatches(type, FileTypes::Document))
        return ReadPart<CDocument>(path, "main document", problem,
                                   m_mainBody == EMainBody::Later ? &CDocument::ReadLeavingBody
                                                                  : &CDocument::read);
    if (RelationTypeMatches(type, FileTypes::Numbering))
        return ReadPart<Word::CNumbering>(path, "numbering", problem);
    if (RelationTypeMatches(type, FileTypes::Styles))
        return ReadPart<Word::CStyles>(path, "styles", problem);
    if (RelationTypeMatches(type, FileTypes::Footnotes))
        return ReadPart<Word::CFootnotes>(path, "footnotes", problem);
    if (RelationTypeMatches(type, FileTypes::Endnotes))
        return ReadPart<Word::CEndnotes>(path, "endnotes", problem);
    if (RelationTypeMatches(type, FileTypes::Header))
        return ReadHeaderOrFooter(path, Word::CHdrFtr::kHeader, problem);
    if (RelationTypeMatches(type, FileTypes::Footer))
        return ReadHeaderOrFooter(path, Word::CHdrFtr::kFooter, problem);
    if (RelationTypeMatches(type, FileTypes::Comments))
        return ReadPart<Word::CComments>(path, "comments", problem);
    if (RelationTypeMatches(type, FileTypes::CommentsExt))
        return ReadPart<Word::CCommentsExt>(path, "extended comments", problem);
    if (RelationTypeMatches(type, FileTypes::People))
        return ReadPart<Word::CPeople>(path, "people", problem);
    if (RelationTypeMatches(type, FileTypes::Settings))
        return ReadPart<CSettings>(path, "settings", problem);
    if (RelationTypeMatches(type, FileTypes::FontTable))
        return ReadPart<CFontTable>(path, "font table", problem);
    if (RelationTypeMatches(type, FileTypes::WebSettings))
        return ReadPart<CWebSettings>(path, "web settings", problem);
    if (RelationTypeMatches(type, FileTypes::Bibliography))
        return ReadPart<CBibliography>(path, "bibliography", problem);
    if (RelationTypeMatches(type, FileTypes::Theme))
        return ReadPart<CTheme>(path, "theme", problem);
    if (RelationTypeMatches(type, FileTypes::ThemeOverride))
        return ReadPart<CThemeOverride>(path, "theme override", problem);
    if (RelationTypeMatches(type, FileTypes::DiagramDrawing))
        return ReadPart<CDiagramDrawing>(path, "diagram drawing", problem);
    return NSCommon::smart_ptr<File>();
}

const IPartFactory& WordPartFactory(EMainBody mainBody)
{
    static const CWordPartFactory reading(EMainBody::Read);
    static const CWordPartFactory leaving(EMainBody::Later);
    return mainBody == EMainBody::Later ? leaving : reading;
}

} // namespace OOX
