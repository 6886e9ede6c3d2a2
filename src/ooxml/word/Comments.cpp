#include "ooxml/word/Comments.h"

#include "ooxml/word/Paragraph.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Table.h"

namespace OOX {

// ----------------------------------------------------------------- comment

void CComment::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    ReadSchemaAttributes(reader, *this);
    Logic::ReadContent(reader, Logic::EContentLevel::Flow, items);
}

void CComment::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:comment";
    WriteSchemaAttributes(out, *this);
    out += L'>';
    Logic::WriteContent(out, items);
    out += L"</w:comment>";
}

namespace {

// A symbol's character: a code of the symbol-font area (F000 to F0FF) stands
// for its low byte, any other code for itself.
wchar_t SymbolCharacter(int32_t code)
{
    return static_cast<wchar_t>(code >= 0xF000 && code <= 0xF0FF ? code & 0xFF : code);
}

// first is shared by the whole walk, so only the first paragraph met, at any
// depth, goes without a line feed before it.
void AppendPlainText(const Logic::ElementList& items, bool& first, std::wstring& text)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        switch (item->getType()) {
        case et_Logic_Paragraph:
            if (!first)
                text += L'\n';
            first = false;
            [[fallthrough]];
        case et_Logic_Bdo:
        case et_Logic_Dir:
        case et_Logic_Hyperlink:
        case et_Logic_Run:
        case et_Logic_SmartTag:
        case et_Logic_Tbl:
        case et_Logic_Tr:
        case et_Logic_Tc:
            AppendPlainText(static_cast<const WritingElementWithChilds<WritingElement>&>(*item).items, first,
                            text);
            break;
        case et_Logic_Sdt: {
            const auto& sdt = static_cast<const Logic::CSdt&>(*item);
            if (sdt.m_oSdtContent.IsInit())
                AppendPlainText(sdt.m_oSdtContent->items, first, text);
            break;
        }
        case et_Logic_Br:
        case et_Logic_Cr:
            text += L'\n';
            break;
        case et_Logic_Tab:
            text += L' ';
            break;
        case et_Logic_NoBreakHyphen:
            text += L'\u2011';
            break;
        case et_Logic_Sym: {
            const auto& symbol = static_cast<const Logic::CSym&>(*item);
            if (symbol.m_oChar.IsInit())
                text += SymbolCharacter(symbol.m_oChar->GetValue());
            break;
        }
        case et_Logic_Text:
            text += static_cast<const Logic::CText&>(*item).m_sText;
            break;
        default:
            break;
        }
    }
}

} // namespace

std::wstring CComment::GetPlainText() const
{
    std::wstring text;
    bool first = true;
    AppendPlainText(items, first, text);
    return text;
}

void CComment::CopyFrom(const CComment& other)
{
    const std::wstring xml = other.toXML(); // complete before anything here changes
    ClearItems();
    ClearSchema(*this);
    Logic::ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

namespace Word {

namespace {

// The XML text of a part whose root holds nothing but the children of its
// schema.
template <class Part> void WriteRootChildren(XmlUtils::CXmlSink& out, const Part& part, const wchar_t* root)
{
    out += L'>';
    WriteSchemaChildren(out, part);
    out += L"</";
    out += root;
    out += L'>';
}

} // namespace

bool CComments::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"comments");
}
void CComments::ClearPart()
{
    ClearSchema(*this);
}
void CComments::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CComments::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:comments";
    m_oRootNamespaces.Write(out,
                            {L"wpc", L"mc", L"o", L"r", L"m", L"v", L"wp14", L"wp", L"w10", L"w", L"w14",
                             L"wpg", L"wpi", L"wne", L"wps"},
                            {L"w14", L"wp14"});
    WriteRootChildren(out, *this, L"w:comments");
}

bool CCommentsExt::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W15, L"commentsEx");
}
void CCommentsExt::ClearPart()
{
    ClearSchema(*this);
}
void CCommentsExt::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CCommentsExt::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w15:commentsEx";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    WriteRootChildren(out, *this, L"w15:commentsEx");
}

bool CPeople::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W15, L"people");
}
void CPeople::ClearPart()
{
    ClearSchema(*this);
}
void CPeople::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CPeople::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w15:people";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    WriteRootChildren(out, *this, L"w15:people");
}

} // namespace Word
} // namespace OOX
