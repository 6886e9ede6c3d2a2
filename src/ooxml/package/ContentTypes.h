#pragma once
// [Content_Types].xml: read from a package to learn the content types of the
// parts that no factory knows, and built while a package is written (each
// part registers itself after it was written) and then written.
#include "common/FilePath.h"
#include "common/XmlWriter.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace OOX {

class File;

namespace ContentTypes {

class CDefault
{
public:
    CDefault() = default;
    CDefault(const std::wstring& extension, const std::wstring& contentType)
        : m_sExtension(extension), m_sContentType(contentType)
    {
    }
    virtual ~CDefault() = default;
    void WriteXml(XmlUtils::CXmlSink& out) const;
    int getType() const { return 0; }

    std::wstring m_sExtension; // without its dot
    std::wstring m_sContentType;
};

class COverride
{
public:
    COverride() = default;
    COverride(const std::wstring& contentType, const CFilePath& part) : m_sType(contentType), m_oPart(part) {}
    virtual ~COverride() = default;
    void WriteXml(XmlUtils::CXmlSink& out) const;
    int getType() const { return 0; }

    std::wstring m_sType;
    CFilePath m_oPart; // relative to the package folder
};

// Content type of a file-name extension from the table of well-known ones
// (compared without regard to ASCII case); empty when unknown.
std::wstring ContentTypeOfExtension(const std::wstring& extension);

} // namespace ContentTypes

// What one package write has done so far. It travels with the content types
// model, the one object that every part writer of a package receives, so
// that a part reached twice is written once and no two parts share a name.
struct CPackageWriteState
{
    std::wstring packageFolder;                  // empty until a package writer sets it
    std::map<const File*, std::wstring> written; // part -> its part name
    std::set<std::wstring> usedNames;            // PartNameKey of every name given
    bool failed = false;

    // name, or name with 2, 3, ... before its extension, whichever is free;
    // the result is marked used.
    std::wstring ClaimUniqueName(const std::wstring& partName);
};

class CContentTypes
{
public:
    CContentTypes();
    CContentTypes(const CContentTypes&) = delete;
    CContentTypes& operator=(const CContentTypes&) = delete;
    ~CContentTypes();

    // Adds a Default for the extension of the path's file name unless one
    // exists (without regard to case). A name without extension adds none.
    void AddDefault(const CFilePath& path);
    // Sets the Override of the part (an entry differing only in case is
    // replaced).
    void AddOverride(const std::wstring& contentType, const CFilePath& path);
    // The part written at folder\fileName: its Override (when contentType is
    // not empty) and the Default of its extension.
    void Registration(const std::wstring& contentType, const CFilePath& directory, const CFilePath& fileName);

    // Writes "[Content_Types].xml" into the folder; false when it could not.
    bool Write(const CFilePath& folder) const;
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;

    // Reads "[Content_Types].xml" of an unpacked package. True when it was
    // there and readable and held no more than kMaxEntries entries.
    bool Read(const CFilePath& folder);
    // As many entries as a zip archive may hold.
    static const std::size_t kMaxEntries;
    // The content type a part has by this model: its Override, else the
    // Default of its extension (both compared without regard to case);
    // empty when neither.
    std::wstring FindContentType(const std::wstring& partName) const;
    // Extensions whose content type a source package declared; AddDefault
    // uses them for extensions the built-in table does not know.
    void AddKnownDefaults(const CContentTypes& source);

    CPackageWriteState& WriteState() { return *m_writeState; }

    std::vector<ContentTypes::CDefault> m_arrDefault;
    std::map<std::wstring, ContentTypes::COverride> m_mapOverrides;

private:
    std::wstring ContentTypeForNewDefault(const std::wstring& extension) const;
    // Rebuilds the lookup indexes when the public lists were changed directly.
    void SyncIndexes() const;
    const ContentTypes::CDefault* FindDefault(const std::wstring& extension) const;

    // Lookups by case-free key, so a package of many entries is read and
    // searched in linear time. Each index stands for the list of its size.
    mutable std::map<std::wstring, std::size_t> m_defaultIndex;   // lower-case extension -> position
    mutable std::map<std::wstring, std::wstring> m_overrideIndex; // PartNameKey -> key in m_mapOverrides
    mutable std::size_t m_indexedDefaults = 0;
    mutable std::size_t m_indexedOverrides = 0;

    std::map<std::wstring, std::wstring> m_knownDefaults; // lower-case extension -> content type
    std::unique_ptr<CPackageWriteState> m_writeState;
};

} // namespace OOX
