#pragma once
// An unpacked DOCX package written from texts collected in memory, for every
// converter that makes a DOCX: one part writer per part, each wrapping its
// texts in the fixed head and tail of its part. "[Content_Types].xml" and the
// main document's relationships are the package's models (CContentTypes,
// CRels) written out. A caller that leaves every text empty gets a complete package with
// default styles, settings, fonts and theme; a caller that fills the texts
// (a reader of another document format) gets its content in the same frame.
//
// Every part is written as UTF-8 without a byte-order mark under a temporary
// name beside it and renamed at the end, so a part is there whole or not at
// all; every writer says whether it wrote. Texts handed to AddOverride and
// AddRelationship, file names and font names are plain text: they are escaped
// here, once, when written.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OOX {
namespace Word {

// A part file being written: UTF-8 from wide text, in chunks, committed by
// renaming at the end. Nothing is left behind unless Commit succeeded.
class CPartFileOutput
{
public:
    explicit CPartFileOutput(const std::wstring& path);
    CPartFileOutput(const CPartFileOutput&) = delete;
    CPartFileOutput& operator=(const CPartFileOutput&) = delete;
    ~CPartFileOutput();

    bool IsOpen() const;
    // Appends text (surrogate pairs joined; a lone surrogate becomes U+FFFD).
    bool Append(std::wstring_view text);
    bool Commit();

private:
    bool Flush();

    class CImpl;
    std::unique_ptr<CImpl> m_impl;
    std::string m_buffer;
    bool m_ok = false;
};

// Writes a whole part from one text; false when it could not.
bool WritePartFile(const std::wstring& path, std::wstring_view text);

class CContentTypesWriter
{
public:
    explicit CContentTypesWriter(std::wstring folder) : m_folder(std::move(folder)) {}

    // Registers a part name (from the package root, "/word/x.xml") with its
    // content type. A part registered again keeps its place and takes the new
    // type, so writing a part twice never declares it twice.
    void AddOverride(const std::wstring& partName, const std::wstring& contentType);
    bool Write() const;
    std::wstring ToXml() const;

private:
    std::wstring m_folder;
    std::vector<std::pair<std::wstring, std::wstring>> m_overrides;
};

// Relationships of the main document part (word/_rels/document.xml.rels):
// styles, settings, web settings, font table and theme always, then the ones
// the other writers add (numbering, comments, headers, footers, charts, ...).
class CDocumentRelsWriter
{
public:
    explicit CDocumentRelsWriter(std::wstring folder) : m_folder(std::move(folder)) {}

    // Adds a relationship and returns its identifier: the one given, or a
    // new rIdN after the fixed ones when none is given. A target of the same
    // type added again keeps its first identifier; an identifier already
    // taken by another target gives the empty text (nothing added).
    std::wstring AddRelationship(const std::wstring& type, const std::wstring& target,
                                 const std::wstring& id = std::wstring());
    // The same for a target outside the package (a hyperlink's address),
    // written as given with TargetMode="External".
    std::wstring AddExternalRelationship(const std::wstring& type, const std::wstring& target);
    bool Write() const;
    std::wstring ToXml() const;

    // The fixed relationships take rId1 to rId5.
    static constexpr int kFixedCount = 5;

private:
    struct Relationship
    {
        std::wstring id, type, target;
        bool external = false;
    };
    std::wstring m_folder;
    std::vector<Relationship> m_added;
};

// A header or a footer: its file name inside "word", content, relationship
// identifier (may be empty) and kind: 1 even, 2 first, anything else default.
struct CHeaderFooterItem
{
    std::wstring fileName;
    std::wstring content;
    std::wstring relationshipId;
    int kind = 0;
};

class CHeaderFooterWriter
{
public:
    CHeaderFooterWriter(std::wstring folder, CContentTypesWriter& contentTypes, CDocumentRelsWriter& rels)
        : m_folder(std::move(folder)), m_contentTypes(contentTypes), m_rels(rels)
    {
    }
    bool Write() const;
    bool HasEvenItem() const;
    // The references inside w:sectPr: headers, footers, then w:titlePg when
    // any item is a first-page one. Items without an identifier give none.
    std::wstring SectionReferences() const;

    std::vector<CHeaderFooterItem> m_headers;
    std::vector<CHeaderFooterItem> m_footers;

private:
    std::wstring m_folder;
    CContentTypesWriter& m_contentTypes;
    CDocumentRelsWriter& m_rels;
};

class CDocumentWriter
{
public:
    CDocumentWriter(std::wstring folder, const CHeaderFooterWriter& headersFooters,
                    const int32_t& editorVersion)
        : m_folder(std::move(folder)), m_headersFooters(headersFooters), m_editorVersion(editorVersion)
    {
    }

    // Writes word/document.xml with the body text.
    bool Write() const;

    std::wstring Head() const;
    std::wstring Tail() const;

    std::wstring m_body;              // the blocks of w:body
    std::wstring m_sectionProperties; // inside w:sectPr, after the references

private:
    std::wstring m_folder;
    const CHeaderFooterWriter& m_headersFooters;
    const int32_t& m_editorVersion;
};

class CStylesWriter
{
public:
    CStylesWriter(std::wstring folder, int32_t version) : m_folder(std::move(folder)), m_version(version) {}
    bool Write() const;
    std::wstring ToXml() const;

    std::wstring m_styles;
    std::wstring m_runDefaults;       // replaces the default w:rPr of w:rPrDefault when set
    std::wstring m_paragraphDefaults; // replaces the default w:pPr of w:pPrDefault when set
    int32_t GetVersion() const { return m_version; }

private:
    std::wstring m_folder;
    int32_t m_version;
};

class CNumberingWriter
{
public:
    CNumberingWriter(std::wstring folder, CContentTypesWriter& contentTypes, CDocumentRelsWriter& rels)
        : m_folder(std::move(folder)), m_contentTypes(contentTypes), m_rels(rels)
    {
    }
    // Writes nothing (and succeeds) without abstract numbering.
    bool Write() const;

    std::wstring m_abstractNumbering;
    std::wstring m_numberingInstances;

private:
    std::wstring m_folder;
    CContentTypesWriter& m_contentTypes;
    CDocumentRelsWriter& m_rels;
};

class CFontTableWriter
{
public:
    explicit CFontTableWriter(std::wstring folder) : m_folder(std::move(folder)) {}
    bool Write() const;
    std::wstring ToXml() const;

    // Each name once, ordered code unit by code unit.
    std::set<std::wstring> m_fonts;

private:
    std::wstring m_folder;
};

class CSettingsWriter
{
public:
    CSettingsWriter(std::wstring folder, const CHeaderFooterWriter& headersFooters,
                    const int32_t& editorVersion)
        : m_folder(std::move(folder)), m_headersFooters(headersFooters), m_editorVersion(editorVersion)
    {
    }
    void AddSetting(const std::wstring& xml) { m_settings += xml; }
    bool Write() const;
    // The added settings and the defaults in schema order; empty (and Write
    // fails) when the added settings are not well-formed XML.
    std::wstring ToXml() const;

    std::wstring m_settings;

private:
    std::wstring m_folder;
    const CHeaderFooterWriter& m_headersFooters;
    const int32_t& m_editorVersion;
};

class CCommentsWriter
{
public:
    CCommentsWriter(std::wstring folder, CContentTypesWriter& contentTypes, CDocumentRelsWriter& rels)
        : m_folder(std::move(folder)), m_contentTypes(contentTypes), m_rels(rels)
    {
    }
    // Writes each part whose text is not empty.
    bool Write() const;

    std::wstring m_comments;
    std::wstring m_commentsExtended;
    std::wstring m_people;

private:
    std::wstring m_folder;
    CContentTypesWriter& m_contentTypes;
    CDocumentRelsWriter& m_rels;
};

struct CChartItem
{
    std::wstring fileName; // inside word/charts
    std::wstring xml;
};

class CChartsWriter
{
public:
    CChartsWriter(std::wstring folder, CContentTypesWriter& contentTypes)
        : m_folder(std::move(folder)), m_contentTypes(contentTypes)
    {
    }
    bool Write() const;

    std::vector<CChartItem> m_charts;

private:
    std::wstring m_folder;
    CContentTypesWriter& m_contentTypes;
};

class CDocxPackageWriter
{
public:
    // dataSource, flag and secondFolder are kept for the caller only.
    CDocxPackageWriter(const std::wstring& folder, const std::wstring& fontFolder = std::wstring(),
                       int32_t version = 1, unsigned char flag = 0, void* dataSource = nullptr,
                       const std::wstring& secondFolder = std::wstring());
    CDocxPackageWriter(const CDocxPackageWriter&) = delete;
    CDocxPackageWriter& operator=(const CDocxPackageWriter&) = delete;

    // Folders, theme, document properties and every part, content types last.
    // False when any of it could not be written (the rest is still tried).
    bool WritePackage();

    bool WritePackageRelationships() const;
    bool WriteWebSettings() const;
    bool WriteDocumentProperties() const;
    bool WriteTheme() const;

    const std::wstring& GetFolder() const { return m_folder; }
    const std::wstring& GetFontFolder() const { return m_fontFolder; }
    const std::wstring& GetMediaFolder() const { return m_mediaFolder; }

    // The version of the editor binary a reader converts; below 5 the settings
    // and document writers add the header and footer information themselves.
    int32_t m_editorVersion = 0;

    CContentTypesWriter m_contentTypes;
    CDocumentRelsWriter m_documentRels;
    CFontTableWriter m_fontTable;
    CHeaderFooterWriter m_headersFooters;
    CDocumentWriter m_document;
    CStylesWriter m_styles;
    CNumberingWriter m_numbering;
    CSettingsWriter m_settings;
    CCommentsWriter m_comments;
    CChartsWriter m_charts;

    unsigned char m_flag;
    void* m_dataSource;
    std::wstring m_secondFolder;

private:
    std::wstring m_folder;
    std::wstring m_fontFolder;
    std::wstring m_mediaFolder;
};

} // namespace Word
} // namespace OOX
