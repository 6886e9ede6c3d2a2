#include "ooxml/sheet/SheetComplexTypes.h"

namespace ComplexTypes {
namespace Spreadsheet {

std::wstring CString_::ToString() const
{
    std::wstring out;
    WriteValue(out, L"val", m_sVal);
    return out;
}

std::wstring CDouble::ToString() const
{
    std::wstring out;
    WriteValue(out, L"val", m_oVal);
    return out;
}

} // namespace Spreadsheet
} // namespace ComplexTypes
