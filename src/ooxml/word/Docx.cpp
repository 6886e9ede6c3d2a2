#include "ooxml/word/Docx.h"

#include "common/Directory.h"
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/PartName.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Drawing.h"
#include "ooxml/word/FontTable.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/Styles.h"
#include "ooxml/word/WordPartFactory.h"

namespace OOX {

namespace {

// The part of the given type in the container as its model class, following
// a link that closes a cycle. The factory makes exactly one class per part
// type; null when there is no such part or it was kept as bytes because the
// model could not read it.
template <class Part> Part* ModelPart(const IFileContainer& container, const FileType& type)
{
    NSCommon::smart_ptr<File> part = container.Find(type);
    if (const auto* link = dynamic_cast<const CPartLink*>(part.GetPointer()))
        part = link->Target();
    return dynamic_cast<Part*>(part.GetPointer());
}

} // namespace

void CDocx::ClearMembers()
{
    m_pApp = nullptr;
    m_pCore = nullptr;
    m_pDocument = nullptr;
    m_pFontTable = nullptr;
    m_pNumbering = nullptr;
    m_pStyles = nullptr;
    m_pFootnotes = nullptr;
    m_pEndnotes = nullptr;
    m_pSettings = nullptr;
    m_pComments = nullptr;
    m_pCommentsExt = nullptr;
    m_pPeople = nullptr;
    m_pTheme = nullptr;
}

bool CDocx::Read(const CFilePath& folder, const CLoadLimits& limits, EMainBody mainBody)
{
    ClearMembers();
    m_mapContainer.clear();
    m_lMaxRid = 0;
    m_problems.clear();
    m_readStatus = NSCommon::Status();

    CLoadContext context(folder, limits, &WordPartFactory(mainBody));
    const Logic::CDrawingIdScope drawingIds; // every part's drawings, one id each
    context.LoadRelationships(*this, L"");
    m_sourceContentTypes.AddKnownDefaults(context.ContentTypes());

    m_pDocument = ModelPart<CDocument>(*this, FileTypes::Document);
    if (m_pDocument != nullptr) {
        const IFileContainer& main = *m_pDocument;
        m_pFontTable = ModelPart<CFontTable>(main, FileTypes::FontTable);
        m_pNumbering = ModelPart<Word::CNumbering>(main, FileTypes::Numbering);
        m_pStyles = ModelPart<Word::CStyles>(main, FileTypes::Styles);
        m_pFootnotes = ModelPart<Word::CFootnotes>(main, FileTypes::Footnotes);
        m_pEndnotes = ModelPart<Word::CEndnotes>(main, FileTypes::Endnotes);
        m_pSettings = ModelPart<CSettings>(main, FileTypes::Settings);
        m_pComments = ModelPart<Word::CComments>(main, FileTypes::Comments);
        m_pCommentsExt = ModelPart<Word::CCommentsExt>(main, FileTypes::CommentsExt);
        m_pPeople = ModelPart<Word::CPeople>(main, FileTypes::People);
        m_pTheme = ModelPart<CTheme>(main, FileTypes::Theme);
    }
    m_pApp = ModelPart<CApp>(*this, FileTypes::App);
    m_pCore = ModelPart<CCore>(*this, FileTypes::Core);

    m_problems = context.Problems();
    m_readStatus = context.FirstFailure();
    if (m_pDocument == nullptr && m_readStatus.ok()) {
        m_readStatus = NSCommon::Status(NSCommon::StatusCode::NoMainDocument);
        m_problems.push_back(L"no main document");
    }
    return m_readStatus.ok();
}

bool CDocx::Write(const CFilePath& folder) const
{
    const std::wstring folderText = FilePathText(folder);
    if (folderText.empty() || !NSCommon::CreateDirectories(folderText))
        return false;
    CContentTypes content;
    content.AddKnownDefaults(m_sourceContentTypes);
    CPackageWriteState& state = content.WriteState();
    state.packageFolder = folderText;
    state.usedNames.insert(PartNameKey(L"[Content_Types].xml"));
    const bool written =
        IFileContainer::Write(CFilePath(PartFilePath(folderText, L"") + L"/"), CFilePath(), content);
    return written && !state.failed && content.Write(folder);
}

Word::CHdrFtr* CDocx::GetHeaderOrFooter(const RId& id) const
{
    if (m_pDocument == nullptr)
        return nullptr;
    const IFileContainer& main = *m_pDocument;
    return dynamic_cast<Word::CHdrFtr*>(main.Find(id).GetPointer());
}

} // namespace OOX
