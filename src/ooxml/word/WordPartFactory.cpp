#include "ooxml/word/WordPartFactory.h"

#include "ooxml/word/FontTable.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/SmallParts.h"

#include <memory>
#include <mutex>

namespace OOX {

namespace {

template <class Part> NSCommon::smart_ptr<File> ReadPart(const CFilePath& path)
{
    auto part = std::make_shared<Part>();
    if (!part->read(path))
        return NSCommon::smart_ptr<File>(); // the built-in factory keeps the bytes
    return NSCommon::smart_ptr<File>(part);
}

NSCommon::smart_ptr<File> CreateWordPart(const Rels::CRelationShip& relation, const CFilePath& path)
{
    const std::wstring& type = relation.Type();
    if (RelationTypeMatches(type, FileTypes::Settings))
        return ReadPart<CSettings>(path);
    if (RelationTypeMatches(type, FileTypes::FontTable))
        return ReadPart<CFontTable>(path);
    if (RelationTypeMatches(type, FileTypes::WebSettings))
        return ReadPart<CWebSettings>(path);
    if (RelationTypeMatches(type, FileTypes::Bibliography))
        return ReadPart<CBibliography>(path);
    if (RelationTypeMatches(type, FileTypes::ThemeOverride))
        return ReadPart<CThemeOverride>(path);
    if (RelationTypeMatches(type, FileTypes::DiagramDrawing))
        return ReadPart<CDiagramDrawing>(path);
    return NSCommon::smart_ptr<File>();
}

} // namespace

void RegisterWordParts()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterPartFactory(&CreateWordPart); });
}

CSettings* GetSettings(const CDocx& docx)
{
    return dynamic_cast<CSettings*>(docx.m_pSettings);
}

CFontTable* GetFontTable(const CDocx& docx)
{
    return dynamic_cast<CFontTable*>(docx.m_pFontTable);
}

} // namespace OOX
