#include "ooxml/word/Sdt.h"

namespace OOX {
namespace Logic {

namespace {

void WriteEmpty(XmlUtils::CXmlSink& out, const wchar_t* local)
{
    out += L"<w:";
    out += local;
    out += L"/>";
}

} // namespace

// ---------------------------------------------------------------- doc parts

void CSdtDocPart::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_bList = ReaderName(reader).Is(ENamespace::W, L"docPartList");
    ReadSchemaElement(reader, *this);
}

void CSdtDocPart::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteSchemaElement(out, m_bList ? L"w:docPartList" : L"w:docPartObj", *this);
}

// ---------------------------------------------------------------- properties

// The kind-giving children. Only the first one counts, except that
// w:bibliography takes over wherever it stands; a later one is passed over.
bool CSdtPr::ReadKind(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return false;
    struct KindRow
    {
        const wchar_t* local;
        ESdtType type;
    };
    static constexpr KindRow kKinds[] = {
        {L"bibliography", sdttypeBibliography},
        {L"citation", sdttypeCitation},
        {L"comboBox", sdttypeComboBox},
        {L"date", sdttypeDate},
        {L"docPartList", sdttypeDocPartList},
        {L"docPartObj", sdttypeDocPartObj},
        {L"dropDownList", sdttypeDropDownList},
        {L"equation", sdttypeEquation},
        {L"group", sdttypeGroup},
        {L"picture", sdttypePicture},
        {L"richText", sdttypeRichText},
        {L"text", sdttypeText},
    };
    for (const KindRow& row : kKinds) {
        if (name.local != row.local)
            continue;
        if (row.type == sdttypeBibliography) {
            m_eType = sdttypeBibliography;
            SkipElement(reader);
            return true;
        }
        if (m_eType != sdttypeUnknown) {
            SkipElement(reader);
            return true;
        }
        m_eType = row.type;
        switch (row.type) {
        case sdttypeComboBox:
            m_oComboBox = reader;
            break;
        case sdttypeDate:
            m_oDate = reader;
            break;
        case sdttypeDocPartList:
            m_oDocPartList = reader;
            break;
        case sdttypeDocPartObj:
            m_oDocPartObj = reader;
            break;
        case sdttypeDropDownList:
            m_oDropDownList = reader;
            break;
        case sdttypeText:
            m_oText = reader;
            break;
        default:
            SkipElement(reader);
            break;
        }
        return true;
    }
    return false;
}

void CSdtPr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_eType = sdttypeUnknown;
    ForEachChildElement(reader, [&](const XmlName& name) {
        if (ReadKind(reader, name) || ReadSchemaChild(reader, *this, name))
            return;
        CRawElement raw;
        raw.fromXML(reader);
        if (!raw.m_sXml.empty()) // a prefix nothing binds could not be written back
            (m_eType == sdttypeUnknown ? m_arrUnknown : m_arrUnknownAfterKind).push_back(std::move(raw));
    });
}

bool CSdtPr::HasUnknownChild(ENamespace ns, std::wstring_view local) const
{
    for (const auto* list : {&m_arrUnknown, &m_arrUnknownAfterKind})
        for (const CRawElement& raw : *list)
            if (raw.Is(ns, local))
                return true;
    return false;
}

void CSdtPr::WriteKind(XmlUtils::CXmlSink& out) const
{
    const auto write = [&out](const wchar_t* name, const auto& member) {
        if (member.IsInit())
            SchemaDetail::WriteValueElement(out, name, *member);
    };
    switch (m_eType) {
    case sdttypeBibliography:
        WriteEmpty(out, L"bibliography");
        break;
    case sdttypeCitation:
        WriteEmpty(out, L"citation");
        break;
    case sdttypeEquation:
        WriteEmpty(out, L"equation");
        break;
    case sdttypeGroup:
        WriteEmpty(out, L"group");
        break;
    case sdttypePicture:
        WriteEmpty(out, L"picture");
        break;
    case sdttypeRichText:
        WriteEmpty(out, L"richText");
        break;
    case sdttypeComboBox:
        write(L"w:comboBox", m_oComboBox);
        break;
    case sdttypeDate:
        write(L"w:date", m_oDate);
        break;
    case sdttypeDocPartList:
        write(L"w:docPartList", m_oDocPartList);
        break;
    case sdttypeDocPartObj:
        write(L"w:docPartObj", m_oDocPartObj);
        break;
    case sdttypeDropDownList:
        write(L"w:dropDownList", m_oDropDownList);
        break;
    case sdttypeText:
        write(L"w:text", m_oText);
        break;
    case sdttypeUnknown:
        break;
    }
}

void CSdtPr::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:sdtPr>";
    WriteSchemaChildren(out, *this);
    WriteKind(out);
    for (const CRawElement& raw : m_arrUnknownAfterKind)
        out += raw.m_sXml;
    out += L"</w:sdtPr>";
}

} // namespace Logic
} // namespace OOX
