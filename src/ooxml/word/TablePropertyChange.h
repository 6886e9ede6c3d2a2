#pragma once
// The revision records of table, row and cell properties (w:tblPrChange,
// w:trPrChange, w:tcPrChange): the revision attributes and the property set
// as it was before the change. The inner set exists from construction on and
// is marked as being inside a revision, so it neither reads nor writes a
// nested record.
//
// Props names its element (ElementLocal, "tblPr"), the record's element
// (ChangeLocal, "tblPrChange") and type code (ChangeTypeCode), and offers
// SetInChange(bool).
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/WritingElement.h"

#include <string>

namespace OOX {
namespace Logic {

template <class Props> class CTablePropertiesChange : public WritingElement
{
public:
    CTablePropertiesChange() { CreateProperties(); }
    explicit CTablePropertiesChange(XmlUtils::CXmlLiteReader& reader)
    {
        CreateProperties();
        fromXML(reader);
    }
    explicit CTablePropertiesChange(const XmlUtils::CXmlNode& node)
    {
        CreateProperties();
        fromXML(node);
    }
    CTablePropertiesChange(const CTablePropertiesChange&) = default;
    CTablePropertiesChange& operator=(const CTablePropertiesChange&) = default;
    ~CTablePropertiesChange() override = default;

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"author", m_sAuthor);
        f(ENamespace::W, L"date", m_oDate);
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::None, L"qxuserid", m_sUserId);
    }

    // Attributes, then every child that is the property element, into the
    // existing inner set (a second one adds to the first).
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        ComplexTypes::ReadReaderAttributes(reader, *this);
        if (!reader.IsOpen() || reader.IsEmptyElement())
            return;
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth))
            if (m_pProperties.IsInit() && ReaderName(reader).Is(ENamespace::W, Props::ElementLocal))
                m_pProperties->fromXML(reader);
    }

    void fromXML(const XmlUtils::CXmlNode& node) override
    {
        if (!NodeName(node).Is(ENamespace::W, Props::ChangeLocal))
            return;
        ComplexTypes::ReadNodeAttributes(node, *this);
        const XmlUtils::CXmlNode child = GetChildNode(node, ENamespace::W, Props::ElementLocal);
        if (child.IsValid() && m_pProperties.IsInit())
            m_pProperties->fromXML(child);
    }

    std::wstring toXML() const override
    {
        std::wstring out = L"<w:";
        out += Props::ChangeLocal;
        out += L' ';
        ComplexTypes::WriteValue(out, L"w:author", m_sAuthor);
        ComplexTypes::WriteValue(out, L"w:date", m_oDate);
        ComplexTypes::WriteValue(out, L"w:id", m_oId);
        ComplexTypes::WriteValue(out, L"qxuserid", m_sUserId);
        out += L'>';
        if (m_pProperties.IsInit())
            out += m_pProperties->toXML();
        out += L"</w:";
        out += Props::ChangeLocal;
        out += L'>';
        return out;
    }

    EElementType getType() const override { return ElementTypeCode(Props::ChangeTypeCode); }

    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable<Props> m_pProperties;

private:
    void CreateProperties() { m_pProperties.Init().SetInChange(true); }
};

} // namespace Logic
} // namespace OOX
