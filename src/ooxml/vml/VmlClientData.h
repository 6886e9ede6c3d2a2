#pragma once
// x:ClientData: the spreadsheet side of a VML shape (the control or note it
// stands for, its anchor among the cells, its row and column). Its children
// are one text each and may stand in any order; all of them are kept in
// document order and written back as read, and the ones converters use are
// read from there.
#include "ooxml/types/SharedDrawingEnums.h"
#include "ooxml/vml/VmlElement.h"
#include "ooxml/vml/VmlValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OOX {
namespace Vml {

class CClientData : public CVmlElement<CClientData>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::X;
    static constexpr const wchar_t* kLocalName = L"ClientData";
    static constexpr EElementType kType = et_Vml_ClientData;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"ObjectType", &CClientData::m_oObjectType);
        v.Unknown(&CClientData::m_arrItems);
    }

    // The text of the first x: child of that name; null when there is none.
    NSCommon::nullable_string GetText(std::wstring_view local) const;
    // x:MoveWithCells and x:SizeWithCells: an empty element is true.
    bool GetMoveWithCells() const { return GetFlag(L"MoveWithCells"); }
    bool GetSizeWithCells() const { return GetFlag(L"SizeWithCells"); }
    // x:Row and x:Column: the leading decimal number (0 without one).
    NSCommon::nullable<int32_t> GetRow() const { return GetNumber(L"Row"); }
    NSCommon::nullable<int32_t> GetColumn() const { return GetNumber(L"Column"); }
    // The numbers of x:Anchor, empty pieces passed over.
    std::vector<int32_t> GetAnchorNumbers() const;

    Kept<SimpleTypes::Vml::CVmlClientDataObjectType<>> m_oObjectType;
    std::vector<Logic::CRawElement> m_arrItems;

private:
    bool GetFlag(std::wstring_view local) const;
    NSCommon::nullable<int32_t> GetNumber(std::wstring_view local) const;
};

} // namespace Vml
} // namespace OOX
