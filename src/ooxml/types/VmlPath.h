#pragma once
// The VML path text ("m,l,21600l21600,21600xe") and the formula of a shape
// type's v:f ("sum @1 3784 4096"). Both keep the text they were read from and
// write it back unchanged; the parsed commands serve the converters.
#include "common/EnumTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SimpleTypes {
namespace Vml {

// One argument of a path command or a formula: a number, a formula result
// ("@3"), an adjust value ("#0") or, in formulas only, a named shape value.
enum EVmlOperandKind : uint8_t {
    vmloperandNumber = 0,
    vmloperandFormula = 1,
    vmloperandAdjust = 2,
    vmloperandNamed = 3,
};

struct TVmlOperand
{
    EVmlOperandKind kind = vmloperandNumber;
    int32_t value = 0; // the number, or the formula / adjust index
    std::wstring name; // the named value ("width", "xcenter", ...)
};

enum EVmlPathCommand : int32_t {
    vmlpathMoveTo = 0,          // m
    vmlpathLineTo,              // l
    vmlpathCurveTo,             // c
    vmlpathClose,               // x
    vmlpathEnd,                 // e
    vmlpathRMoveTo,             // t
    vmlpathRLineTo,             // r
    vmlpathRCurveTo,            // v
    vmlpathNoFill,              // nf
    vmlpathNoStroke,            // ns
    vmlpathAngleEllipseTo,      // ae
    vmlpathAngleEllipse,        // al
    vmlpathArcTo,               // at
    vmlpathArc,                 // ar
    vmlpathClockwiseArcTo,      // wa
    vmlpathClockwiseArc,        // wr
    vmlpathEllipticalQuadrantX, // qx
    vmlpathEllipticalQuadrantY, // qy
    vmlpathQuadraticBezier,     // qb
};

struct TVmlPathCommand
{
    EVmlPathCommand command = vmlpathMoveTo;
    std::vector<TVmlOperand> operands;
};

// A path. Operands follow their command, separated by commas or blanks or
// starting with their own sign, "@" or "#"; an operand left empty between
// commas ("m,l,21600") is 0. Letters that start no command are passed over.
class CVmlPath
{
public:
    CVmlPath() = default;
    explicit CVmlPath(const std::wstring& text) { FromString(text); }

    std::wstring FromString(const std::wstring& text);
    std::wstring ToString() const { return m_sText; }

    const std::vector<TVmlPathCommand>& GetCommands() const { return m_arrCommands; }

private:
    std::wstring m_sText;
    std::vector<TVmlPathCommand> m_arrCommands;
};

enum EVmlFormulaOperation : int32_t {
    vmlformulaVal = 0,
    vmlformulaSum,
    vmlformulaProd,
    vmlformulaMid,
    vmlformulaAbs,
    vmlformulaMin,
    vmlformulaMax,
    vmlformulaIf,
    vmlformulaMod,
    vmlformulaAtan2,
    vmlformulaSin,
    vmlformulaCos,
    vmlformulaCosatan2,
    vmlformulaSinatan2,
    vmlformulaSqrt,
    vmlformulaSumangle,
    vmlformulaEllipse,
    vmlformulaTan,
};

// "operation a b c": the operation name and up to three operands separated by
// blanks. A text whose first word is no operation is not valid (and is still
// written back as read).
class CVmlFormula
{
public:
    static constexpr std::size_t kMaxOperands = 3;

    CVmlFormula() = default;
    explicit CVmlFormula(const std::wstring& text) { FromString(text); }

    std::wstring FromString(const std::wstring& text);
    std::wstring ToString() const { return m_sText; }

    bool IsValid() const { return m_bValid; }
    EVmlFormulaOperation GetOperation() const { return m_eOperation; }
    const std::vector<TVmlOperand>& GetOperands() const { return m_arrOperands; }

private:
    std::wstring m_sText;
    bool m_bValid = false;
    EVmlFormulaOperation m_eOperation = vmlformulaVal;
    std::vector<TVmlOperand> m_arrOperands;
};

} // namespace Vml
} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::Vml::EVmlPathCommand>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVmlPathCommand> rows[] = {
        {SimpleTypes::Vml::vmlpathMoveTo, L"m"},
        {SimpleTypes::Vml::vmlpathLineTo, L"l"},
        {SimpleTypes::Vml::vmlpathCurveTo, L"c"},
        {SimpleTypes::Vml::vmlpathClose, L"x"},
        {SimpleTypes::Vml::vmlpathEnd, L"e"},
        {SimpleTypes::Vml::vmlpathRMoveTo, L"t"},
        {SimpleTypes::Vml::vmlpathRLineTo, L"r"},
        {SimpleTypes::Vml::vmlpathRCurveTo, L"v"},
        {SimpleTypes::Vml::vmlpathNoFill, L"nf"},
        {SimpleTypes::Vml::vmlpathNoStroke, L"ns"},
        {SimpleTypes::Vml::vmlpathAngleEllipseTo, L"ae"},
        {SimpleTypes::Vml::vmlpathAngleEllipse, L"al"},
        {SimpleTypes::Vml::vmlpathArcTo, L"at"},
        {SimpleTypes::Vml::vmlpathArc, L"ar"},
        {SimpleTypes::Vml::vmlpathClockwiseArcTo, L"wa"},
        {SimpleTypes::Vml::vmlpathClockwiseArc, L"wr"},
        {SimpleTypes::Vml::vmlpathEllipticalQuadrantX, L"qx"},
        {SimpleTypes::Vml::vmlpathEllipticalQuadrantY, L"qy"},
        {SimpleTypes::Vml::vmlpathQuadraticBezier, L"qb"},
    };
};
static_assert(EnumLiteralsUnique<SimpleTypes::Vml::EVmlPathCommand>());

template <> struct EnumTable<SimpleTypes::Vml::EVmlFormulaOperation>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVmlFormulaOperation> rows[] = {
        {SimpleTypes::Vml::vmlformulaVal, L"val"},
        {SimpleTypes::Vml::vmlformulaSum, L"sum"},
        {SimpleTypes::Vml::vmlformulaProd, L"prod"},
        {SimpleTypes::Vml::vmlformulaMid, L"mid"},
        {SimpleTypes::Vml::vmlformulaAbs, L"abs"},
        {SimpleTypes::Vml::vmlformulaMin, L"min"},
        {SimpleTypes::Vml::vmlformulaMax, L"max"},
        {SimpleTypes::Vml::vmlformulaIf, L"if"},
        {SimpleTypes::Vml::vmlformulaMod, L"mod"},
        {SimpleTypes::Vml::vmlformulaAtan2, L"atan2"},
        {SimpleTypes::Vml::vmlformulaSin, L"sin"},
        {SimpleTypes::Vml::vmlformulaCos, L"cos"},
        {SimpleTypes::Vml::vmlformulaCosatan2, L"cosatan2"},
        {SimpleTypes::Vml::vmlformulaSinatan2, L"sinatan2"},
        {SimpleTypes::Vml::vmlformulaSqrt, L"sqrt"},
        {SimpleTypes::Vml::vmlformulaSumangle, L"sumangle"},
        {SimpleTypes::Vml::vmlformulaEllipse, L"ellipse"},
        {SimpleTypes::Vml::vmlformulaTan, L"tan"},
    };
};
static_assert(EnumLiteralsUnique<SimpleTypes::Vml::EVmlFormulaOperation>());

} // namespace NSCommon
