#pragma once
// Loading a package by following relationships, and writing it back.
//
// A container (the package root, or a part with relationships of its own)
// keeps its related parts by relationship identifier. Loading goes through
// one CLoadContext per package: targets are resolved as part names inside the
// package folder (a target leaving it is a missing part, an external one is
// never opened), a part reached by several relationships is loaded once and
// shared, and depth and part count are bounded. Writing goes through the
// content types model, whose write state makes a shared part written once
// and gives every part a name of its own.
#include "common/SmartPtr.h"
#include "common/Status.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/PackageFile.h"
#include "ooxml/package/Rels.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace OOX {

class IFileContainer;

// The part classes of a library above this one, handed to the loader by the
// library's own package class (the word-processing package gives the word
// model's factory). The loader asks it first, then its own table of the
// generic parts; what neither knows is kept as its bytes. No factory is
// registered anywhere: what a load gives depends only on the factory passed.
class IPartFactory
{
public:
    virtual ~IPartFactory() = default;
    // The part for one internal relationship, read from partPath (resolved
    // and checked to lie inside the package). An empty pointer when the
    // relationship is of no kind this factory makes, or when the file cannot
    // be read as its kind: then problem says why, and the loader keeps the
    // file's bytes so that writing the package back loses nothing.
    virtual NSCommon::smart_ptr<File> CreatePart(const Rels::CRelationShip& relation,
                                                 const CFilePath& partPath,
                                                 NSCommon::Status& problem) const = 0;
    // The part for a relationship whose target this factory keeps as written,
    // whatever its target mode says (a link path, never a file to open); an
    // empty pointer for any other relationship.
    virtual NSCommon::smart_ptr<File> CreateLinkPart(const Rels::CRelationShip&) const
    {
        return NSCommon::smart_ptr<File>();
    }
};

// Limits of one package load. Real documents stay far below them.
struct CLoadLimits
{
    std::size_t maxDepth = 64;     // relationship chain from the root
    std::size_t maxParts = 100000; // distinct parts
};

class CLoadContext
{
public:
    // packageFolder: the unpacked package. Its [Content_Types].xml is read
    // for the content types of the parts. factory (may be null) makes the
    // parts of a library above this one; it must outlive the context.
    explicit CLoadContext(const CFilePath& packageFolder, const CLoadLimits& limits = CLoadLimits(),
                          const IPartFactory* factory = nullptr);

    // The part one relationship of the part sourcePartName ("" for the root)
    // leads to (see the factory in FileContainer.cpp).
    NSCommon::smart_ptr<File> CreatePart(const Rels::CRelationShip& relation,
                                         const std::wstring& sourcePartName);
    // Reads the relationships of partName ("" for the root) into container.
    void LoadRelationships(IFileContainer& container, const std::wstring& partName);

    const CFilePath& PackageFolder() const { return m_folder; }
    const std::wstring& PackageFolderText() const { return m_folderText; }
    const CContentTypes& ContentTypes() const { return m_contentTypes; }
    bool HasContentTypes() const { return m_hasContentTypes; }

    // False once a relationship part or a part of a modelled kind could not
    // be read, or a limit was hit: the package did not load whole.
    bool IsComplete() const { return m_complete; }
    const std::vector<std::wstring>& Problems() const { return m_problems; }
    // The first failure, naming the part it is about; success while complete.
    const NSCommon::Status& FirstFailure() const { return m_firstFailure; }
    void Fail(const NSCommon::Status& failure);
    // Missing or refused targets: loading goes on without them.
    void Note(const std::wstring& problem) { m_problems.push_back(problem); }

private:
    // The name of the package's file that equals name without regard to case
    // (part names compare so); false when there is none.
    bool FindFileIgnoringCase(const std::wstring& name, std::wstring& actual);

    CFilePath m_folder;
    std::wstring m_folderText;
    CLoadLimits m_limits;
    const IPartFactory* m_factory = nullptr;
    std::map<std::wstring, std::wstring>
        m_filesByKey; // PartNameKey -> name on disk, listed when first needed
    bool m_filesListed = false;
    CContentTypes m_contentTypes;
    bool m_hasContentTypes = false;
    std::map<std::wstring, NSCommon::smart_ptr<File>> m_parts; // PartNameKey -> part
    std::set<std::wstring> m_loading;                          // parts whose relationships are being read
    std::size_t m_depth = 0;
    bool m_complete = true;
    NSCommon::Status m_firstFailure;
    std::vector<std::wstring> m_problems;
};

class IFileContainer
{
public:
    IFileContainer() = default;
    IFileContainer(const IFileContainer&) = delete;
    IFileContainer& operator=(const IFileContainer&) = delete;
    // Virtual: parts derive from both File and IFileContainer and may be
    // released through either.
    virtual ~IFileContainer() = default;

    // Loads the relationships of partPath (a file in the package at root) in a
    // load context of its own. False when the package did not load whole.
    bool Read(const CFilePath& root, const CFilePath& partPath);
    // Loads every relationship of the list, resolving targets against folder
    // (relative to root).
    bool Read(const CRels& rels, const CFilePath& root, const CFilePath& folder);

    void Add(const RId& id, const NSCommon::smart_ptr<File>& part);
    // The part under the identifier; an UnknowTypeFile when there is none.
    NSCommon::smart_ptr<File> Find(const RId& id) const;
    // The first part in identifier-text order whose type equals type; an
    // UnknowTypeFile when there is none.
    NSCommon::smart_ptr<File> Find(const FileType& type) const;

    virtual NSCommon::smart_ptr<Image> image(const RId& id) const;
    virtual NSCommon::smart_ptr<HyperLink> hyperlink(const RId& id) const;
    virtual NSCommon::smart_ptr<OleObject> oleObject(const RId& id) const;

    // Writes every part (a part already written by this package write is
    // only referred to) and then the owner's relationship part. ownerPath is
    // the owner's file, or the package folder ending in a separator for the
    // root; directory is the owner's folder relative to the package. False
    // when anything could not be written.
    bool Write(const CFilePath& ownerPath, const CFilePath& directory, CContentTypes& content) const;

    const std::map<std::wstring, NSCommon::smart_ptr<File>>& GetContainer() const { return m_mapContainer; }
    uint32_t GetMaxRIdNumber() const { return m_lMaxRid; }

protected:
    // Hook of the spreadsheet container: no relationship for parts that ask
    // for none.
    virtual bool SkipRelationship(const File&) const { return false; }

    std::map<std::wstring, NSCommon::smart_ptr<File>> m_mapContainer;
    uint32_t m_lMaxRid = 0;
};

// A relationship that leads back to a part whose relationships are still
// being read (a cycle). Holding that part would keep it alive forever, so
// the link only refers to it; writing gives it a relationship to wherever
// that part was written.
class CPartLink : public File
{
public:
    explicit CPartLink(const NSCommon::smart_ptr<File>& target) : m_target(target.weak()) {}
    bool read(const CFilePath&) override { return true; }
    bool write(const CFilePath&, const CFilePath&, CContentTypes&) const override { return true; }
    FileType type() const override;
    NSCommon::smart_ptr<File> Target() const { return NSCommon::smart_ptr<File>(m_target.lock()); }

private:
    std::weak_ptr<File> m_target;
};

// A part kept as the bytes of its file, with the relationship type and the
// content type it had, and its own relationships. Parts that no factory knows
// (and modelled parts whose file the model cannot read) are kept this way, so
// loading and writing a package loses nothing.
class COpaqueFile : public File, public IFileContainer
{
public:
    COpaqueFile() = default;
    explicit COpaqueFile(const FileType& type) : m_type(type) {}

    bool read(const CFilePath& path) override;
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    FileType type() const override { return m_type; }
    CFilePath DefaultDirectory() const override;
    CFilePath DefaultFileName() const override;

    const std::vector<unsigned char>& Bytes() const { return m_bytes; }
    void SetBytes(std::vector<unsigned char> bytes) { m_bytes = std::move(bytes); }
    bool IsRead() const { return m_read; }

protected:
    FileType m_type;
    std::vector<unsigned char> m_bytes;
    bool m_read = false;
};

// Creates the part for one relationship of a part in folder, in a load
// context of its own (the part's own relationships are loaded too), the parts
// of a library above this one made by factory (may be null). A missing
// relationship gives an UnknowTypeFile.
NSCommon::smart_ptr<File> CreateFile(const CFilePath& root, const CFilePath& folder,
                                     const Rels::CRelationShip* relation,
                                     const IPartFactory* factory = nullptr);

// Part base whose global number the spreadsheet container sets.
class FileGlobalEnumerated : public File
{
public:
    int GetGlobalNumber() const { return m_nGlobalNumber; }
    void SetGlobalNumber(int number) { m_nGlobalNumber = number; }

private:
    int m_nGlobalNumber = 0;
};

namespace Spreadsheet {

// Numbers shared by every container of one package write (drawing1.xml in
// one sheet, drawing2.xml in the next). A package writer owns one and hands
// it to its containers; a container without one numbers on its own, so no
// count outlives the package that made it.
class CGlobalNumbering
{
public:
    int Get(const std::wstring& contentType) const;
    void Set(const std::wstring& contentType, int number) { m_numbers[contentType] = number; }
    void Reset() { m_numbers.clear(); }

private:
    std::map<std::wstring, int> m_numbers;
};

class IFileContainer : public OOX::IFileContainer
{
public:
    IFileContainer() = default;

    // Reads and keeps the relationships of partPath and loads them, the
    // parts of a library above this one made by factory (may be null).
    bool Read(const CFilePath& root, const CFilePath& partPath, const IPartFactory* factory = nullptr);

    // Adds the part under the identifier after the highest one.
    RId Add(const NSCommon::smart_ptr<File>& part);
    // Numbers the part's output name when its type asks for it, then adds it.
    void Add(const RId& id, const NSCommon::smart_ptr<File>& part);

    void FindAllByType(const FileType& type, std::map<std::wstring, NSCommon::smart_ptr<File>>& found) const;
    std::wstring GetHyperlinkRId(const NSCommon::smart_ptr<HyperLink>& hyperlink) const;
    RId GetMaxRId() const { return RId(m_lMaxRid); }

    void SetGlobalNumbering(std::shared_ptr<CGlobalNumbering> numbering)
    {
        m_globalNumbering = std::move(numbering);
    }
    int GetGlobalNumber(const std::wstring& contentType) const;
    void SetGlobalNumber(const std::wstring& contentType, int number);

    const CRels* GetRels() const { return m_rels.get(); }

protected:
    bool SkipRelationship(const File& part) const override { return part.m_bDoNotAddRels; }

private:
    CGlobalNumbering& Numbering() const;

    std::map<std::wstring, int> m_mapEnumeratedCounters;
    std::unique_ptr<CRels> m_rels;
    mutable std::shared_ptr<CGlobalNumbering> m_globalNumbering;
};

} // namespace Spreadsheet

} // namespace OOX
