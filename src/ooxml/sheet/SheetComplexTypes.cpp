#include "ooxml/sheet/SheetComplexTypes.h"

#include "common/NumberText.h"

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
    if (m_oVal.IsInit())
        OOX::WriteAttribute(out, L"val", NSCommon::DoubleToWideShortest(m_oVal->GetValue()));
    return out;
}

} // namespace Spreadsheet
} // namespace ComplexTypes
