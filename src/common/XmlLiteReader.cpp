#include "common/XmlLiteReader.h"

#include "common/File.h"
#include "common/WideString.h"
#include "common/XmlWriter.h"

#include <climits>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

namespace XmlUtils {

namespace {

const char* AsChars(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string ToUtf8(const xmlChar* text)
{
    return text ? std::string(AsChars(text)) : std::string();
}

void AppendWide(std::string_view text, std::wstring& out)
{
    // Names and most values are ASCII: those need no decoding.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += NSCommon::Utf8ToWide(text);
            return;
        }
    out.append(text.begin(), text.end());
}

std::wstring ToWide(std::string_view text)
{
    std::wstring out;
    AppendWide(text, out);
    return out;
}

std::wstring ToWide(const xmlChar* text)
{
    return text ? ToWide(std::string_view(AsChars(text))) : std::wstring();
}

std::string_view View(const xmlChar* text)
{
    return text ? std::string_view(AsChars(text)) : std::string_view();
}

// Names and values are written escaped, and what libxml2 hands over is never
// written raw.
void WriteEscaped(CStringWriter& writer, const xmlChar* text,
                  NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute)
{
    if (text)
        writer.WriteEncodeXmlString(ToWide(text), context);
}

} // namespace

std::wstring GetLocalName(const std::wstring& qualifiedName)
{
    const size_t colon = qualifiedName.find(L':');
    return colon == std::wstring::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

const wchar_t* SkipNamespacePrefix(const wchar_t* qualifiedName)
{
    if (!qualifiedName)
        return qualifiedName;
    for (const wchar_t* p = qualifiedName; *p; ++p)
        if (*p == L':')
            return p + 1;
    return qualifiedName;
}

void CXmlLiteReader::ReaderDeleter::operator()(_xmlTextReader* reader) const
{
    xmlFreeTextReader(reader);
}

// The open file libxml2 pulls its pieces from. It is the reader's, not
// libxml2's: the reader frees libxml2's reader before it.
struct CXmlLiteReader::FileSource
{
    NSCommon::CBinaryFile file;
    InputObserver observer;
    CXmlLiteReader* owner = nullptr;

    static int Read(void* context, char* buffer, int size)
    {
        auto* self = static_cast<FileSource*>(context);
        std::size_t got = 0;
        if (size < 0 || !self->file.ReadFile(buffer, static_cast<std::size_t>(size), &got) ||
            static_cast<uint64_t>(self->file.GetFilePosition()) > NSCommon::kMaxWholeFileSize) {
            // libxml2 does not always fail the read for a failed piece (the
            // first one, say); the reader's own flag ends navigation here.
            self->owner->m_error = true;
            return -1;
        }
        if (got > 0 && self->observer)
            self->observer(std::string_view(buffer, got));
        return static_cast<int>(got);
    }
};

CXmlLiteReader::CXmlLiteReader() = default;

CXmlLiteReader::~CXmlLiteReader()
{
    Clear();
}

void CXmlLiteReader::Clear()
{
    m_reader.reset(); // before the bytes and the file it reads from
    m_file.reset();
    m_input.clear();
    m_input.shrink_to_fit();
    m_error = false;
}

void CXmlLiteReader::OnError(void* self, _xmlError* error)
{
    // Warnings and recoverable errors (an undeclared prefix, say) do not stop
    // reading; a fatal error ends the document there.
    if (self && error && error->level == XML_ERR_FATAL)
        static_cast<CXmlLiteReader*>(self)->m_error = true;
}

namespace {
void IgnoreGenericError(void*, const char*, ...) {}
} // namespace

void SilenceLibxmlDiagnostics()
{
    xmlSetGenericErrorFunc(nullptr, &IgnoreGenericError);
}

bool CXmlLiteReader::Attach(_xmlTextReader* reader)
{
    m_reader.reset(reader);
    if (!m_reader) {
        Clear();
        return false;
    }
    xmlTextReaderSetStructuredErrorHandler(m_reader.get(), &CXmlLiteReader::OnError, this);
    return true;
}

// No NOENT and no DTDLOAD: external entities and DTDs are never fetched; no
// HUGE: libxml2's limits on depth and sizes stay.
bool CXmlLiteReader::Open(int options, const char* encoding)
{
    SilenceLibxmlDiagnostics();
    if (m_input.size() > static_cast<size_t>(INT_MAX)) {
        Clear();
        return false;
    }
    // libxml2 wants a valid pointer even for no bytes.
    static const char kNothing[1] = {0};
    const char* data = m_input.empty() ? kNothing : m_input.data();
    return Attach(xmlReaderForMemory(data, static_cast<int>(m_input.size()), nullptr, encoding,
                                     options | XML_PARSE_NONET));
}

bool CXmlLiteReader::FromFile(const std::wstring& path, InputObserver observer)
{
    Clear();
    SilenceLibxmlDiagnostics();
    m_file = std::make_unique<FileSource>();
    // Files above 2 GiB are refused everywhere; one that grows past it while
    // it is read fails there.
    if (!m_file->file.OpenFile(path) ||
        static_cast<uint64_t>(m_file->file.GetFileSize()) > NSCommon::kMaxWholeFileSize) {
        Clear();
        return false;
    }
    m_file->observer = std::move(observer);
    m_file->owner = this;
    return Attach(
        xmlReaderForIO(&FileSource::Read, nullptr, m_file.get(), nullptr, nullptr, XML_PARSE_NONET));
}

bool CXmlLiteReader::FromString(const std::wstring& xml)
{
    Clear();
    const std::string utf8 = NSCommon::WideToUtf8(xml);
    m_input.assign(utf8.begin(), utf8.end());
    return Open(XML_PARSE_IGNORE_ENC, "UTF-8");
}

bool CXmlLiteReader::FromBytes(const char* data, size_t size)
{
    Clear();
    if (size > static_cast<size_t>(INT_MAX))
        return false;
    if (data && size)
        m_input.assign(data, data + size);
    return Open(0, nullptr);
}

int CXmlLiteReader::ReadRaw()
{
    if (!m_reader || m_error)
        return -1;
    const int result = xmlTextReaderRead(m_reader.get());
    // Some faults (an input the declared encoding cannot decode, say) reach
    // only libxml2's generic error channel; the failed read is all we see.
    if (result < 0 || (result == 1 && xmlTextReaderNodeType(m_reader.get()) == -1))
        m_error = true;
    return m_error ? -1 : result;
}

bool CXmlLiteReader::ReadNextNode()
{
    return ReadRaw() == 1;
}

bool CXmlLiteReader::ReadNextElement()
{
    while (ReadRaw() == 1)
        if (xmlTextReaderNodeType(m_reader.get()) == XmlNodeType_Element)
            return true;
    return false;
}

bool CXmlLiteReader::ReadNextChildAtDepth(int depth)
{
    if (!m_reader)
        return false;
    while (ReadRaw() == 1) {
        const int type = xmlTextReaderNodeType(m_reader.get());
        const int nodeDepth = xmlTextReaderDepth(m_reader.get());
        if (type == -1 || nodeDepth == -1 || nodeDepth < depth)
            return false;
        if (type == XmlNodeType_Element && nodeDepth == depth + 1)
            return true;
        if (type == XmlNodeType_EndElement && nodeDepth == depth)
            return false;
    }
    return false;
}

bool CXmlLiteReader::SkipToElementEnd(int depth)
{
    if (!m_reader)
        return false;
    if (depth == -2) {
        depth = GetDepth();
    } else if (depth == GetDepth() && IsEmptyElement()) {
        return true;
    }
    for (;;) {
        const int result = ReadRaw();
        if (result == 0)
            return true; // input ended
        if (result != 1)
            return false;
        const int type = xmlTextReaderNodeType(m_reader.get());
        const int nodeDepth = xmlTextReaderDepth(m_reader.get());
        if (nodeDepth < depth || (type == XmlNodeType_EndElement && nodeDepth == depth))
            return true;
    }
}

int CXmlLiteReader::GetNodeType() const
{
    return m_reader ? xmlTextReaderNodeType(m_reader.get()) : -1;
}

int CXmlLiteReader::GetDepth() const
{
    return m_reader ? xmlTextReaderDepth(m_reader.get()) : -1;
}

bool CXmlLiteReader::IsEmptyElement() const
{
    return m_reader && xmlTextReaderIsEmptyElement(m_reader.get()) == 1;
}

int CXmlLiteReader::GetAttributesCount() const
{
    if (!m_reader)
        return 0;
    const int count = xmlTextReaderAttributeCount(m_reader.get());
    return count > 0 ? count : 0;
}

bool CXmlLiteReader::MoveToFirstAttribute()
{
    return m_reader && xmlTextReaderMoveToFirstAttribute(m_reader.get()) == 1;
}

bool CXmlLiteReader::MoveToNextAttribute()
{
    return m_reader && xmlTextReaderMoveToNextAttribute(m_reader.get()) == 1;
}

bool CXmlLiteReader::MoveToElement()
{
    return m_reader && xmlTextReaderMoveToElement(m_reader.get()) == 1;
}

std::wstring CXmlLiteReader::GetNodeName() const
{
    return m_reader ? ToWide(xmlTextReaderConstName(m_reader.get())) : std::wstring();
}

std::wstring CXmlLiteReader::GetNodeValue() const
{
    return m_reader ? ToWide(xmlTextReaderConstValue(m_reader.get())) : std::wstring();
}

void CXmlLiteReader::AppendNodeValue(std::wstring& out) const
{
    if (m_reader)
        AppendWide(View(xmlTextReaderConstValue(m_reader.get())), out);
}

std::string_view CXmlLiteReader::GetNameUtf8View() const
{
    return m_reader ? View(xmlTextReaderConstName(m_reader.get())) : std::string_view();
}

std::string CXmlLiteReader::GetNameUtf8() const
{
    return m_reader ? ToUtf8(xmlTextReaderConstName(m_reader.get())) : std::string();
}

std::string CXmlLiteReader::GetValueUtf8() const
{
    return m_reader ? ToUtf8(xmlTextReaderConstValue(m_reader.get())) : std::string();
}

std::wstring CXmlLiteReader::GetNodeLocalName() const
{
    return m_reader ? ToWide(xmlTextReaderConstLocalName(m_reader.get())) : std::wstring();
}

std::wstring CXmlLiteReader::GetNamespaceURI() const
{
    return ToWide(GetNamespaceUriView());
}

std::string_view CXmlLiteReader::GetNamespaceUriView() const
{
    // What xmlTextReaderConstNamespaceUri answers, read from the node itself:
    // that function looks every URI up in the reader's dictionary, which
    // costs a hash of the whole URI on each call, and names are matched for
    // every element and attribute read.
    const xmlNode* node = m_reader ? xmlTextReaderCurrentNode(m_reader.get()) : nullptr;
    if (!node)
        return std::string_view();
    if (node->type == XML_NAMESPACE_DECL)
        return "http://www.w3.org/2000/xmlns/";
    if ((node->type != XML_ELEMENT_NODE && node->type != XML_ATTRIBUTE_NODE) || !node->ns || !node->ns->href)
        return std::string_view();
    return std::string_view(AsChars(node->ns->href));
}

std::string_view CXmlLiteReader::GetLocalNameView() const
{
    const xmlChar* local = m_reader ? xmlTextReaderConstLocalName(m_reader.get()) : nullptr;
    return local ? std::string_view(AsChars(local)) : std::string_view();
}

bool CXmlLiteReader::IsNode(std::string_view namespaceUri, std::string_view localName) const
{
    return m_reader && GetLocalNameView() == localName && GetNamespaceUriView() == namespaceUri;
}

std::wstring CXmlLiteReader::GetElementText()
{
    if (!m_reader || IsEmptyElement())
        return std::wstring();
    const int depth = GetDepth();
    std::wstring text;
    while (ReadRaw() == 1) {
        const int type = xmlTextReaderNodeType(m_reader.get());
        const int nodeDepth = xmlTextReaderDepth(m_reader.get());
        if (type == -1 || nodeDepth < depth || type == XmlNodeType_EndElement)
            break;
        if (type == XmlNodeType_Text || type == XmlNodeType_Whitespace ||
            type == XmlNodeType_SignificantWhitespace)
            text += ToWide(xmlTextReaderConstValue(m_reader.get()));
    }
    return text;
}

std::wstring CXmlLiteReader::GetOuterXml()
{
    return GetElementXml(false);
}

std::wstring CXmlLiteReader::GetInnerXml()
{
    return GetElementXml(true);
}

std::wstring CXmlLiteReader::GetElementXml(bool inner)
{
    if (!m_reader || GetNodeType() != XmlNodeType_Element)
        return std::wstring();
    xmlTextReaderPtr reader = m_reader.get();
    CStringWriter writer;
    auto writeStartTag = [&]() {
        writer.AddChar(L'<');
        WriteEscaped(writer, xmlTextReaderConstName(reader));
        if (GetAttributesCount() > 0 && MoveToFirstAttribute()) {
            do {
                const xmlChar* name = xmlTextReaderConstName(reader);
                if (!name || !*name)
                    break;
                writer.AddChar(L' ');
                WriteEscaped(writer, name);
                writer.WriteString(L"=\"", 2);
                WriteEscaped(writer, xmlTextReaderConstValue(reader));
                writer.AddChar(L'"');
            } while (MoveToNextAttribute());
            MoveToElement();
        }
        if (IsEmptyElement())
            writer.WriteString(L"/>", 2);
        else
            writer.AddChar(L'>');
    };

    if (!inner)
        writeStartTag();
    const int depth = GetDepth();
    if (IsEmptyElement())
        return writer.GetData();
    while (ReadRaw() == 1) {
        const int type = xmlTextReaderNodeType(reader);
        const int nodeDepth = xmlTextReaderDepth(reader);
        if (type == -1 || nodeDepth < depth)
            break;
        switch (type) {
        case XmlNodeType_Element:
            writeStartTag();
            break;
        case XmlNodeType_Text:
        case XmlNodeType_Whitespace:
        case XmlNodeType_SignificantWhitespace:
            WriteEscaped(writer, xmlTextReaderConstValue(reader), NSCommon::XmlEscapeContext::Text);
            break;
        case XmlNodeType_EndElement:
            if (!(inner && nodeDepth == depth)) {
                writer.WriteString(L"</", 2);
                WriteEscaped(writer, xmlTextReaderConstName(reader));
                writer.AddChar(L'>');
            }
            break;
        default:
            break;
        }
        if (type == XmlNodeType_EndElement && nodeDepth == depth)
            break;
    }
    return writer.GetData();
}

} // namespace XmlUtils
