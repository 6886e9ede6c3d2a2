#pragma once
// Forward-only XML reader over the libxml2 text reader, through which the
// element classes read themselves and the node tree is built.
//
// A file is parsed in pieces as the reading advances, so its bytes are never
// held whole; bytes and text are held for the reading. The reader never loads
// anything else: no DTD, no external entity, nothing from the network. It never throws and
// prints nothing; a fault in the input ends every navigation there (HasError()
// tells it apart from the normal end).
//
// Reading children follows one pattern:
//     if (!reader.IsEmptyElement()) {
//         const int depth = reader.GetDepth();
//         while (reader.ReadNextChildAtDepth(depth)) { ...dispatch on the name... }
//     }
// A child that its handler does not read is passed over by the next call.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlTextReader;
struct _xmlError;

namespace XmlUtils {

// Node types, with libxml2's numbers.
enum XmlNodeType : int {
    XmlNodeType_None = 0,
    XmlNodeType_Element = 1,
    XmlNodeType_Attribute = 2,
    XmlNodeType_Text = 3,
    XmlNodeType_CDATA = 4,
    XmlNodeType_EntityReference = 5,
    XmlNodeType_ProcessingInstruction = 7,
    XmlNodeType_Comment = 8,
    XmlNodeType_DocumentType = 10,
    XmlNodeType_Whitespace = 13,
    XmlNodeType_SignificantWhitespace = 14,
    XmlNodeType_EndElement = 15,
};

// The part of a qualified name after its first ":"; the whole name when it
// has none.
std::wstring GetLocalName(const std::wstring& qualifiedName);
const wchar_t* SkipNamespacePrefix(const wchar_t* qualifiedName);

// Routes libxml2's generic diagnostics (an undecodable encoding, say) to a
// no-op for the calling thread: the converter's only output is its own, and
// readers learn of every fault through their read results.
void SilenceLibxmlDiagnostics();

class CXmlLiteReader
{
public:
    CXmlLiteReader();
    virtual ~CXmlLiteReader();
    CXmlLiteReader(const CXmlLiteReader&) = delete;
    CXmlLiteReader& operator=(const CXmlLiteReader&) = delete;

    // Frees the open document, if any.
    void Clear();
    bool IsOpen() const { return m_reader != nullptr; }

    // Called with each piece of the file's bytes, in order, as the parser
    // takes it in.
    using InputObserver = std::function<void(std::string_view piece)>;

    // Opens a reader over the file, which stays open and is read a piece at a
    // time as the reading advances; false when the file cannot be opened, is
    // not a regular file or is larger than 2 GiB - 1 (nothing is then open).
    // A failed read later is a fault of the input. The encoding comes from the
    // bytes and the XML declaration.
    bool FromFile(const std::wstring& path, InputObserver observer = nullptr);
    bool LoadFromFile(const std::wstring& path) { return FromFile(path); }
    // Reads wide text. The text is handed to libxml2 as UTF-8, and an
    // encoding named by its XML declaration is ignored: it described the
    // bytes the text came from, not this text.
    bool FromString(const std::wstring& xml);
    bool LoadFromString(const std::wstring& xml) { return FromString(xml); }
    // Reads bytes whose encoding libxml2 detects, as for a file.
    bool FromBytes(const char* data, size_t size);

    // Advances to the next start element at any depth; false at the end of
    // the input or at a fault.
    bool ReadNextElement();
    // Advances to the next child element of the element at depth `depth`;
    // false when that element's content ends, at the end of the input or at a
    // fault. Must not be called on an empty element (it has no end tag).
    bool ReadNextChildAtDepth(int depth);
    // Reads past the rest of the current element (depth -2) or of the
    // element at the given depth. True when its end was reached or the
    // input ended; false at a fault.
    bool SkipToElementEnd(int depth = -2);
    // Advances one node of any type; false at the end of the input or at a
    // fault.
    bool ReadNextNode();

    // libxml2's node type of the current node; -1 without a document.
    int GetNodeType() const;
    // Root element 0, its children 1; -1 without a document.
    int GetDepth() const;
    bool IsEmptyElement() const;
    // Attributes of the current element, namespace declarations included.
    int GetAttributesCount() const;
    bool MoveToFirstAttribute();
    bool MoveToNextAttribute();
    bool MoveToElement();

    // Qualified name as written ("w:rPr"), of the element or attribute.
    std::wstring GetNodeName() const;
    // Text of a text node, value of an attribute.
    std::wstring GetNodeValue() const;
    // The value decoded onto the end of out, without a copy in between.
    void AppendNodeValue(std::wstring& out) const;
    std::string GetNameUtf8() const;
    // The qualified name as libxml2 holds it (UTF-8), without a copy: valid
    // until the reader moves on.
    std::string_view GetNameUtf8View() const;
    std::string GetValueUtf8() const;
    // Name without prefix, and the namespace URI bound to the prefix (empty
    // when none), so readers can match what the name means rather than the
    // prefix a producer chose.
    std::wstring GetNodeLocalName() const;
    std::wstring GetNamespaceURI() const;
    // The same URI as libxml2 holds it (UTF-8), without a copy: valid until
    // the reader moves on.
    std::string_view GetNamespaceUriView() const;
    // The local name as libxml2 holds it (UTF-8), without a copy: valid until
    // the reader moves on.
    std::string_view GetLocalNameView() const;
    // True when the current node's namespace URI and local name are these
    // (UTF-8), without converting anything.
    bool IsNode(std::string_view namespaceUri, std::string_view localName) const;

    // Text of the current element: the text, whitespace and significant-
    // whitespace nodes up to the first end tag (empty for an empty element).
    std::wstring GetElementText();
    // The current element with (outer) or without (inner) its own tags,
    // rebuilt as XML: attributes and text escaped, comments, processing
    // instructions and CDATA sections left out.
    std::wstring GetOuterXml();
    std::wstring GetInnerXml();

    // True once libxml2 reported a fatal error (input not well-formed, too
    // deep, cut short) or a piece of the file could not be read.
    bool HasError() const { return m_error; }

private:
    struct ReaderDeleter
    {
        void operator()(_xmlTextReader* reader) const;
    };

    struct FileSource;

    bool Attach(_xmlTextReader* reader);
    bool Open(int options, const char* encoding);
    int ReadRaw();
    std::wstring GetElementXml(bool inner);
    static void OnError(void* self, _xmlError* error);

    std::unique_ptr<_xmlTextReader, ReaderDeleter> m_reader;
    std::unique_ptr<FileSource> m_file; // what FromFile reads from
    std::vector<char> m_input;          // what the other readers read from, in place
    bool m_error = false;
};

} // namespace XmlUtils
