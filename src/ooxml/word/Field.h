#pragma once
// Fields: the field character of a complex field (w:fldChar) with the data of
// a legacy form field (w:ffData: check box, drop-down list or text input),
// and the simple field (w:fldSimple). The instruction texts of complex fields
// (w:instrText, w:delInstrText) are run content (RunContent.h).
//
// Form-field children are written in schema order; an on/off child read
// without w:val is written without it (it means on either way). Children the
// schema does not name are kept.
#include "ooxml/word/BodyContent.h"

#include <string>
#include <vector>

namespace OOX {
namespace Logic {

// An on/off child whose w:val is kept only when present (absent means on).
using COnOffChild = ComplexTypes::Word::CValAttribute<SimpleTypes::COnOff<SimpleTypes::onoffTrue>>;
using CDecimalChild = ComplexTypes::Word::CValAttribute<SimpleTypes::CDecimalNumber<>>;

// w:checkBox
class CFFCheckBox : public CSchemaElement<CFFCheckBox>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"checkBox";
    static constexpr EElementType kType = et_Logic_FFCheckBox;
    template <class V> static void Schema(V& v)
    {
        using C = CFFCheckBox;
        v.Child(ENamespace::W, L"size", &C::m_oSize);
        v.Child(ENamespace::W, L"sizeAuto", &C::m_oSizeAuto);
        v.Child(ENamespace::W, L"default", &C::m_oDefault);
        v.Child(ENamespace::W, L"checked", &C::m_oChecked);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> m_oSize;
    NSCommon::nullable<COnOffChild> m_oSizeAuto;
    NSCommon::nullable<COnOffChild> m_oDefault;
    NSCommon::nullable<COnOffChild> m_oChecked;
    std::vector<CRawElement> m_arrUnknown;
};

// w:ddList
class CFFDDList : public CSchemaElement<CFFDDList>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"ddList";
    static constexpr EElementType kType = et_Logic_FFDDList;
    template <class V> static void Schema(V& v)
    {
        using C = CFFDDList;
        v.Child(ENamespace::W, L"result", &C::m_oResult);
        v.Child(ENamespace::W, L"default", &C::m_oDefault);
        v.Children(ENamespace::W, L"listEntry", &C::m_arrListEntry);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<CDecimalChild> m_oResult;
    NSCommon::nullable<CDecimalChild> m_oDefault;
    std::vector<ComplexTypes::Word::CString_> m_arrListEntry; // in document order
    std::vector<CRawElement> m_arrUnknown;
};

// w:textInput
class CFFTextInput : public CSchemaElement<CFFTextInput>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"textInput";
    static constexpr EElementType kType = et_Logic_FFTextInput;
    template <class V> static void Schema(V& v)
    {
        using C = CFFTextInput;
        v.Child(ENamespace::W, L"type", &C::m_oType);
        v.Child(ENamespace::W, L"default", &C::m_oDefault);
        v.Child(ENamespace::W, L"maxLength", &C::m_oMaxLength);
        v.Child(ENamespace::W, L"format", &C::m_oFormat);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<ComplexTypes::Word::CFFTextType> m_oType;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oDefault;
    NSCommon::nullable<CDecimalChild> m_oMaxLength;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oFormat;
    std::vector<CRawElement> m_arrUnknown;
};

// w:ffData. A repeated child replaces the earlier one.
class CFFData : public CSchemaElement<CFFData>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"ffData";
    static constexpr EElementType kType = et_Logic_FFData;
    template <class V> static void Schema(V& v)
    {
        using C = CFFData;
        v.Child(ENamespace::W, L"name", &C::m_oName);
        v.Child(ENamespace::W, L"label", &C::m_oLabel);
        v.Child(ENamespace::W, L"tabIndex", &C::m_oTabIndex);
        v.Child(ENamespace::W, L"enabled", &C::m_oEnabled);
        v.Child(ENamespace::W, L"calcOnExit", &C::m_oCalcOnExit);
        v.Child(ENamespace::W, L"entryMacro", &C::m_oEntryMacro);
        v.Child(ENamespace::W, L"exitMacro", &C::m_oExitMacro);
        v.Child(ENamespace::W, L"helpText", &C::m_oHelpText);
        v.Child(ENamespace::W, L"statusText", &C::m_oStatusText);
        v.Child(ENamespace::W, L"checkBox", &C::m_oCheckBox);
        v.Child(ENamespace::W, L"ddList", &C::m_oDDList);
        v.Child(ENamespace::W, L"textInput", &C::m_oTextInput);
        v.Unknown(&C::m_arrUnknown);
    }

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
    std::vector<CRawElement> m_arrUnknown;
};

// w:fldChar. w:fldData and w:numberingChange are kept as raw XML.
class CFldChar : public CSchemaElement<CFldChar>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"fldChar";
    static constexpr EElementType kType = et_Logic_FldChar;
    template <class V> static void Schema(V& v)
    {
        using C = CFldChar;
        v.Attribute(ENamespace::W, L"fldCharType", &C::m_oFldCharType);
        v.Attribute(ENamespace::W, L"fldLock", &C::m_oFldLock);
        v.Attribute(ENamespace::W, L"dirty", &C::m_oDirty);
        v.Child(ENamespace::W, L"fldData", &C::m_oFldData);
        v.Child(ENamespace::W, L"ffData", &C::m_oFFData);
        v.Child(ENamespace::W, L"numberingChange", &C::m_oNumberingChange);
        v.Unknown(&C::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CFldCharType> m_oFldCharType;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFldLock;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDirty;
    NSCommon::nullable<CRawElement> m_oFldData;
    NSCommon::nullable<CFFData> m_oFFData;
    NSCommon::nullable<CRawElement> m_oNumberingChange;
    std::vector<CRawElement> m_arrUnknown;
};

// w:fldSimple: a field given by its instruction, holding its result runs.
class CFldSimple : public CFlowContainer<CFldSimple>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"fldSimple";
    static constexpr EElementType kType = et_Logic_FldSimple;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"instr", &CFldSimple::m_sInstr);
        v.Attribute(ENamespace::W, L"fldLock", &CFldSimple::m_oFldLock);
        v.Attribute(ENamespace::W, L"dirty", &CFldSimple::m_oDirty);
    }

    NSCommon::nullable_string m_sInstr;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFldLock;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDirty;
};

} // namespace Logic
} // namespace OOX
