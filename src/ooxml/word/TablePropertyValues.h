#pragma once
// The value types of table, row and cell properties: the width of tables,
// cells, margins and spacing (a type and a number or percentage), the table
// alignment, layout and overlap, and the merge values of cells.
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/word/ParagraphEnums.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

enum ETblWidth : int32_t { tblwidthAuto = 0, tblwidthDxa = 1, tblwidthNil = 2, tblwidthPct = 3 };
enum EJcTable : int32_t {
    jctableCenter = 0,
    jctableEnd = 1,
    jctableStart = 2,
    jctableLeft = 3,
    jctableRight = 4
};
enum ETblLayoutType : int32_t { tbllayouttypeAutofit = 1, tbllayouttypeFixed = 2 };
enum ETblOverlap : int32_t { tbloverlapNever = 1, tbloverlapOverlap = 2 };
enum EMerge : int32_t { mergeContinue = 0, mergeRestart = 1 };
enum EAnnotationVMerge : int32_t { annotationvmergeCont = 0, annotationvmergeRest = 1 };

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::ETblWidth>
{
    static constexpr EnumRow<SimpleTypes::ETblWidth> rows[] = {{SimpleTypes::tblwidthAuto, L"auto"},
                                                               {SimpleTypes::tblwidthDxa, L"dxa"},
                                                               {SimpleTypes::tblwidthNil, L"nil"},
                                                               {SimpleTypes::tblwidthPct, L"pct"}};
};
template <> struct EnumTable<SimpleTypes::EJcTable>
{
    static constexpr EnumRow<SimpleTypes::EJcTable> rows[] = {{SimpleTypes::jctableCenter, L"center"},
                                                              {SimpleTypes::jctableEnd, L"end"},
                                                              {SimpleTypes::jctableStart, L"start"},
                                                              {SimpleTypes::jctableLeft, L"left"},
                                                              {SimpleTypes::jctableRight, L"right"}};
};
template <> struct EnumTable<SimpleTypes::ETblLayoutType>
{
    static constexpr EnumRow<SimpleTypes::ETblLayoutType> rows[] = {
        {SimpleTypes::tbllayouttypeAutofit, L"autofit"}, {SimpleTypes::tbllayouttypeFixed, L"fixed"}};
};
template <> struct EnumTable<SimpleTypes::ETblOverlap>
{
    static constexpr EnumRow<SimpleTypes::ETblOverlap> rows[] = {
        {SimpleTypes::tbloverlapNever, L"never"}, {SimpleTypes::tbloverlapOverlap, L"overlap"}};
};
template <> struct EnumTable<SimpleTypes::EMerge>
{
    static constexpr EnumRow<SimpleTypes::EMerge> rows[] = {{SimpleTypes::mergeContinue, L"continue"},
                                                            {SimpleTypes::mergeRestart, L"restart"}};
};
template <> struct EnumTable<SimpleTypes::EAnnotationVMerge>
{
    static constexpr EnumRow<SimpleTypes::EAnnotationVMerge> rows[] = {
        {SimpleTypes::annotationvmergeCont, L"cont"}, {SimpleTypes::annotationvmergeRest, L"rest"}};
};

} // namespace NSCommon

namespace SimpleTypes {

using CTblWidth = CEnumType<ETblWidth, tblwidthAuto>;
using CJcTable = CEnumType<EJcTable, jctableLeft>;
using CTblLayoutType = CEnumType<ETblLayoutType, tbllayouttypeAutofit>;
using CTblOverlap = CEnumType<ETblOverlap, tbloverlapOverlap>;
using CMerge = CEnumType<EMerge, mergeContinue>;
using CAnnotationVMerge = CEnumType<EAnnotationVMerge, annotationvmergeCont>;

// A number, or a percentage when the text ends in "%", or a length with a
// unit ("2in", "144pt", "2.54cm": the universal measure the schema also
// allows), which is held and written as whole twips. Read like the C
// conversion of the leading number (no number gives 0), written as a whole
// number truncated toward zero, or with six decimals and "%". Huge values
// are clamped before they become integers.
class CDecimalNumberOrPercent
{
public:
    CDecimalNumberOrPercent() = default;
    explicit CDecimalNumberOrPercent(const std::wstring& text) { FromString(text); }

    double FromString(const std::wstring& text);
    std::wstring ToString() const;

    double GetValue() const { return m_dValue; }
    bool IsPercent() const { return m_bPercent; }
    void SetValue(double value, bool percent)
    {
        m_dValue = value;
        m_bPercent = percent;
    }
    // The whole number written for a value without "%".
    int32_t GetValueIntegerPart() const;

private:
    double m_dValue = 0.0;
    bool m_bPercent = false;
};

} // namespace SimpleTypes

namespace ComplexTypes {
namespace Word {

// w:tblW, w:tblInd, w:tblCellSpacing, the cell margins, w:tcW, w:wBefore,
// w:wAfter.
class CTblWidth : public CAttributeSet<CTblWidth>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTblWidth)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"type", m_oType);
        f(OOX::ENamespace::W, L"w", m_oW);
    }

    // The width in percent when the type is "pct": a value written with "%"
    // is the percentage itself, a plain number counts fiftieths of a percent
    // (5000 is 100 %). False for other types or without w:w.
    bool GetPercent(double& percent) const;
    // The width in twips when the type is "dxa" (or absent) and the value is
    // a plain number.
    bool GetTwips(int32_t& twips) const;

    NSCommon::nullable<SimpleTypes::CTblWidth> m_oType;
    NSCommon::nullable<SimpleTypes::CDecimalNumberOrPercent> m_oW;
};

// w:jc of tables and rows
class CJcTable : public CValAttribute<SimpleTypes::CJcTable>
{
public:
    using CValAttribute::CValAttribute;
};

// w:tblLayout (the attribute is w:type)
class CTblLayoutType : public CAttributeSet<CTblLayoutType>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTblLayoutType)
    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::W, L"type", m_oType); }

    NSCommon::nullable<SimpleTypes::CTblLayoutType> m_oType;
};

// w:tblOverlap
class CTblOverlap : public CValAttribute<SimpleTypes::CTblOverlap>
{
public:
    using CValAttribute::CValAttribute;
};

// w:hMerge and w:vMerge of cells; without w:val a vertical merge continues.
class CHMerge : public CValAttribute<SimpleTypes::CMerge>
{
public:
    using CValAttribute::CValAttribute;
};
class CVMerge : public CValAttribute<SimpleTypes::CMerge>
{
public:
    using CValAttribute::CValAttribute;
};

// w:cellMerge: a revision that merged or split cells vertically.
class CCellMergeTrackChange : public CAttributeSet<CCellMergeTrackChange>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CCellMergeTrackChange)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"author", m_sAuthor);
        f(OOX::ENamespace::W, L"date", m_oDate);
        f(OOX::ENamespace::W, L"id", m_oId);
        f(OOX::ENamespace::W, L"vMerge", m_oVMerge);
        f(OOX::ENamespace::W, L"vMergeOrig", m_oVMergeOrig);
        f(OOX::ENamespace::None, L"qxuserid", m_sUserId);
    }

    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<SimpleTypes::CAnnotationVMerge> m_oVMerge;
    NSCommon::nullable<SimpleTypes::CAnnotationVMerge> m_oVMergeOrig;
    NSCommon::nullable_string m_sUserId;
};

// w:tblpPr: the position of a floating table.
class CTblPPr : public CAttributeSet<CTblPPr>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTblPPr)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"bottomFromText", m_oBottomFromText);
        f(OOX::ENamespace::W, L"horzAnchor", m_oHorzAnchor);
        f(OOX::ENamespace::W, L"leftFromText", m_oLeftFromText);
        f(OOX::ENamespace::W, L"rightFromText", m_oRightFromText);
        f(OOX::ENamespace::W, L"tblpX", m_oTblpX);
        f(OOX::ENamespace::W, L"tblpXSpec", m_oTblpXSpec);
        f(OOX::ENamespace::W, L"tblpY", m_oTblpY);
        f(OOX::ENamespace::W, L"tblpYSpec", m_oTblpYSpec);
        f(OOX::ENamespace::W, L"topFromText", m_oTopFromText);
        f(OOX::ENamespace::W, L"vertAnchor", m_oVertAnchor);
    }

    // Sets what an absent attribute means for the position: anchored to the
    // text horizontally and to the margin vertically, at the left, at the top
    // (0). The readers do not call it, so a table is written back with the
    // attributes it had; callers that need the effective position do.
    void FillDefaults();

    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oBottomFromText;
    NSCommon::nullable<SimpleTypes::CHAnchor> m_oHorzAnchor;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLeftFromText;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oRightFromText;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTblpX;
    NSCommon::nullable<SimpleTypes::CXAlign> m_oTblpXSpec;
    NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTblpY;
    NSCommon::nullable<SimpleTypes::CYAlign> m_oTblpYSpec;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oTopFromText;
    NSCommon::nullable<SimpleTypes::CVAnchor> m_oVertAnchor;
};

// w:trHeight
class CHeight : public CAttributeSet<CHeight>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CHeight)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"hRule", m_oHRule);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::CHeightRule> m_oHRule;
    NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVal;
};

} // namespace Word
} // namespace ComplexTypes
