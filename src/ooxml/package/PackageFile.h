#pragma once
// The part base and the parts that containers handle generically: parts of
// unknown type, parts outside the package (hyperlinks, linked media and
// objects) and media files inside it.
#include "common/FilePath.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileType.h"

#include <string>

namespace OOX {

class File
{
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    virtual ~File() = default;

    // Loads the part from the file at path; false when it could not.
    virtual bool read(const CFilePath& path) = 0;
    // Writes the part to path and then registers it in the content types
    // model under directory (relative to the package). False, with nothing
    // registered, when the part could not be written.
    virtual bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const = 0;
    virtual FileType type() const = 0;
    virtual CFilePath DefaultDirectory() const { return type().DefaultDirectory(); }
    virtual CFilePath DefaultFileName() const { return type().DefaultFileName(); }

    // Name in the package this part was loaded from ("word/styles.xml");
    // empty for a part made by the program.
    const std::wstring& GetPartName() const { return m_partName; }
    void SetPartName(const std::wstring& partName) { m_partName = partName; }
    // The content type the part had in its package (empty for a part made by
    // the program); parts that keep it write it instead of their type's own,
    // so a macro-enabled document stays one.
    const std::wstring& PackageContentType() const { return m_packageContentType; }
    void SetPackageContentType(const std::wstring& contentType) { m_packageContentType = contentType; }

    // When set, the part is written under this name instead of its default one.
    std::wstring m_sOutputFilename;
    // A spreadsheet container writes such a part but gives it no relationship.
    bool m_bDoNotAddRels = false;

private:
    std::wstring m_partName;
    std::wstring m_packageContentType;
};

// A relationship that leads nowhere this program may follow: its type is
// unknown and no file could be kept, or its target is missing or outside the
// package. Neither read nor written, and it gets no relationship.
class UnknowTypeFile : public File
{
public:
    bool read(const CFilePath&) override { return true; }
    bool write(const CFilePath&, const CFilePath&, CContentTypes&) const override { return true; }
    FileType type() const override { return FileTypes::Unknow; }
};

// A resource outside the package, named by its URI. Nothing is ever opened:
// the URI may name a file or a host of the machine that converts.
class External : public File
{
public:
    External() = default;
    explicit External(const CFilePath& uri) : m_uri(uri) {}
    // An external relationship of a type no class stands for, kept as read.
    External(const CFilePath& uri, const std::wstring& relationType)
        : m_uri(uri), m_relationType(relationType)
    {
    }

    bool read(const CFilePath& uri) override
    {
        m_uri = uri;
        return true;
    }
    bool write(const CFilePath&, const CFilePath&, CContentTypes&) const override { return true; }
    FileType type() const override
    {
        return FileType(CFilePath(), CFilePath(), std::wstring(), m_relationType);
    }
    CFilePath Uri() const { return m_uri; }

protected:
    CFilePath m_uri;
    std::wstring m_relationType;
};

class HyperLink : public External
{
public:
    HyperLink() = default;
    explicit HyperLink(const CFilePath& uri) : External(uri) {}
    FileType type() const override { return FileTypes::HyperLink; }
};

class ExternalImage : public External
{
public:
    ExternalImage() = default;
    explicit ExternalImage(const CFilePath& uri) : External(uri) {}
    FileType type() const override { return FileTypes::ExternalImage; }
};

class ExternalAudio : public External
{
public:
    ExternalAudio() = default;
    explicit ExternalAudio(const CFilePath& uri) : External(uri) {}
    FileType type() const override { return FileTypes::ExternalAudio; }
};

class ExternalVideo : public External
{
public:
    ExternalVideo() = default;
    explicit ExternalVideo(const CFilePath& uri) : External(uri) {}
    FileType type() const override { return FileTypes::ExternalVideo; }
};

// A file inside the package that is kept by its path, not read into memory.
// Writing copies it to its new place, so a written package holds every file
// its relationships name.
class Media : public File
{
public:
    Media() = default;
    explicit Media(const CFilePath& path) { Media::read(path); }

    bool read(const CFilePath& path) override;
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;
    CFilePath DefaultFileName() const override;
    CFilePath filename() const { return m_filename; }
    void set_filename(const CFilePath& path) { m_filename = path; }

protected:
    CFilePath m_filename;
};

class Image : public Media
{
public:
    Image() = default;
    explicit Image(const CFilePath& path) : Media(path) {}
    FileType type() const override { return FileTypes::Image; }
};

class Audio : public Media
{
public:
    Audio() = default;
    explicit Audio(const CFilePath& path) : Media(path) {}
    FileType type() const override { return FileTypes::Audio; }
};

class Video : public Media
{
public:
    Video() = default;
    explicit Video(const CFilePath& path) : Media(path) {}
    FileType type() const override { return FileTypes::Video; }
};

class OleObject : public Media
{
public:
    OleObject() = default;
    explicit OleObject(const CFilePath& path, bool msPackage = false) : Media(path), m_bMsPackage(msPackage)
    {
    }
    // An embedded package (xlsx, docx, ...) or a compound-file object.
    FileType type() const override
    {
        return m_bMsPackage ? FileTypes::EmbeddedExcelWorksheet : FileTypes::OleObject;
    }
    bool m_bMsPackage = false;
};

} // namespace OOX
