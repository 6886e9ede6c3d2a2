#pragma once
// The record catalogue of office math in the document binary, shared by the
// writer and the reader. Math is a tree of items: a content record per
// structure, whose body holds its argument records (each a list of content
// records again) and its property record; a property record holds one item
// per property, whose body is a property list with the value as property 0.
// The numbers of each enumeration are valid only at their own level.
#include <cstdint>

namespace NSEditorBinary {
namespace Document {

// Items of math content, of structure bodies and of math paragraphs.
enum class MathContentType : uint8_t {
    Acc = 0,
    AccPr = 1,
    ArgPr = 2,
    Bar = 3,
    BarPr = 4,
    BorderBox = 5,
    BorderBoxPr = 6,
    Box = 7,
    BoxPr = 8,
    Deg = 9,
    Den = 10,
    Delimiter = 11,
    DelimiterPr = 12,
    Element = 13,
    EqArr = 14,
    EqArrPr = 15,
    FName = 16,
    Fraction = 17,
    FPr = 18,
    Func = 19,
    FuncPr = 20,
    GroupChr = 21,
    GroupChrPr = 22,
    Lim = 23,
    LimLow = 24,
    LimLowPr = 25,
    LimUpp = 26,
    LimUppPr = 27,
    Matrix = 28,
    Mc = 30,
    McPr = 31,
    MPr = 32,
    Mr = 33,
    Nary = 34,
    NaryPr = 35,
    Num = 36,
    OMath = 37,
    OMathPara = 38,
    OMathParaPr = 39,
    Phant = 40,
    PhantPr = 41,
    MRun = 42,
    Rad = 43,
    RadPr = 44,
    RunProperties = 45,
    MRPr = 46,
    SPre = 47,
    SPrePr = 48,
    SSub = 49,
    SSubPr = 50,
    SSubSup = 51,
    SSubSupPr = 52,
    SSup = 53,
    SSupPr = 54,
    Sub = 55,
    Sup = 56,
    Text = 57,
    CtrlPr = 58,
    PageBreak = 59,
    LineBreak = 60,
    Run = 61,
    Ins = 62,
    Del = 63,
    ColumnBreak = 64,
};

// Items of property records (and of m:rPr, m:oMathParaPr, m:mcPr, m:argPr).
enum class MathPropertyType : uint8_t {
    Aln = 0,
    AlnScr = 1,
    ArgSz = 2,
    BaseJc = 3,
    BegChr = 4,
    Brk = 5,
    CGp = 6,
    CGpRule = 7,
    Chr = 8,
    Count = 9,
    CSp = 10,
    CtrlPr = 11,
    DegHide = 12,
    Diff = 13,
    EndChr = 14,
    Grow = 15,
    HideBot = 16,
    HideLeft = 17,
    HideRight = 18,
    HideTop = 19,
    Jc = 20,
    LimLoc = 21,
    Lit = 22,
    MaxDist = 23,
    McJc = 24,
    Mcs = 25,
    NoBreak = 26,
    Nor = 27,
    ObjDist = 28,
    OpEmu = 29,
    PlcHide = 30,
    Pos = 31,
    RSp = 32,
    RSpRule = 33,
    Scr = 34,
    SepChr = 35,
    Show = 36,
    Shp = 37,
    StrikeBLTR = 38,
    StrikeH = 39,
    StrikeTLBR = 40,
    StrikeV = 41,
    Sty = 42,
    SubHide = 43,
    SupHide = 44,
    Transp = 45,
    Type = 46,
    VertJc = 47,
    ZeroAsc = 48,
    ZeroDesc = 49,
    ZeroWid = 50,
    ColumnCount = 51,
    RowCount = 52,
};

// Properties of a property list: the value, and a break's alignment point.
constexpr uint8_t kMathValue = 0;
constexpr uint8_t kMathAlnAt = 1;

// Items of control properties (content 58, property 11).
enum class MathControlType : uint8_t {
    RunProperties = 1,
    Del = 16,
    Ins = 17,
};

// After the revision items of a control revision: its former run
// properties; of a math run revision: its content.
constexpr uint8_t kMathRevisionRunProperties = 8;
constexpr uint8_t kMathRevisionContent = 14;

// Items of the document's math settings (m:mathPr of the settings part); the
// body of each is a property list with the value as property 0, lengths in
// fixed-point millimetres.
enum class MathSettingsType : uint8_t {
    BrkBin = 0,
    BrkBinSub = 1,
    DefJc = 2,
    DispDef = 3,
    InterSp = 4,
    IntLim = 5,
    IntraSp = 6,
    LMargin = 7,
    MathFont = 8,
    NaryLim = 9,
    PostSp = 10,
    PreSp = 11,
    RMargin = 12,
    SmallFrac = 13,
    WrapIndent = 14,
    WrapRight = 15,
};

} // namespace Document
} // namespace NSEditorBinary
