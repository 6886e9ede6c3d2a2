#pragma once
// The word-processing package as the converters see it: loaded from an
// unpacked DOCX folder through its relationships, every part of the
// word-processing model made by its one factory (CWordPartFactory), with
// typed pointers to the parts converters need.
#include "common/Status.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/word/WordPartFactory.h"

#include <string>
#include <vector>

namespace OOX {

class CDocument;
class CSettings;
class CFontTable;
class CTheme;

namespace Word {
class CNumbering;
class CStyles;
class CFootnotes;
class CEndnotes;
class CComments;
class CCommentsExt;
class CPeople;
class CHdrFtr;
} // namespace Word

class CDocx : public IFileContainer
{
public:
    CDocx() = default;

    // Loads the package in folder. False when it has no main document, when a
    // relationship part or a part of a modelled kind could not be read, or
    // when the package is larger or deeper than any real document:
    // ReadStatus() then names the part and the cause. The members found are
    // set all the same; a modelled part that could not be read is kept as its
    // bytes (written back unchanged) and its member stays null. With
    // EMainBody::Later the main document's body stays in its file, read a
    // block at a time by CDocument::ForEachBodyBlock and by Write: the folder
    // must stay in place until then.
    bool Read(const CFilePath& folder, const CLoadLimits& limits = CLoadLimits(),
              EMainBody mainBody = EMainBody::Read);
    // The first failure of the last Read; success after a complete load.
    const NSCommon::Status& ReadStatus() const { return m_readStatus; }

    // Writes the package into folder (made when missing): its parts, their
    // relationship parts and "[Content_Types].xml". False when anything
    // could not be written.
    bool Write(const CFilePath& folder) const;

    // The header or footer part under the identifier among the main
    // document's relationships; null for any other part or none.
    Word::CHdrFtr* GetHeaderOrFooter(const RId& id) const;

    // Missing or refused targets and failures of the last Read, as text.
    const std::vector<std::wstring>& Problems() const { return m_problems; }

    // Parts owned by the containers; valid while this object lives. Each is
    // the one class of its part.
    CApp* m_pApp = nullptr;
    CCore* m_pCore = nullptr;
    CDocument* m_pDocument = nullptr;
    CFontTable* m_pFontTable = nullptr;
    Word::CNumbering* m_pNumbering = nullptr;
    Word::CStyles* m_pStyles = nullptr;
    Word::CFootnotes* m_pFootnotes = nullptr;
    Word::CEndnotes* m_pEndnotes = nullptr;
    CSettings* m_pSettings = nullptr;
    Word::CComments* m_pComments = nullptr;
    Word::CCommentsExt* m_pCommentsExt = nullptr;
    Word::CPeople* m_pPeople = nullptr;
    CTheme* m_pTheme = nullptr;

private:
    void ClearMembers();

    CContentTypes m_sourceContentTypes; // what the loaded package declared
    NSCommon::Status m_readStatus;
    std::vector<std::wstring> m_problems;
};

} // namespace OOX
