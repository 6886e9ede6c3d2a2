#pragma once
// The attribute-only value elements that paragraph, run, table, row and cell
// properties share, and the merge of one optional member.
//
// The value classes themselves live with the other complex types, so that
// settings, styles and sections use the very same classes:
//   ComplexTypes::Word::COnOff2       an on/off child; present without w:val
//                                     means on, w:val is always written
//   ComplexTypes::Word::CString_      one w:val text (style identifiers)
//   ComplexTypes::Word::CBorder       a border side (w:bdr, w:pBdr and table
//                                     borders)
//   ComplexTypes::Word::CShading      w:shd of runs, paragraphs, tables, cells
//   ComplexTypes::Word::CTrackChange  author, date, id and qxuserid of a
//                                     revision mark (w:ins, w:del, ...)
// and the run-level ones: CColor, CEastAsianLayout, CEm, CFitText, CFonts,
// CHighlight, CHpsMeasure, CLanguage, CSignedHpsMeasure, CSignedTwipsMeasure,
// CTextEffect, CTextScale, CUnderline, CVerticalAlignRun. CDecimalNumber and
// CTextDirection come with the section properties.
#include "common/Nullable.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/word/ParagraphEnums.h"
#include "ooxml/word/SectionComplexTypes.h"

namespace NSCommon {

// The merge of one optional member when property sets are laid over one
// another: a deep copy of the second's value when it is set, else of the
// first's, else nothing. Neither argument changes and the result shares
// nothing with them.
template <class T> nullable<T> MergeNullable(const nullable<T>& first, const nullable<T>& second)
{
    if (second.IsInit())
        return second;
    if (first.IsInit())
        return first;
    return nullable<T>();
}

} // namespace NSCommon
