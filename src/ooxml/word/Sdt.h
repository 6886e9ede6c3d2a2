#pragma once
// Content controls (w:sdt): blocks, table rows, cells or runs of a document
// wrapped with properties that say what kind of control it is
// (plain or rich text, picture, date, drop-down list, combo box, gallery,
// citation, bibliography, equation, group) and how it behaves.
//
// The content is read with one table wherever the control stands (the flow
// table, which also knows rows and cells), so a control around rows, cells or
// runs keeps them all the same. Children of w:sdtPr the model does not know
// (w14:checkbox, w15:color, w15:appearance, w15:repeatingSection, ...) are
// kept as XML text and written back, so a check box stays a check box.
//
// Both sources are read through the pull reader (a node is re-read as text),
// so the two roads give the same model.
#include "ooxml/types/ComplexTypes.h"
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

// w:comboBox and w:dropDownList: the last value chosen and the list items in
// document order. Derived names its element in kName.
template <class Derived, int Code> class CSdtListBase : public WritingElement
{
public:
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(Code); }

    NSCommon::nullable_string m_sLastValue;
    std::vector<ComplexTypes::Word::CSdtListItem> m_arrListItem;

protected:
    CSdtListBase() = default;
    CSdtListBase(const CSdtListBase&) = default;
    CSdtListBase& operator=(const CSdtListBase&) = default;
};

class CSdtComboBox : public CSdtListBase<CSdtComboBox, 435>
{
public:
    static constexpr const wchar_t* kName = L"comboBox";
    DORVEX_FLOW_CONSTRUCTORS(CSdtComboBox)
};

class CSdtDropDownList : public CSdtListBase<CSdtDropDownList, 468>
{
public:
    static constexpr const wchar_t* kName = L"dropDownList";
    DORVEX_FLOW_CONSTRUCTORS(CSdtDropDownList)
};

// w:docPartObj and w:docPartList share one class; it writes the name it was
// read as (or was given).
class CSdtDocPart : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CSdtDocPart)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(463); }

    bool m_bList = false; // w:docPartList rather than w:docPartObj
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPartGallery;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPartCategory;
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oDocPartUnique;
};

// w:date of a control: the full date chosen and how it is shown and stored.
class CDate : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CDate)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(454); }

    NSCommon::nullable<SimpleTypes::CDateTime> m_oFullDate;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDateFormat;
    NSCommon::nullable<ComplexTypes::Word::CLang> m_oLid;
    NSCommon::nullable<ComplexTypes::Word::CSdtDateMappingType> m_oStoreMappedDataAs;
    NSCommon::nullable<ComplexTypes::Word::CCalendarType> m_oCalendar;
};

// w:placeholder: the building block shown while the control is empty.
class CPlaceHolder : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CPlaceHolder)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(512); }

    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDocPart;
};

// w:sdtPr. The kind is set by the first kind-giving child (w:bibliography
// wins wherever it stands); a later kind-giving child is passed over.
class CSdtPr : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CSdtPr)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(530); }

    // A child the model does not know, as standalone XML text, and whether
    // it stood after the kind-giving child (it is written back on that side).
    struct RawChild
    {
        XmlName name;
        std::wstring xml;
        bool afterKind = false;
    };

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
    std::vector<RawChild> m_arrUnknown;

    // True when an unknown child of that name is kept (w14:checkbox, ...).
    bool HasUnknownChild(ENamespace ns, std::wstring_view local) const;

private:
    bool ReadKind(XmlUtils::CXmlLiteReader& reader, const XmlName& name);
};

// w:sdtEndPr: the run properties of the control's end mark.
class CSdtEndPr : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CSdtEndPr)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(529); }

    NSCommon::nullable<CRunProperty> m_oRPr;
    std::vector<std::wstring> m_arrUnknown;
};

// w:sdtContent: what the control wraps, in document order.
class CSdtContent : public WritingElementWithChilds<WritingElement>
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CSdtContent)
    CSdtContent(const CSdtContent& other);
    CSdtContent& operator=(const CSdtContent& other);

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(527); }
};

// w:sdt.
class CSdt : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CSdt)
    CSdt(const CSdt&) = default;
    CSdt& operator=(const CSdt&) = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(526); }

    ESdtType GetType() const { return m_oSdtPr.IsInit() ? m_oSdtPr->m_eType : sdttypeUnknown; }

    NSCommon::nullable<CSdtPr> m_oSdtPr;
    NSCommon::nullable<CSdtEndPr> m_oSdtEndPr;
    NSCommon::nullable<CSdtContent> m_oSdtContent;
    // Children of other names (extensions), written back after the content.
    std::vector<std::wstring> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
