#pragma once
// The base of the SpreadsheetML element classes: the element model's own
// base and schema mechanism (ooxml/types/ElementSchema.h), in the main
// namespace of SpreadsheetML. Names are matched by what they mean, so a part
// written with another prefix, without one (the usual form), or in the Strict
// namespace reads the same; elements are written with the conventional "x"
// prefix, which the part's root declares.
//
// A spreadsheet element class describes itself as every other does:
//
//   class CSheetView : public OOX::Spreadsheet::CSheetElement<CSheetView>
//   {
//   public:
//       static constexpr const wchar_t* kLocalName = L"sheetView";
//       static constexpr OOX::EElementType kType = OOX::et_x_SheetView; // added with the class
//       template <class V> static void Schema(V& v) { ... }
//   };
//
// Its type code is an enumerator of OOX::EElementType, unique among every
// element class of the model, so code that walks a list of children tells a
// spreadsheet element from any other by it.
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/WritingElement.h"

namespace OOX {
namespace Spreadsheet {

using WritingElement = OOX::WritingElement;
template <class T = WritingElement> using WritingElementWithChilds = OOX::WritingElementWithChilds<T>;

// The namespace of every element of the SpreadsheetML main schema.
constexpr ENamespace kSheetNamespace = ENamespace::X;

template <class Derived> class CSheetElement : public CSchemaElement<Derived>
{
public:
    static constexpr ENamespace kNamespace = kSheetNamespace;
};

} // namespace Spreadsheet
} // namespace OOX
