#include "ooxml/package/Docx.h"

#include "common/Directory.h"
#include "ooxml/package/PartName.h"

namespace OOX {

namespace {

// The part of the given type in the container, as the class T, following a
// link that closes a cycle; null when there is none or it is of another class.
template <class T> T* FindPart(const IFileContainer& container, const FileType& type)
{
    NSCommon::smart_ptr<File> part = container.Find(type);
    if (const auto* link = dynamic_cast<const CPartLink*>(part.GetPointer()))
        part = link->Target();
    if (!part.IsInit() || part->type() != type)
        return nullptr;
    return dynamic_cast<T*>(part.GetPointer());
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

bool CDocx::Read(const CFilePath& folder, const CLoadLimits& limits)
{
    ClearMembers();
    m_mapContainer.clear();
    m_lMaxRid = 0;
    m_problems.clear();

    CLoadContext context(folder, limits);
    context.LoadRelationships(*this, L"");
    m_sourceContentTypes.AddKnownDefaults(context.ContentTypes());

    m_pDocument = FindPart<CDocument>(*this, FileTypes::Document);
    if (m_pDocument != nullptr) {
        const IFileContainer& main = *m_pDocument;
        m_pFontTable = FindPart<File>(main, FileTypes::FontTable);
        m_pNumbering = FindPart<CNumbering>(main, FileTypes::Numbering);
        m_pStyles = FindPart<CStyles>(main, FileTypes::Styles);
        m_pFootnotes = FindPart<CFootnotes>(main, FileTypes::Footnotes);
        m_pEndnotes = FindPart<CEndnotes>(main, FileTypes::Endnotes);
        m_pSettings = FindPart<File>(main, FileTypes::Settings);
        m_pComments = FindPart<CComments>(main, FileTypes::Comments);
        m_pCommentsExt = FindPart<CCommentsExt>(main, FileTypes::CommentsExt);
        m_pPeople = FindPart<CPeople>(main, FileTypes::People);
        m_pTheme = FindPart<CTheme>(main, FileTypes::Theme);
    }
    m_pApp = FindPart<CApp>(*this, FileTypes::App);
    m_pCore = FindPart<CCore>(*this, FileTypes::Core);

    m_problems = context.Problems();
    if (m_pDocument == nullptr)
        m_problems.push_back(L"no main document");
    return context.IsComplete() && m_pDocument != nullptr;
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

CHdrFtr* CDocx::GetHeaderOrFooter(const RId& id) const
{
    if (m_pDocument == nullptr)
        return nullptr;
    const NSCommon::smart_ptr<File> part = m_pDocument->Find(id);
    const FileType type = part->type();
    if (type == FileTypes::Header || type == FileTypes::Footer)
        return dynamic_cast<CHdrFtr*>(part.GetPointer());
    return nullptr;
}

} // namespace OOX
