#pragma once
// The document-property parts of a package ("docProps/app.xml",
// "docProps/core.xml") and the built-in theme that new packages carry.
#include "common/XmlWriter.h"
#include "ooxml/package/PackageFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OOX {

class CApp : public File
{
public:
    CApp() = default;
    explicit CApp(const CFilePath& path) { CApp::read(path); }

    // Fills the members from the file; false (members as they were) when it
    // cannot be parsed or is not an extended-properties part.
    bool read(const CFilePath& path) override;
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    FileType type() const override { return FileTypes::App; }
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;

    void SetDocSecurity(int32_t value) { m_nDocSecurity = value; }
    void SetHyperlinksChanged(bool value) { m_bHyperlinksChanged = value; }
    void SetLinksUpToDate(bool value) { m_bLinksUpToDate = value; }
    void SetScaleCrop(bool value) { m_bScaleCrop = value; }
    void SetSharedDoc(bool value) { m_bSharedDoc = value; }

    std::optional<std::wstring> m_sApplication;
    std::optional<std::wstring> m_sAppVersion;
    std::optional<int32_t> m_nCharacters;
    std::optional<int32_t> m_nCharactersWithSpaces;
    std::optional<std::wstring> m_sCompany;
    std::optional<int32_t> m_nDocSecurity;
    std::optional<int32_t> m_nHiddenSlides;
    std::optional<std::wstring> m_sHyperlinkBase;
    std::optional<bool> m_bHyperlinksChanged;
    std::optional<int32_t> m_nLines;
    std::optional<bool> m_bLinksUpToDate;
    std::optional<std::wstring> m_sManager;
    std::optional<int32_t> m_nMMClips;
    std::optional<int32_t> m_nNotes;
    std::optional<int32_t> m_nPages;
    std::optional<int32_t> m_nParagraphs;
    std::optional<bool> m_bScaleCrop;
    std::optional<bool> m_bSharedDoc;
    std::optional<int32_t> m_nSlides;
    std::optional<std::wstring> m_sTemplate;
    std::optional<int32_t> m_nTotalTime;
    std::optional<int32_t> m_nWords;
    // Every other child of the root (HeadingPairs, TitlesOfParts, DigSig and
    // the like) as its XML text, written back after the modelled ones; and the
    // prefixed namespace declarations of the source root they may use.
    std::vector<std::wstring> m_arrOther;
    std::vector<std::pair<std::wstring, std::wstring>> m_arrOtherNamespaces;
};

class CCore : public File
{
public:
    CCore() = default;
    explicit CCore(const CFilePath& path) { CCore::read(path); }

    bool read(const CFilePath& path) override;
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    FileType type() const override { return FileTypes::Core; }
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;

    void SetCreator(const std::wstring& value) { m_sCreator = value; }
    void SetLastModifiedBy(const std::wstring& value) { m_sLastModifiedBy = value; }

    // Dates and the revision are kept as the text of their element.
    std::optional<std::wstring> m_sCategory;
    std::optional<std::wstring> m_sContentStatus;
    std::optional<std::wstring> m_sCreated;
    std::optional<std::wstring> m_sCreator;
    std::optional<std::wstring> m_sDescription;
    std::optional<std::wstring> m_sIdentifier;
    std::optional<std::wstring> m_sKeywords;
    std::optional<std::wstring> m_sLanguage;
    std::optional<std::wstring> m_sLastModifiedBy;
    std::optional<std::wstring> m_sLastPrinted;
    std::optional<std::wstring> m_sModified;
    std::optional<std::wstring> m_sRevision;
    std::optional<std::wstring> m_sSubject;
    std::optional<std::wstring> m_sTitle;
    std::optional<std::wstring> m_sVersion;
};

} // namespace OOX
