#pragma once
// Fields: the field character of a complex field (w:fldChar) with the data of
// a legacy form field (w:ffData: check box, drop-down list or text input),
// and the simple field (w:fldSimple). The instruction texts of complex fields
// (w:instrText, w:delInstrText) are run content (RunContent.h).
//
// Form-field children are written in schema order; an on/off child read
// without w:val is written without it (it means on either way).
#include "ooxml/word/BodyContent.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// An on/off child whose w:val is kept only when present (absent means on).
using COnOffChild = ComplexTypes::Word::CValAttribute<SimpleTypes::COnOff<SimpleTypes::onoffTrue>>;
using CDecimalChild = ComplexTypes::Word::CValAttribute<SimpleTypes::CDecimalNumber<>>;

// w:checkBox
class CFFCheckBox : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CFFCheckBox)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(432); }

    NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSize;
    NSCommon::nullable<COnOffChild> m_oSizeAuto;
    NSCommon::nullable<COnOffChild> m_oDefault;
    NSCommon::nullable<COnOffChild> m_oChecked;
};

// w:ddList
class CFFDDList : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CFFDDList)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(457); }

    NSCommon::nullable<CDecimalChild> m_oResult;
    NSCommon::nullable<CDecimalChild> m_oDefault;
    std::vector<ComplexTypes::Word::CString_> m_arrListEntry; // in document order
};

// w:textInput
class CFFTextInput : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CFFTextInput)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(560); }

    NSCommon::nullable<ComplexTypes::Word::CFFTextType> m_oType;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDefault;
    NSCommon::nullable<CDecimalChild> m_oMaxLength;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oFormat;
};

// w:ffData. From the pull reader a repeated child replaces the earlier one.
class CFFData : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CFFData)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(473); }

    NSCommon::nullable<ComplexTypes::Word::CFFName> m_oName;
    NSCommon::nullable<CDecimalChild> m_oLabel;
    NSCommon::nullable<ComplexTypes::Word::CUnsignedDecimalNumber> m_oTabIndex;
    NSCommon::nullable<COnOffChild> m_oEnabled;
    NSCommon::nullable<COnOffChild> m_oCalcOnExit;
    NSCommon::nullable<ComplexTypes::Word::CMacroName> m_oEntryMacro;
    NSCommon::nullable<ComplexTypes::Word::CMacroName> m_oExitMacro;
    NSCommon::nullable<ComplexTypes::Word::CFFHelpText> m_oHelpText;
    NSCommon::nullable<ComplexTypes::Word::CFFStatusText> m_oStatusText;
    NSCommon::nullable<CFFCheckBox> m_oCheckBox;
    NSCommon::nullable<CFFDDList> m_oDDList;
    NSCommon::nullable<CFFTextInput> m_oTextInput;
};

// w:fldChar. Children other than w:ffData (w:fldData, w:numberingChange) are
// kept as raw XML and written in schema order around it.
class CFldChar : public WritingElement
{
public:
    DORVEX_FLOW_CONSTRUCTORS(CFldChar)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(474); }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"fldCharType", m_oFldCharType);
        f(ENamespace::W, L"fldLock", m_oFldLock);
        f(ENamespace::W, L"dirty", m_oDirty);
    }

    NSCommon::nullable<SimpleTypes::CFldCharType> m_oFldCharType;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFldLock;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDirty;
    NSCommon::nullable<CRawElement> m_oFldData;
    NSCommon::nullable<CFFData> m_oFFData;
    NSCommon::nullable<CRawElement> m_oNumberingChange;
};

// w:fldSimple: a field given by its instruction, holding its result runs.
class CFldSimple : public CFlowContainer<CFldSimple, 475>
{
public:
    using DirectBase = CFlowContainer<CFldSimple, 475>;
    static constexpr const wchar_t* kName = L"fldSimple";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CFldSimple)

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"instr", m_sInstr);
        f(ENamespace::W, L"fldLock", m_oFldLock);
        f(ENamespace::W, L"dirty", m_oDirty);
    }

    NSCommon::nullable_string m_sInstr;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFldLock;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDirty;
};

} // namespace Logic
} // namespace OOX
