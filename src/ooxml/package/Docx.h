#pragma once
// The word-processing package as the converters see it: loaded from an
// unpacked DOCX folder through its relationships, with direct pointers to the
// parts converters need.
#include "ooxml/package/DocProps.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/WordParts.h"

#include <string>
#include <vector>

namespace OOX {

class CDocx : public IFileContainer
{
public:
    CDocx() = default;
    explicit CDocx(const CFilePath& folder) { Read(folder); }

    // Loads the package in folder. False when it has no main document, when a
    // relationship part could not be read, or when the package is larger or
    // deeper than any real document (Problems() says what went wrong); the
    // members found are set all the same.
    bool Read(const CFilePath& folder, const CLoadLimits& limits = CLoadLimits());

    // Writes the package into folder (made when missing): its parts, their
    // relationship parts and "[Content_Types].xml". False when anything
    // could not be written.
    bool Write(const CFilePath& folder) const;

    // The header or footer part under the identifier among the main
    // document's relationships; null for any other part or none.
    CHdrFtr* GetHeaderOrFooter(const RId& id) const;

    const std::vector<std::wstring>& Problems() const { return m_problems; }

    // Parts owned by the containers; valid while this object lives.
    CApp* m_pApp = nullptr;
    CCore* m_pCore = nullptr;
    CDocument* m_pDocument = nullptr;
    // The settings and the font table are classes of the word library
    // (OOX::GetSettings and OOX::GetFontTable give them typed), or parts
    // kept as bytes when that library's factory is not registered.
    File* m_pFontTable = nullptr;
    CNumbering* m_pNumbering = nullptr;
    CStyles* m_pStyles = nullptr;
    CFootnotes* m_pFootnotes = nullptr;
    CEndnotes* m_pEndnotes = nullptr;
    File* m_pSettings = nullptr;
    CComments* m_pComments = nullptr;
    CCommentsExt* m_pCommentsExt = nullptr;
    CPeople* m_pPeople = nullptr;
    CTheme* m_pTheme = nullptr;

private:
    void ClearMembers();

    CContentTypes m_sourceContentTypes; // what the loaded package declared
    std::vector<std::wstring> m_problems;
};

} // namespace OOX
