#include "ooxml/word/Document.h"

#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/package/PartName.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace OOX {
namespace Logic {

namespace {

// The second pass over the part only looks for v:shapetype. A part whose
// encoding writes names in ASCII bytes (it starts with '<' and holds no zero
// byte, which UTF-16 and UTF-32 would) has none without the word, and skips
// it. The bytes are taken in pieces, as the first pass parses them.
class CShapeTypeHint
{
public:
    void Take(std::string_view piece)
    {
        if (m_mayHold || piece.empty())
            return;
        if (m_head.size() < kHead)
            m_head.append(piece.substr(0, kHead - m_head.size()));
        if (piece.find('\0') != std::string_view::npos) {
            m_mayHold = true;
            return;
        }
        // The word may straddle two pieces.
        std::string seam = m_tail;
        seam.append(piece.substr(0, kWord.size() - 1));
        if (seam.find(kWord) != std::string::npos || piece.find(kWord) != std::string_view::npos) {
            m_mayHold = true;
            return;
        }
        if (piece.size() >= kWord.size() - 1)
            m_tail.assign(piece.substr(piece.size() - (kWord.size() - 1)));
        else
            m_tail = seam.substr(seam.size() > kWord.size() - 1 ? seam.size() - (kWord.size() - 1) : 0);
    }

    bool MayHold() const
    {
        if (m_mayHold)
            return true;
        const std::size_t start = m_head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
        return start >= m_head.size() || m_head[start] != '<';
    }

private:
    static constexpr std::string_view kWord = "shapetype";
    static constexpr std::size_t kHead = 4; // a byte-order mark and the first character
    std::string m_head;
    std::string m_tail; // the last bytes taken, one short of the word
    bool m_mayHold = false;
};

// The 2003 word-processing XML wraps sections and border groups of the body;
// their children are body children in place.
constexpr std::wstring_view kAuxHintUri = L"http://schemas.microsoft.com/office/word/2003/auxHint";

// The namespaces every document root declares, in this order.
constexpr ENamespace kRootNamespaces[] = {
    ENamespace::Wpc, ENamespace::MC,   ENamespace::O,   ENamespace::R,   ENamespace::M,
    ENamespace::V,   ENamespace::WP14, ENamespace::WP,  ENamespace::W10, ENamespace::W,
    ENamespace::W14, ENamespace::Wpg,  ENamespace::Wpi, ENamespace::Wne, ENamespace::Wps,
};

bool IsFixedPrefix(std::wstring_view prefix)
{
    for (ENamespace ns : kRootNamespaces)
        if (ConventionalPrefix(ns) == prefix)
            return true;
    return false;
}

bool IsAuxHintWrapper(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.GetNamespaceURI() != kAuxHintUri)
        return false;
    const std::wstring local = reader.GetNodeLocalName();
    return local == L"sect" || local == L"pBdrGroup";
}

} // namespace

// ---------------------------------------------------------------- background

void CBackground::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ComplexTypes::ReadReaderAttributes(reader, *this);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (ReaderName(reader).Is(ENamespace::W, L"drawing")) {
            m_oDrawing = reader;
            continue;
        }
        CRawElement other(reader);
        if (!other.m_sXml.empty())
            m_arrOther.push_back(std::move(other));
    }
}

void CBackground::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:background";
    if (m_oColor.IsInit())
        WriteAttributeAfterBlank(out, L"w:color", m_oColor->ToRgbString());
    if (m_oThemeColor.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeColor", m_oThemeColor->ToString());
    if (m_oThemeShade.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeShade", m_oThemeShade->ToString());
    if (m_oThemeTint.IsInit())
        WriteAttributeAfterBlank(out, L"w:themeTint", m_oThemeTint->ToString());
    if (!m_oDrawing.IsInit() && m_arrOther.empty()) {
        out += L"/>";
        return;
    }
    out += L'>';
    for (const CRawElement& other : m_arrOther)
        other.WriteXml(out);
    if (m_oDrawing.IsInit())
        m_oDrawing->WriteXml(out);
    out += L"</w:background>";
}

// ------------------------------------------------------------------ document

CDocumentContent::CDocumentContent(const CDocumentContent& other)
{
    *this = other;
}

CDocumentContent& CDocumentContent::operator=(const CDocumentContent& other)
{
    if (this != &other) {
        const std::wstring xml = other.toXML();
        const auto conformance = other.m_oConformance;
        ReadXml(xml);
        m_oConformance = conformance;
    }
    return *this;
}

void CDocumentContent::Clear()
{
    m_oConformance.reset();
    m_arrRootNamespaces.clear();
    m_sIgnorable.reset();
    m_oBackground.reset();
    m_arrItems.clear();
    m_oSectPr.reset();
    m_arrShapeTypes.clear();
}

bool CDocumentContent::ReadFile(const std::wstring& path)
{
    // The part is parsed from its file in pieces and never held whole; the
    // pieces tell on their way whether the second pass, over the file opened
    // again, is needed.
    Clear();
    CShapeTypeHint hint;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(path, [&hint](std::string_view piece) { hint.Take(piece); }) || !Read(reader))
        return false;
    if (hint.MayHold() && reader.FromFile(path))
        CollectShapeTypes(reader);
    return true;
}

bool CDocumentContent::ReadBytes(const char* data, std::size_t size)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(data, size) || !Read(reader))
        return false;
    CShapeTypeHint hint;
    hint.Take(std::string_view(data, size));
    if (hint.MayHold() && reader.FromBytes(data, size))
        CollectShapeTypes(reader);
    return true;
}

bool CDocumentContent::ReadFileUntilBody(const std::wstring& path)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    return reader.FromFile(path) && Read(reader, nullptr, true);
}

NSCommon::Status CDocumentContent::ReadFileHandingBlocks(const std::wstring& path,
                                                         const BlockHandler& onBlock)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(path))
        return NSCommon::Status(NSCommon::StatusCode::CannotRead);
    if (Read(reader, &onBlock))
        return NSCommon::Status();
    if (reader.HasError())
        return NSCommon::Status(NSCommon::StatusCode::NotWellFormed);
    return NSCommon::Status(NSCommon::StatusCode::BadFormat, std::string(), "not a main document part");
}

bool CDocumentContent::ReadXml(const std::wstring& xml)
{
    Clear();
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml) || !Read(reader))
        return false;
    XmlUtils::CXmlLiteReader scan;
    if (scan.FromString(xml))
        CollectShapeTypes(scan);
    return true;
}

bool CDocumentContent::Read(XmlUtils::CXmlLiteReader& reader, const BlockHandler* onBlock, bool stopAtBody)
{
    if (!reader.ReadNextElement())
        return false;
    const XmlName root = ReaderName(reader);
    if (!root.Is(ENamespace::W, L"document") && !root.Is(ENamespace::W, L"wordDocument"))
        return false;
    if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
        do {
            const std::wstring name = reader.GetNodeName();
            if (name.empty())
                break;
            if (IsNamespaceDeclaration(reader)) {
                if (name.size() > 6 && name.compare(0, 6, L"xmlns:") == 0)
                    m_arrRootNamespaces.emplace_back(name.substr(6), reader.GetNodeValue());
                continue;
            }
            const XmlName attribute = ReaderName(reader);
            if (attribute.Is(ENamespace::W, L"conformance"))
                m_oConformance = reader.GetNodeValue();
            else if (attribute.Is(ENamespace::MC, L"Ignorable"))
                m_sIgnorable = reader.GetNodeValue();
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            const XmlName name = ReaderName(reader);
            if (name.Is(ENamespace::W, L"body")) {
                if (stopAtBody || !ReadBody(reader, onBlock))
                    break;
            } else if (name.Is(ENamespace::W, L"background"))
                m_oBackground = reader;
        }
    }
    return !reader.HasError();
}

bool CDocumentContent::ReadBody(XmlUtils::CXmlLiteReader& reader, const BlockHandler* onBlock)
{
    if (reader.IsEmptyElement())
        return true;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (ReaderName(reader).Is(ENamespace::W, L"sectPr")) {
            m_oSectPr = reader; // the last one read stays
        } else if (IsAuxHintWrapper(reader)) {
            if (!ReadBody(reader, onBlock))
                return false;
        } else if (onBlock == nullptr) {
            m_arrItems.push_back(CreateFlowContent(reader));
        } else if (const std::unique_ptr<WritingElement> block = CreateFlowContent(reader);
                   block != nullptr && !(*onBlock)(*block)) {
            return false;
        }
    }
    return true;
}

void CDocumentContent::CollectShapeTypes(XmlUtils::CXmlLiteReader& reader)
{
    CollectOuterXml(reader, ENamespace::V, L"shapetype", m_arrShapeTypes);
}

void CDocumentContent::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteStart(out);
    WriteContent(out, m_arrItems);
    WriteEnd(out, m_oSectPr);
}

void CDocumentContent::WriteStart(XmlUtils::CXmlSink& out) const
{
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document";
    for (ENamespace ns : kRootNamespaces)
        WriteAttributeAfterBlank(out, L"xmlns:" + std::wstring(ConventionalPrefix(ns)), NamespaceUri(ns));
    for (const auto& [prefix, uri] : m_arrRootNamespaces)
        if (!IsFixedPrefix(prefix))
            WriteAttributeAfterBlank(out, L"xmlns:" + prefix, uri);
    WriteAttributeAfterBlank(out, L"mc:Ignorable", m_sIgnorable.IsInit() ? *m_sIgnorable : L"w14 wp14");
    out += L'>';
    if (m_oBackground.IsInit())
        m_oBackground->WriteXml(out);
    out += L"<w:body>";
}

void CDocumentContent::WriteEnd(XmlUtils::CXmlSink& out, const NSCommon::nullable<CSectionProperty>& sectPr)
{
    if (sectPr.IsInit())
        sectPr->WriteXml(out);
    out += L"</w:body></w:document>";
}

std::wstring CDocumentContent::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CDocumentContent::WriteFile(const std::wstring& path) const
{
    return WriteXmlFile(path, *this);
}

bool CDocumentContent::WriteFileWithBodyFrom(const std::wstring& path, const std::wstring& bodyFile) const
{
    const std::function<bool(XmlUtils::CXmlSink&)> write = [&](XmlUtils::CXmlSink& out) {
        WriteStart(out);
        CDocumentContent body;
        const NSCommon::Status read =
            body.ReadFileHandingBlocks(bodyFile, [&out](const WritingElement& block) {
                block.WriteXml(out);
                return true;
            });
        WriteEnd(out, body.m_oSectPr);
        return read.ok();
    };
    return WriteXmlFile(path, write);
}

} // namespace Logic

bool CDocument::read(const CFilePath& path)
{
    m_sBodyFile.clear();
    m_bodyDrawingIds.reset();
    return ReadFile(FilePathText(path));
}

bool CDocument::ReadLeavingBody(const CFilePath& path)
{
    m_sBodyFile.clear();
    m_bodyDrawingIds.reset();
    if (!ReadFileUntilBody(FilePathText(path)))
        return false;
    m_sBodyFile = FilePathText(path);
    m_bodyDrawingIds = Logic::CDrawingIdScope::Seen();
    return true;
}

NSCommon::Status CDocument::ForEachBodyBlock(const BlockHandler& onBlock)
{
    if (!m_sBodyFile.empty()) {
        const Logic::CDrawingIdScope drawingIds(m_bodyDrawingIds);
        return ReadFileHandingBlocks(m_sBodyFile, onBlock);
    }
    for (const auto& block : m_arrItems)
        if (block && !onBlock(*block))
            break;
    return NSCommon::Status();
}

bool CDocument::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    bool written = false;
    if (m_sBodyFile.empty()) {
        written = WriteFile(FilePathText(path));
    } else {
        const Logic::CDrawingIdScope drawingIds(m_bodyDrawingIds);
        written = WriteFileWithBodyFrom(FilePathText(path), m_sBodyFile);
    }
    if (!written || !IFileContainer::Write(path, directory, content))
        return false;
    const std::wstring contentType =
        !PackageContentType().empty() ? PackageContentType() : type().OverrideType();
    content.Registration(contentType, directory, CFilePath(PartNameFile(path.GetPath())));
    return true;
}

} // namespace OOX
