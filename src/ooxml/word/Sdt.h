#pragma once
// Content controls (w:sdt): blocks, table rows, cells or runs of a document
// wrapped with properties that say what kind of control it is
// (plain or rich text, picture, date, drop-down list, combo box, gallery,
// citation, bibliography, equation, group) and how it behaves.
//
// The content is read with one table wherever the control stands (the flow
// table, which also knows rows and cells), so a control around rows, cells or
// runs keeps them all the same.
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/RunProperty.h"
#include "ooxml/word/SectionComplexTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// The kinds of control, from the kind-giving child of w:sdtPr.
enum ESdtType : int {
    sdttypeUnknown = -1,
    sdttypeBibliography = 0,
    sdttypeCitation = 1,
    sdttypeComboBox = 2,
    sdttypeDate = 3,
    sdttypeDocPartList = 4,
    sdttypeDocPartObj = 5,
    sdttypeDropDownList = 6,
    sdttypeEquation = 7,
    sdttypeGroup = 8,
    sdttypePicture = 9,
    sdttypeRichText = 10,
    sdttypeText = 11,
};

namespace FlowName {
inline constexpr wchar_t kComboBox[] = L"comboBox";
inline constexpr wchar_t kDropDownList[] = L"dropDownList";
} // namespace FlowName

// w:comboBox and w:dropDownList: the last value chosen and the list items in
// document order.
template <EElementType Type, const wchar_t* Name>
class CSdtList : public CSchemaElement<CSdtList<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"lastValue", &CSdtList::m_sLastValue);
        v.Children(ENamespace::W, L"listItem", &CSdtList::m_arrListItem);
        v.Unknown(&CSdtList::m_arrUnknown);
    }

    NSCommon::nullable_string m_sLastValue;
    std::vector<ComplexTypes::Word::CSdtListItem> m_arrListItem;
    std::vector<CRawElement> m_arrUnknown;
};

using CSdtComboBox = CSdtList<et_Logic_SdtComboBox, FlowName::kComboBox>;
using CSdtDropDownList = CSdtList<et_Logic_SdtDropDownList, FlowName::kDropDownList>;

// w:docPartObj and w:docPartList share one class; it writes the name it was
// read as (or was given). Its children are its schema.
class CSdtDocPart : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"docPartObj";
    static constexpr EElementType kType = et_Logic_SdtDocPart;
    template <class V> static void Schema(V& v)
    {
        using C = CSdtDocPart;
        v.Child(ENamespace::W, L"docPartGallery", &C::m_oDocPartGallery);
        v.Child(ENamespace::W, L"docPartCategory", &C::m_oDocPartCategory);
        v.Child(ENamespace::W, L"docPartUnique", &C::m_oDocPartUnique);
        v.Unknown(&C::m_arrUnknown);
    }

    CSdtDocPart() = default;
    CSdtDocPart(const CSdtDocPart&) = default;
    CSdtDocPart& operator=(const CSdtDocPart&) = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }

    bool m_bList = false; // w:docPartList rather than w:docPartObj
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPartGallery;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPartCategory;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oDocPartUnique;
    std::vector<CRawElement> m_arrUnknown;
};

// w:date of a control: the full date chosen and how it is shown and stored.
class CDate : public CSchemaElement<CDate>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"date";
    static constexpr EElementType kType = et_Logic_Date;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"fullDate", &CDate::m_oFullDate);
        v.Child(ENamespace::W, L"dateFormat", &CDate::m_oDateFormat);
        v.Child(ENamespace::W, L"lid", &CDate::m_oLid);
        v.Child(ENamespace::W, L"storeMappedDataAs", &CDate::m_oStoreMappedDataAs);
        v.Child(ENamespace::W, L"calendar", &CDate::m_oCalendar);
        v.Unknown(&CDate::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDateTime> m_oFullDate;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDateFormat;
    NSCommon::nullable<ComplexTypes::Word::CLang> m_oLid;
    NSCommon::nullable<ComplexTypes::Word::CSdtDateMappingType> m_oStoreMappedDataAs;
    NSCommon::nullable<ComplexTypes::Word::CCalendarType> m_oCalendar;
    std::vector<CRawElement> m_arrUnknown;
};

// w:placeholder: the building block shown while the control is empty.
class CPlaceHolder : public CSchemaElement<CPlaceHolder>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"placeholder";
    static constexpr EElementType kType = et_Logic_PlaceHolder;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"docPart", &CPlaceHolder::m_oDocPart);
        v.Unknown(&CPlaceHolder::m_arrUnknown);
    }

    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPart;
    std::vector<CRawElement> m_arrUnknown;
};

// w:sdtPr. The kind is set by the first kind-giving child (w:bibliography
// wins wherever it stands); a later kind-giving child is passed over. The
// kind is a choice and read and written by hand; the other children are the
// schema's rows. Children the model does not know (w14:checkbox, w15:color,
// w15:appearance, w15:repeatingSection, ...) are kept on the side of the
// kind they stood on, so a check box stays a check box.
class CSdtPr : public WritingElement
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sdtPr";
    static constexpr EElementType kType = et_Logic_SdtPr;
    template <class V> static void Schema(V& v)
    {
        using C = CSdtPr;
        v.Child(ENamespace::W, L"rPr", &C::m_oRPr);
        v.Child(ENamespace::W, L"alias", &C::m_oAlias);
        v.Child(ENamespace::W, L"tag", &C::m_oTag);
        v.Child(ENamespace::W, L"id", &C::m_oId);
        v.Child(ENamespace::W, L"lock", &C::m_oLock);
        v.Child(ENamespace::W, L"placeholder", &C::m_oPlaceHolder);
        v.Child(ENamespace::W, L"temporary", &C::m_oTemporary);
        v.Child(ENamespace::W, L"showingPlcHdr", &C::m_oShowingPlcHdr);
        v.Child(ENamespace::W, L"dataBinding", &C::m_oDataBinding);
        v.Child(ENamespace::W, L"label", &C::m_oLabel);
        v.Child(ENamespace::W, L"tabIndex", &C::m_oTabIndex);
        v.Unknown(&C::m_arrUnknown); // those before the kind
    }

    CSdtPr() = default;
    CSdtPr(const CSdtPr&) = default;
    CSdtPr& operator=(const CSdtPr&) = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }

    ESdtType m_eType = sdttypeUnknown;
    NSCommon::nullable<CRunProperty> m_oRPr;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oAlias;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oTag;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oId;
    NSCommon::nullable<ComplexTypes::Word::CLock> m_oLock;
    NSCommon::nullable<CPlaceHolder> m_oPlaceHolder;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oTemporary;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oShowingPlcHdr;
    NSCommon::nullable<ComplexTypes::Word::CDataBinding> m_oDataBinding;
    NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oLabel;
    NSCommon::nullable<ComplexTypes::Word::CUnsignedDecimalNumber> m_oTabIndex;
    NSCommon::nullable<CSdtComboBox> m_oComboBox;
    NSCommon::nullable<CDate> m_oDate;
    NSCommon::nullable<CSdtDocPart> m_oDocPartObj;
    NSCommon::nullable<CSdtDocPart> m_oDocPartList;
    NSCommon::nullable<CSdtDropDownList> m_oDropDownList;
    NSCommon::nullable<ComplexTypes::Word::CSdtText> m_oText;
    std::vector<CRawElement> m_arrUnknown;          // unknown children before the kind
    std::vector<CRawElement> m_arrUnknownAfterKind; // and after it

    // True when an unknown child of that name is kept (w14:checkbox, ...).
    bool HasUnknownChild(ENamespace ns, std::wstring_view local) const;

private:
    bool ReadKind(XmlUtils::CXmlLiteReader& reader, const XmlName& name);
    void WriteKind(XmlUtils::CXmlSink& out) const;
};

// w:sdtEndPr: the run properties of the control's end mark.
class CSdtEndPr : public CSchemaElement<CSdtEndPr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sdtEndPr";
    static constexpr EElementType kType = et_Logic_SdtEndPr;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"rPr", &CSdtEndPr::m_oRPr);
        v.Unknown(&CSdtEndPr::m_arrUnknown);
    }

    NSCommon::nullable<CRunProperty> m_oRPr;
    std::vector<CRawElement> m_arrUnknown;
};

// w:sdtContent: what the control wraps, in document order.
class CSdtContent : public CFlowContainer<CSdtContent>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sdtContent";
    static constexpr EElementType kType = et_Logic_SdtContent;
    template <class V> static void Schema(V&) {}
};

// w:sdt. Children of other names (extensions) are written back after the
// content.
class CSdt : public CSchemaElement<CSdt>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"sdt";
    static constexpr EElementType kType = et_Logic_Sdt;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::W, L"sdtPr", &CSdt::m_oSdtPr);
        v.Child(ENamespace::W, L"sdtEndPr", &CSdt::m_oSdtEndPr);
        v.Child(ENamespace::W, L"sdtContent", &CSdt::m_oSdtContent);
        v.Unknown(&CSdt::m_arrUnknown);
    }

    ESdtType GetType() const { return m_oSdtPr.IsInit() ? m_oSdtPr->m_eType : sdttypeUnknown; }

    NSCommon::nullable<CSdtPr> m_oSdtPr;
    NSCommon::nullable<CSdtEndPr> m_oSdtEndPr;
    NSCommon::nullable<CSdtContent> m_oSdtContent;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
