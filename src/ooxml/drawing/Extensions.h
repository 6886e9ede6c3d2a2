#pragma once
// The Office-art extension list that many DrawingML elements end with:
// a:extLst holding a:ext entries, each marked by the GUID in its uri. The
// compatibility extension (a14:compatExt, which ties a drawing object to its
// legacy shape) is modelled; the content of every other entry (sparkline
// groups until the spreadsheet model reads them, hidden fills, ...) is kept
// as XML, in order, and written back.
#include "ooxml/types/ElementSchema.h"

#include <string>
#include <vector>

namespace OOX {
namespace Drawing {

// a14:compatExt. Written with the declaration of its prefix, since the part
// it lands in need not declare a14.
class CCompatExt : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A14;
    static constexpr const wchar_t* kLocalName = L"compatExt";
    static constexpr EElementType kType = et_Drawing_CompatExt;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"spid", &CCompatExt::m_sSpid);
        v.Unknown(&CCompatExt::m_arrUnknown);
    }

    CCompatExt() = default;
    CCompatExt(const CCompatExt&) = default;
    CCompatExt& operator=(const CCompatExt&) = default;
    ~CCompatExt() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override { ReadSchemaElement(reader, *this); }
    std::wstring toXML() const override;
    EElementType getType() const override { return kType; }

    NSCommon::nullable_string m_sSpid;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:ext
class COfficeArtExtension : public CSchemaElement<COfficeArtExtension>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"ext";
    static constexpr EElementType kType = et_Drawing_OfficeArtExtension;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"uri", &COfficeArtExtension::m_sUri);
        v.Child(ENamespace::A14, L"compatExt", &COfficeArtExtension::m_oCompatExt);
        v.Unknown(&COfficeArtExtension::m_arrUnknown);
    }

    NSCommon::nullable_string m_sUri;
    NSCommon::nullable<CCompatExt> m_oCompatExt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// a:extLst
class COfficeArtExtensionList : public CSchemaElement<COfficeArtExtensionList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;
    static constexpr const wchar_t* kLocalName = L"extLst";
    static constexpr EElementType kType = et_Drawing_OfficeArtExtensionList;
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::A, L"ext", &COfficeArtExtensionList::m_arrExt);
        v.Unknown(&COfficeArtExtensionList::m_arrUnknown);
    }

    std::vector<COfficeArtExtension> m_arrExt;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

} // namespace Drawing
} // namespace OOX
