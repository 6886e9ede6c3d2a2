#include "ooxml/word/TextPartFactory.h"

#include "ooxml/word/Comments.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Styles.h"

#include <memory>
#include <mutex>

namespace OOX {
namespace Word {

namespace {

template <class Part> NSCommon::smart_ptr<File> ReadPart(const CFilePath& partPath)
{
    auto part = std::make_shared<Part>();
    if (!part->read(partPath))
        return NSCommon::smart_ptr<File>();
    return NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(part)));
}

// A header relationship must lead to a w:hdr and a footer one to a w:ftr:
// written back, the part's kind names the relationship type, and a reference
// from a section must keep the kind it had.
NSCommon::smart_ptr<File> ReadHeaderOrFooter(const CFilePath& partPath, EElementType kind)
{
    auto part = std::make_shared<CHdrFtr>();
    if (!part->read(partPath) || part->m_eType != kind)
        return NSCommon::smart_ptr<File>();
    return NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(part)));
}

} // namespace

NSCommon::smart_ptr<File> CreateTextPart(const Rels::CRelationShip& relation, const CFilePath& partPath)
{
    if (relation.IsExternal())
        return NSCommon::smart_ptr<File>();
    const std::wstring type = relation.Type();
    if (RelationTypeMatches(type, FileTypes::Numbering))
        return ReadPart<CNumbering>(partPath);
    if (RelationTypeMatches(type, FileTypes::Styles))
        return ReadPart<CStyles>(partPath);
    if (RelationTypeMatches(type, FileTypes::Footnotes))
        return ReadPart<CFootnotes>(partPath);
    if (RelationTypeMatches(type, FileTypes::Endnotes))
        return ReadPart<CEndnotes>(partPath);
    if (RelationTypeMatches(type, FileTypes::Header))
        return ReadHeaderOrFooter(partPath, CHdrFtr::kHeader);
    if (RelationTypeMatches(type, FileTypes::Footer))
        return ReadHeaderOrFooter(partPath, CHdrFtr::kFooter);
    if (RelationTypeMatches(type, FileTypes::Comments))
        return ReadPart<CComments>(partPath);
    if (RelationTypeMatches(type, FileTypes::CommentsExt))
        return ReadPart<CCommentsExt>(partPath);
    if (RelationTypeMatches(type, FileTypes::People))
        return ReadPart<CPeople>(partPath);
    return NSCommon::smart_ptr<File>();
}

void RegisterTextPartFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterPartFactory(&CreateTextPart); });
}

namespace {

template <class Part> Part* MainPart(const CDocx& docx, const FileType& type)
{
    if (docx.m_pDocument == nullptr)
        return nullptr;
    const IFileContainer& main = *docx.m_pDocument;
    return dynamic_cast<Part*>(main.Find(type).GetPointer());
}

} // namespace

CNumbering* GetNumbering(const CDocx& docx)
{
    return MainPart<CNumbering>(docx, FileTypes::Numbering);
}
CStyles* GetStyles(const CDocx& docx)
{
    return MainPart<CStyles>(docx, FileTypes::Styles);
}
CFootnotes* GetFootnotes(const CDocx& docx)
{
    return MainPart<CFootnotes>(docx, FileTypes::Footnotes);
}
CEndnotes* GetEndnotes(const CDocx& docx)
{
    return MainPart<CEndnotes>(docx, FileTypes::Endnotes);
}
CComments* GetComments(const CDocx& docx)
{
    return MainPart<CComments>(docx, FileTypes::Comments);
}
CCommentsExt* GetCommentsExt(const CDocx& docx)
{
    return MainPart<CCommentsExt>(docx, FileTypes::CommentsExt);
}
CPeople* GetPeople(const CDocx& docx)
{
    return MainPart<CPeople>(docx, FileTypes::People);
}
CHdrFtr* GetHeaderOrFooter(const CDocx& docx, const RId& id)
{
    if (docx.m_pDocument == nullptr)
        return nullptr;
    const IFileContainer& main = *docx.m_pDocument;
    return dynamic_cast<CHdrFtr*>(main.Find(id).GetPointer());
}

} // namespace Word
} // namespace OOX
