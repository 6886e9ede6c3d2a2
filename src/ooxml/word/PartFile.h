#pragma once
// The base of the WordprocessingML part classes (settings, font table, web
// settings, numbering, styles, notes, headers and footers, ...).
//
// A part reads its file with the pull reader: the root element is matched by
// what its name means (namespace and local name), so a part written with
// other prefixes or in the Strict namespaces still reads. A part also keeps
// its own relationships (the factory's loader fills them, as for any
// container): a font table with embedded fonts, settings with an attached
// template or a mail-merge source keep the files they point at.
//
// Writing builds the whole part as one text (declaration, root with its
// namespace declarations, children in schema order) and writes it as UTF-8
// without a byte-order mark, then the part's own related parts and
// relationships, and registers the part's content type last: a part that was
// not written is never registered, and a failure reaches the caller.
//
// Children the model does not know (extension elements of later versions and
// the like) are kept by the part classes as XML text; the root written
// declares, besides the part's own prefixes, every further prefix the source
// root declared and keeps the source's mc:Ignorable list, so such kept
// children stay bound and their markup stays ignorable.
#include "common/XmlLiteReader.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/types/WritingElement.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OOX {

// "<?xml version="1.0" encoding="UTF-8" standalone="yes"?>"
extern const wchar_t* const kXmlDeclaration;

// The namespace declarations of a part's root.
class CRootNamespaces
{
public:
    // Keeps the declarations (prefix, URI) and the mc:Ignorable list of the
    // root element the reader stands on; the reader is back on the element.
    void Read(XmlUtils::CXmlLiteReader& reader);
    void Clear();

    // Appends " xmlns:p="uri"" for each of the part's own prefixes, then for
    // every prefix the source root declared that is not among them, then
    // mc:Ignorable with the part's own ignorable prefixes followed by the
    // source's further ones (only prefixes that are declared).
    void Write(XmlUtils::CXmlSink& out, std::initializer_list<const wchar_t*> prefixes,
               std::initializer_list<const wchar_t*> ignorable = {}) const;

    // prefix -> URI as declared on the source root, in document order; an
    // empty prefix is the default namespace.
    std::vector<std::pair<std::wstring, std::wstring>> m_arrDeclarations;
    std::vector<std::wstring> m_arrIgnorable;
};

class CWordPartFile : public File, public IFileContainer
{
public:
    CWordPartFile() = default;
    ~CWordPartFile() override = default;

    // Empties the part and reads it from the file. False when the file cannot
    // be read, is not well-formed XML or has another root; the part is then
    // empty (or holds what was read before a fault).
    bool read(const CFilePath& path) override;
    // The same from XML text.
    bool ReadXml(const std::wstring& xml);
    // Writes the part and its own related parts and relationships, then
    // registers it; false (nothing registered) when anything failed.
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override;

    // Writes the whole part, declaration included where the part has one.
    virtual void WriteXml(XmlUtils::CXmlSink& out) const = 0;
    // The same as text.
    std::wstring toXML() const;
    // Empties the model (not the relationships).
    virtual void ClearPart() = 0;

    CRootNamespaces m_oRootNamespaces;

protected:
    // True when the reader stands on this part's root element.
    virtual bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const = 0;
    // Reads the root element the reader stands on (after ClearPart; the root
    // declarations are already kept).
    virtual void ReadRoot(XmlUtils::CXmlLiteReader& reader) = 0;
    // The content type the part is registered under; the part type's by
    // default.
    virtual std::wstring ContentType() const { return type().OverrideType(); }

private:
    bool ReadFrom(XmlUtils::CXmlLiteReader& reader);
};

// Helpers of the part readers.

// True when the reader's current element is ns:local (by meaning).
bool ReaderIs(const XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local);
// True when the reader's current element has this namespace URI (exactly) and
// local name, for namespaces the shared table does not know.
bool ReaderIsUri(const XmlUtils::CXmlLiteReader& reader, std::wstring_view uri, std::wstring_view local);

} // namespace OOX
