#pragma once
// The styles part of a spreadsheet: number formats, fonts, fills, borders,
// cell formats and named cell styles, differential formats, table styles and
// the colour palette. The lists hold what the file says, in document order:
// references between them (a cell format's font position, a table style's
// differential format) are positions or ids that nothing resolves here, and
// every "count" is kept as written, never compared with the children.
//
// Elements are read and written through their schemas (ElementSchema.h), so
// every attribute and child the file holds is written back in schema order,
// and children the model does not name (extension lists) are kept in place.
#include "ooxml/sheet/SheetComplexTypes.h"
#include "ooxml/sheet/SheetElement.h"
#include "ooxml/sheet/SheetEnums.h"
#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/SheetNumberTypes.h"
#include "ooxml/types/SpreadsheetColor.h"
#include "ooxml/types/WordEnums.h"

#include <string>
#include <vector>

namespace SimpleTypes {
namespace Spreadsheet {

// A double written in its shortest exact form ("0.5", "-0.249977111117893"),
// so tints and positions survive a round trip unchanged.
class CExactDouble : public SimpleTypes::CDouble
{
public:
    using SimpleTypes::CDouble::CDouble;
    std::wstring ToString() const override;
};

} // namespace Spreadsheet
} // namespace SimpleTypes

namespace OOX {
namespace Spreadsheet {

using OOX::Logic::CRawElement;

// The palette index of an opaque colour of the default palette: the lowest
// index that holds it, 64 for black and 65 for white; -1 for any other
// colour. The alpha byte plays no part.
int DefaultPaletteIndex(uint8_t red, uint8_t green, uint8_t blue);

// One colour (font colour, fgColor, bgColor, tabColor, ...): attributes
// only, written under the name its owner gives. An rgb value of the default
// palette is written as its index, unless the colour holds an index already
// (which is then kept, and the rgb written as rgb) or the styles part being
// written has a palette of its own, where an index means another colour.
class CColor : public ComplexTypes::CAttributeSet<CColor>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CColor)

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::None, L"auto", m_oAuto);
        f(ENamespace::None, L"indexed", m_oIndexed);
        f(ENamespace::None, L"rgb", m_oRgb);
        f(ENamespace::None, L"theme", m_oThemeColor);
        f(ENamespace::None, L"tint", m_oTint);
    }
    std::wstring ToString() const override;
    bool operator==(const CColor& other) const { return ToString() == other.ToString(); }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oAuto;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oIndexed;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CHexColor> m_oRgb;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CThemeColor<>> m_oThemeColor;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oTint;
};

// While it lives, colours written on this thread keep their rgb values as
// rgb: the styles part being written has a palette of its own.
class CCustomPaletteScope
{
public:
    explicit CCustomPaletteScope(bool customPalette);
    ~CCustomPaletteScope();
    CCustomPaletteScope(const CCustomPaletteScope&) = delete;
    CCustomPaletteScope& operator=(const CCustomPaletteScope&) = delete;

private:
    bool m_previous;
};

// A list element: its "count" as written (never compared with the items),
// its items in document order, and the children it does not name.
template <class Derived, class Item> class CCountedList : public CSheetElement<Derived>
{
public:
    using Count = NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber>;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"count", static_cast<Count Derived::*>(&CCountedList::m_oCount));
        v.Children(kSheetNamespace, Derived::kItemName,
                   static_cast<std::vector<Item> Derived::*>(&CCountedList::m_arrItems));
        v.Unknown(static_cast<std::vector<CRawElement> Derived::*>(&CCountedList::m_arrUnknown));
    }

    Count m_oCount;
    std::vector<Item> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

// ---------------------------------------------------------------------------
// Number formats.

class CNumFmt : public CSheetElement<CNumFmt>
{
public:
    static constexpr const wchar_t* kLocalName = L"numFmt";
    static constexpr EElementType kType = et_x_NumFmt;
    // Attributes only: the schema gives it no children to keep.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"numFmtId", &CNumFmt::m_oNumFmtId);
        v.Attribute(ENamespace::None, L"formatCode", &CNumFmt::m_oFormatCode);
        v.Attribute(ENamespace::None, L"sourceLinked", &CNumFmt::m_oSourceLinked);
    }

    NSCommon::nullable_string m_oFormatCode;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oNumFmtId;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oSourceLinked;
};

class CNumFmts : public CCountedList<CNumFmts, CNumFmt>
{
public:
    static constexpr const wchar_t* kLocalName = L"numFmts";
    static constexpr const wchar_t* kItemName = L"numFmt";
    static constexpr EElementType kType = et_x_NumFmts;
};

// ---------------------------------------------------------------------------
// Fonts.

using CCharset = ComplexTypes::Spreadsheet::CVal<SimpleTypes::Spreadsheet::CFontCharset<>>;
using CFontFamily = ComplexTypes::Spreadsheet::CVal<SimpleTypes::Spreadsheet::CFontFamily<>>;
using CFontScheme = ComplexTypes::Spreadsheet::CVal<SimpleTypes::Spreadsheet::CFontScheme<>>;
using CUnderline = ComplexTypes::Spreadsheet::CVal<SimpleTypes::Spreadsheet::CUnderline<>>;
using CVerticalAlign = ComplexTypes::Spreadsheet::CVal<SimpleTypes::CVerticalAlignRun>;

class CFont : public CSheetElement<CFont>
{
public:
    static constexpr const wchar_t* kLocalName = L"font";
    static constexpr EElementType kType = et_x_Font;
    // The schema lets the properties come in any order; they are written in
    // the order spreadsheet applications write them.
    template <class V> static void Schema(V& v)
    {
        v.Child(kSheetNamespace, L"b", &CFont::m_oBold);
        v.Child(kSheetNamespace, L"i", &CFont::m_oItalic);
        v.Child(kSheetNamespace, L"strike", &CFont::m_oStrike);
        v.Child(kSheetNamespace, L"condense", &CFont::m_oCondense);
        v.Child(kSheetNamespace, L"extend", &CFont::m_oExtend);
        v.Child(kSheetNamespace, L"outline", &CFont::m_oOutline);
        v.Child(kSheetNamespace, L"shadow", &CFont::m_oShadow);
        v.Child(kSheetNamespace, L"u", &CFont::m_oUnderline);
        v.Child(kSheetNamespace, L"vertAlign", &CFont::m_oVertAlign);
        v.Child(kSheetNamespace, L"sz", &CFont::m_oSz);
        v.Child(kSheetNamespace, L"color", &CFont::m_oColor);
        v.Child(kSheetNamespace, L"name", &CFont::m_oRFont);
        v.Child(kSheetNamespace, L"family", &CFont::m_oFamily);
        v.Child(kSheetNamespace, L"charset", &CFont::m_oCharset);
        v.Child(kSheetNamespace, L"scheme", &CFont::m_oScheme);
        v.Unknown(&CFont::m_arrUnknown);
    }

    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oBold;
    NSCommon::nullable<CCharset> m_oCharset;
    NSCommon::nullable<CColor> m_oColor;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oCondense;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oExtend;
    NSCommon::nullable<CFontFamily> m_oFamily;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oItalic;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oOutline;
    NSCommon::nullable<ComplexTypes::Spreadsheet::CString_> m_oRFont;
    NSCommon::nullable<CFontScheme> m_oScheme;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oShadow;
    NSCommon::nullable<ComplexTypes::Spreadsheet::COnOff2<>> m_oStrike;
    NSCommon::nullable<ComplexTypes::Spreadsheet::CDouble> m_oSz;
    NSCommon::nullable<CUnderline> m_oUnderline;
    NSCommon::nullable<CVerticalAlign> m_oVertAlign;
    std::vector<CRawElement> m_arrUnknown;
};

class CFonts : public CCountedList<CFonts, CFont>
{
public:
    static constexpr const wchar_t* kLocalName = L"fonts";
    static constexpr const wchar_t* kItemName = L"font";
    static constexpr EElementType kType = et_x_Fonts;
    // Appends the font and sets the count to the number of fonts.
    void AddFont(CFont font);
};

// ---------------------------------------------------------------------------
// Fills.

class CPatternFill : public CSheetElement<CPatternFill>
{
public:
    static constexpr const wchar_t* kLocalName = L"patternFill";
    static constexpr EElementType kType = et_x_PatternFill;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"patternType", &CPatternFill::m_oPatternType);
        v.Child(kSheetNamespace, L"fgColor", &CPatternFill::m_oFgColor);
        v.Child(kSheetNamespace, L"bgColor", &CPatternFill::m_oBgColor);
        v.Unknown(&CPatternFill::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CPatternType<>> m_oPatternType;
    NSCommon::nullable<CColor> m_oBgColor;
    NSCommon::nullable<CColor> m_oFgColor;
    std::vector<CRawElement> m_arrUnknown;
};

class CGradientStop : public CSheetElement<CGradientStop>
{
public:
    static constexpr const wchar_t* kLocalName = L"stop";
    static constexpr EElementType kType = et_x_GradientStop;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"position", &CGradientStop::m_oPosition);
        v.Child(kSheetNamespace, L"color", &CGradientStop::m_oColor);
        v.Unknown(&CGradientStop::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oPosition;
    NSCommon::nullable<CColor> m_oColor;
    std::vector<CRawElement> m_arrUnknown;
};

class CGradientFill : public CSheetElement<CGradientFill>
{
public:
    static constexpr const wchar_t* kLocalName = L"gradientFill";
    static constexpr EElementType kType = et_x_GradientFill;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CGradientFill::m_oType);
        v.Attribute(ENamespace::None, L"degree", &CGradientFill::m_oDegree);
        v.Attribute(ENamespace::None, L"left", &CGradientFill::m_oLeft);
        v.Attribute(ENamespace::None, L"right", &CGradientFill::m_oRight);
        v.Attribute(ENamespace::None, L"top", &CGradientFill::m_oTop);
        v.Attribute(ENamespace::None, L"bottom", &CGradientFill::m_oBottom);
        v.Children(kSheetNamespace, L"stop", &CGradientFill::m_arrItems);
        v.Unknown(&CGradientFill::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oBottom;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oDegree;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oLeft;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oRight;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CExactDouble> m_oTop;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CGradientType<>> m_oType;
    std::vector<CGradientStop> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

class CFill : public CSheetElement<CFill>
{
public:
    static constexpr const wchar_t* kLocalName = L"fill";
    static constexpr EElementType kType = et_x_Fill;
    template <class V> static void Schema(V& v)
    {
        v.Child(kSheetNamespace, L"patternFill", &CFill::m_oPatternFill);
        v.Child(kSheetNamespace, L"gradientFill", &CFill::m_oGradientFill);
        v.Unknown(&CFill::m_arrUnknown);
    }

    NSCommon::nullable<CGradientFill> m_oGradientFill;
    NSCommon::nullable<CPatternFill> m_oPatternFill;
    std::vector<CRawElement> m_arrUnknown;
};

class CFills : public CCountedList<CFills, CFill>
{
public:
    static constexpr const wchar_t* kLocalName = L"fills";
    static constexpr const wchar_t* kItemName = L"fill";
    static constexpr EElementType kType = et_x_Fills;
};

// ---------------------------------------------------------------------------
// Borders.

// One edge of a border, written under the name of its place ("left",
// "diagonal", ...): an element of the border, not one of its own.
struct CBorderProp
{
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"style", &CBorderProp::m_oStyle);
        v.Child(kSheetNamespace, L"color", &CBorderProp::m_oColor);
        v.Unknown(&CBorderProp::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CBorderStyle<>> m_oStyle;
    NSCommon::nullable<CColor> m_oColor;
    std::vector<CRawElement> m_arrUnknown;
};

class CBorder : public CSheetElement<CBorder>
{
public:
    static constexpr const wchar_t* kLocalName = L"border";
    static constexpr EElementType kType = et_x_Border;
    // "start" and "left" are one edge (likewise "end" and "right"): the later
    // of the two in the file is kept. They are written as "left" and
    // "right", the names every reader knows.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"diagonalUp", &CBorder::m_oDiagonalUp);
        v.Attribute(ENamespace::None, L"diagonalDown", &CBorder::m_oDiagonalDown);
        v.Attribute(ENamespace::None, L"outline", &CBorder::m_oOutline);
        v.Child(kSheetNamespace, L"start", &CBorder::m_oStart, kReadOnly);
        v.Child(kSheetNamespace, L"end", &CBorder::m_oEnd, kReadOnly);
        v.Child(kSheetNamespace, L"left", &CBorder::m_oStart);
        v.Child(kSheetNamespace, L"right", &CBorder::m_oEnd);
        v.Child(kSheetNamespace, L"top", &CBorder::m_oTop);
        v.Child(kSheetNamespace, L"bottom", &CBorder::m_oBottom);
        v.Child(kSheetNamespace, L"diagonal", &CBorder::m_oDiagonal);
        v.Child(kSheetNamespace, L"vertical", &CBorder::m_oVertical);
        v.Child(kSheetNamespace, L"horizontal", &CBorder::m_oHorizontal);
        v.Unknown(&CBorder::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDiagonalDown;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDiagonalUp;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oOutline;
    NSCommon::nullable<CBorderProp> m_oBottom;
    NSCommon::nullable<CBorderProp> m_oDiagonal;
    NSCommon::nullable<CBorderProp> m_oEnd;
    NSCommon::nullable<CBorderProp> m_oHorizontal;
    NSCommon::nullable<CBorderProp> m_oStart;
    NSCommon::nullable<CBorderProp> m_oTop;
    NSCommon::nullable<CBorderProp> m_oVertical;
    std::vector<CRawElement> m_arrUnknown;
};

class CBorders : public CCountedList<CBorders, CBorder>
{
public:
    static constexpr const wchar_t* kLocalName = L"borders";
    static constexpr const wchar_t* kItemName = L"border";
    static constexpr EElementType kType = et_x_Borders;
};

// ---------------------------------------------------------------------------
// Cell formats.

class CAligment : public CSheetElement<CAligment>
{
public:
    static constexpr const wchar_t* kLocalName = L"alignment";
    static constexpr EElementType kType = et_x_Aligment;
    // Attributes only: the schema gives it no children to keep.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"horizontal", &CAligment::m_oHorizontal);
        v.Attribute(ENamespace::None, L"vertical", &CAligment::m_oVertical);
        v.Attribute(ENamespace::None, L"textRotation", &CAligment::m_oTextRotation);
        v.Attribute(ENamespace::None, L"wrapText", &CAligment::m_oWrapText);
        v.Attribute(ENamespace::None, L"indent", &CAligment::m_oIndent);
        v.Attribute(ENamespace::None, L"relativeIndent", &CAligment::m_oRelativeIndent);
        v.Attribute(ENamespace::None, L"justifyLastLine", &CAligment::m_oJustifyLastLine);
        v.Attribute(ENamespace::None, L"shrinkToFit", &CAligment::m_oShrinkToFit);
        v.Attribute(ENamespace::None, L"readingOrder", &CAligment::m_oReadingOrder);
    }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CHorizontalAlignment<>> m_oHorizontal;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oIndent;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oJustifyLastLine;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oReadingOrder;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oRelativeIndent;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oShrinkToFit;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oTextRotation;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CVerticalAlignment<>> m_oVertical;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oWrapText;
};

class CProtection : public CSheetElement<CProtection>
{
public:
    static constexpr const wchar_t* kLocalName = L"protection";
    static constexpr EElementType kType = et_x_Protection;
    // Attributes only: the schema gives it no children to keep.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"locked", &CProtection::m_oLocked);
        v.Attribute(ENamespace::None, L"hidden", &CProtection::m_oHidden);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oHidden;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLocked;
};

// One cell format ("xf") of cellStyleXfs or cellXfs.
class CXfs : public CSheetElement<CXfs>
{
public:
    static constexpr const wchar_t* kLocalName = L"xf";
    static constexpr EElementType kType = et_x_Xfs;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"numFmtId", &CXfs::m_oNumFmtId);
        v.Attribute(ENamespace::None, L"fontId", &CXfs::m_oFontId);
        v.Attribute(ENamespace::None, L"fillId", &CXfs::m_oFillId);
        v.Attribute(ENamespace::None, L"borderId", &CXfs::m_oBorderId);
        v.Attribute(ENamespace::None, L"xfId", &CXfs::m_oXfId);
        v.Attribute(ENamespace::None, L"quotePrefix", &CXfs::m_oQuotePrefix);
        v.Attribute(ENamespace::None, L"pivotButton", &CXfs::m_oPivotButton);
        v.Attribute(ENamespace::None, L"applyNumberFormat", &CXfs::m_oApplyNumberFormat);
        v.Attribute(ENamespace::None, L"applyFont", &CXfs::m_oApplyFont);
        v.Attribute(ENamespace::None, L"applyFill", &CXfs::m_oApplyFill);
        v.Attribute(ENamespace::None, L"applyBorder", &CXfs::m_oApplyBorder);
        v.Attribute(ENamespace::None, L"applyAlignment", &CXfs::m_oApplyAlignment);
        v.Attribute(ENamespace::None, L"applyProtection", &CXfs::m_oApplyProtection);
        v.Child(kSheetNamespace, L"alignment", &CXfs::m_oAligment);
        v.Child(kSheetNamespace, L"protection", &CXfs::m_oProtection);
        v.Unknown(&CXfs::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyAlignment;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyBorder;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyFill;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyFont;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyNumberFormat;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oApplyProtection;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oBorderId;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oFillId;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oFontId;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oNumFmtId;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oPivotButton;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oQuotePrefix;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oXfId;
    NSCommon::nullable<CAligment> m_oAligment;
    NSCommon::nullable<CProtection> m_oProtection;
    std::vector<CRawElement> m_arrUnknown;
};

// The formats of the named styles.
class CCellStyleXfs : public CCountedList<CCellStyleXfs, CXfs>
{
public:
    static constexpr const wchar_t* kLocalName = L"cellStyleXfs";
    static constexpr const wchar_t* kItemName = L"xf";
    static constexpr EElementType kType = et_x_CellStyleXfs;
};

// The formats cells refer to by their style index.
class CCellXfs : public CCountedList<CCellXfs, CXfs>
{
public:
    static constexpr const wchar_t* kLocalName = L"cellXfs";
    static constexpr const wchar_t* kItemName = L"xf";
    static constexpr EElementType kType = et_x_CellXfs;
};

class CCellStyle : public CSheetElement<CCellStyle>
{
public:
    static constexpr const wchar_t* kLocalName = L"cellStyle";
    static constexpr EElementType kType = et_x_CellStyle;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"name", &CCellStyle::m_oName);
        v.Attribute(ENamespace::None, L"xfId", &CCellStyle::m_oXfId);
        v.Attribute(ENamespace::None, L"builtinId", &CCellStyle::m_oBuiltinId);
        v.Attribute(ENamespace::None, L"iLevel", &CCellStyle::m_oILevel);
        v.Attribute(ENamespace::None, L"hidden", &CCellStyle::m_oHidden);
        v.Attribute(ENamespace::None, L"customBuiltin", &CCellStyle::m_oCustomBuiltin);
        v.Unknown(&CCellStyle::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oBuiltinId;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oCustomBuiltin;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oHidden;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oILevel;
    NSCommon::nullable_string m_oName;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oXfId;
    std::vector<CRawElement> m_arrUnknown;
};

class CCellStyles : public CCountedList<CCellStyles, CCellStyle>
{
public:
    static constexpr const wchar_t* kLocalName = L"cellStyles";
    static constexpr const wchar_t* kItemName = L"cellStyle";
    static constexpr EElementType kType = et_x_CellStyles;
};

// ---------------------------------------------------------------------------
// Differential formats (conditional formats and table styles refer to them).

class CDxf : public CSheetElement<CDxf>
{
public:
    static constexpr const wchar_t* kLocalName = L"dxf";
    static constexpr EElementType kType = et_x_Dxf;
    template <class V> static void Schema(V& v)
    {
        v.Child(kSheetNamespace, L"font", &CDxf::m_oFont);
        v.Child(kSheetNamespace, L"numFmt", &CDxf::m_oNumFmt);
        v.Child(kSheetNamespace, L"fill", &CDxf::m_oFill);
        v.Child(kSheetNamespace, L"alignment", &CDxf::m_oAligment);
        v.Child(kSheetNamespace, L"protection", &CDxf::m_oProtection);
        v.Child(kSheetNamespace, L"border", &CDxf::m_oBorder);
        v.Unknown(&CDxf::m_arrUnknown);
    }

    NSCommon::nullable<CAligment> m_oAligment;
    NSCommon::nullable<CBorder> m_oBorder;
    NSCommon::nullable<CFill> m_oFill;
    NSCommon::nullable<CFont> m_oFont;
    NSCommon::nullable<CNumFmt> m_oNumFmt;
    NSCommon::nullable<CProtection> m_oProtection;
    std::vector<CRawElement> m_arrUnknown;
};

class CDxfs : public CCountedList<CDxfs, CDxf>
{
public:
    static constexpr const wchar_t* kLocalName = L"dxfs";
    static constexpr const wchar_t* kItemName = L"dxf";
    static constexpr EElementType kType = et_x_Dxfs;
};

// ---------------------------------------------------------------------------
// Table styles.

class CTableStyleElement : public CSheetElement<CTableStyleElement>
{
public:
    static constexpr const wchar_t* kLocalName = L"tableStyleElement";
    static constexpr EElementType kType = et_x_TableStyleElement;
    // Attributes only: the schema gives it no children to keep.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"type", &CTableStyleElement::m_oType);
        v.Attribute(ENamespace::None, L"size", &CTableStyleElement::m_oSize);
        v.Attribute(ENamespace::None, L"dxfId", &CTableStyleElement::m_oDxfId);
    }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oDxfId;
    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oSize;
    NSCommon::nullable<SimpleTypes::Spreadsheet::CTableStyleType<>> m_oType;
};

class CTableStyle : public CSheetElement<CTableStyle>
{
public:
    static constexpr const wchar_t* kLocalName = L"tableStyle";
    static constexpr EElementType kType = et_x_TableStyle;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"name", &CTableStyle::m_oName);
        v.Attribute(ENamespace::None, L"pivot", &CTableStyle::m_oPivot);
        v.Attribute(ENamespace::None, L"table", &CTableStyle::m_oTable);
        v.Attribute(ENamespace::None, L"count", &CTableStyle::m_oCount);
        v.Attribute(ENamespace::None, L"displayName", &CTableStyle::m_oDisplayName);
        v.Children(kSheetNamespace, L"tableStyleElement", &CTableStyle::m_arrItems);
        v.Unknown(&CTableStyle::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oCount;
    NSCommon::nullable_string m_oName;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oPivot;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oTable;
    NSCommon::nullable_string m_oDisplayName;
    std::vector<CTableStyleElement> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

class CTableStyles : public CSheetElement<CTableStyles>
{
public:
    static constexpr const wchar_t* kLocalName = L"tableStyles";
    static constexpr EElementType kType = et_x_TableStyles;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"count", &CTableStyles::m_oCount);
        v.Attribute(ENamespace::None, L"defaultTableStyle", &CTableStyles::m_oDefaultTableStyle);
        v.Attribute(ENamespace::None, L"defaultPivotStyle", &CTableStyles::m_oDefaultPivotStyle);
        v.Children(kSheetNamespace, L"tableStyle", &CTableStyles::m_arrItems);
        v.Unknown(&CTableStyles::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oCount;
    NSCommon::nullable_string m_oDefaultPivotStyle;
    NSCommon::nullable_string m_oDefaultTableStyle;
    std::vector<CTableStyle> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

// ---------------------------------------------------------------------------
// The palette and the recently used colours.

class CRgbColor : public CSheetElement<CRgbColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"rgbColor";
    static constexpr EElementType kType = et_x_RgbColor;
    // Attributes only: the schema gives it no children to keep.
    template <class V> static void Schema(V& v) { v.Attribute(ENamespace::None, L"rgb", &CRgbColor::m_oRgb); }

    NSCommon::nullable<SimpleTypes::Spreadsheet::CHexColor> m_oRgb;
};

// The workbook's palette: entry n is the colour of index n.
class CIndexedColors : public CSheetElement<CIndexedColors>
{
public:
    static constexpr const wchar_t* kLocalName = L"indexedColors";
    static constexpr EElementType kType = et_x_IndexedColors;
    template <class V> static void Schema(V& v)
    {
        v.Children(kSheetNamespace, L"rgbColor", &CIndexedColors::m_arrItems);
        v.Unknown(&CIndexedColors::m_arrUnknown);
    }

    std::vector<CRgbColor> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

class CMruColors : public CSheetElement<CMruColors>
{
public:
    static constexpr const wchar_t* kLocalName = L"mruColors";
    static constexpr EElementType kType = et_x_MruColors;
    template <class V> static void Schema(V& v)
    {
        v.Children(kSheetNamespace, L"color", &CMruColors::m_arrItems);
        v.Unknown(&CMruColors::m_arrUnknown);
    }

    std::vector<CColor> m_arrItems;
    std::vector<CRawElement> m_arrUnknown;
};

class CColors : public CSheetElement<CColors>
{
public:
    static constexpr const wchar_t* kLocalName = L"colors";
    static constexpr EElementType kType = et_x_Colors;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"count", &CColors::m_oCount);
        v.Child(kSheetNamespace, L"indexedColors", &CColors::m_oIndexedColors);
        v.Child(kSheetNamespace, L"mruColors", &CColors::m_oMruColors);
        v.Unknown(&CColors::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CUnsignedDecimalNumber> m_oCount;
    NSCommon::nullable<CIndexedColors> m_oIndexedColors;
    NSCommon::nullable<CMruColors> m_oMruColors;
    std::vector<CRawElement> m_arrUnknown;
};

// ---------------------------------------------------------------------------
// The part.

class CStyles : public CSheetModelPart
{
public:
    CStyles() : CSheetModelPart(FileTypes::Styles) {}
    bool ReadModel(CCellBudget& budget, NSCommon::Status& problem) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    bool WritesModel() const override { return Bytes().empty() || m_rootRead; }

    // Fills what a workbook's styles need and the model lacks: one font,
    // the fills none and gray125, one empty border, the "Normal" style and
    // its format, empty differential formats and table styles with the
    // default table and pivot style names, and xfId 0 on cell formats
    // without one. Running it again changes nothing.
    void PrepareToWrite();

    // The colour of a palette index: the workbook's palette when it has
    // that entry, else the default palette. False for an index neither has.
    bool IndexedColor(int index, SimpleTypes::Spreadsheet::CHexColor& color) const;

    // The children of "styleSheet", in schema order; "colors" comes after
    // the table styles.
    template <class V> static void Schema(V& v)
    {
        v.Child(kSheetNamespace, L"numFmts", &CStyles::m_oNumFmts);
        v.Child(kSheetNamespace, L"fonts", &CStyles::m_oFonts);
        v.Child(kSheetNamespace, L"fills", &CStyles::m_oFills);
        v.Child(kSheetNamespace, L"borders", &CStyles::m_oBorders);
        v.Child(kSheetNamespace, L"cellStyleXfs", &CStyles::m_oCellStyleXfs);
        v.Child(kSheetNamespace, L"cellXfs", &CStyles::m_oCellXfs);
        v.Child(kSheetNamespace, L"cellStyles", &CStyles::m_oCellStyles);
        v.Child(kSheetNamespace, L"dxfs", &CStyles::m_oDxfs);
        v.Child(kSheetNamespace, L"tableStyles", &CStyles::m_oTableStyles);
        v.Child(kSheetNamespace, L"colors", &CStyles::m_oColors);
        v.Unknown(&CStyles::m_arrUnknown);
    }

    NSCommon::nullable<CBorders> m_oBorders;
    NSCommon::nullable<CCellStyles> m_oCellStyles;
    NSCommon::nullable<CCellStyleXfs> m_oCellStyleXfs;
    NSCommon::nullable<CCellXfs> m_oCellXfs;
    NSCommon::nullable<CColors> m_oColors;
    NSCommon::nullable<CDxfs> m_oDxfs;
    NSCommon::nullable<CFills> m_oFills;
    NSCommon::nullable<CFonts> m_oFonts;
    NSCommon::nullable<CNumFmts> m_oNumFmts;
    NSCommon::nullable<CTableStyles> m_oTableStyles;
    // Children the model does not hold (the extension list), in order.
    std::vector<CRawElement> m_arrUnknown;
    CRootNamespaces rootNamespaces;
};

} // namespace Spreadsheet
} // namespace OOX
