#include "ooxml/types/VmlEnums.h"

#include "common/NumberText.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBWMode>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EBWMode>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EColorMode>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EColorMode>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EConnectType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EConnectType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EExt>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EExt>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EExtrusionPlane>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EExtrusionRender>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EExtrusionRender>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EExtrusionType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EExtrusionType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFillMethod>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EFillMethod>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFillType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EFillType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EHow>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EHow>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EHrAlign>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EHrAlign>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EImageAspect>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EImageAspect>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EInsetMode>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EInsetMode>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EOLEDrawAspect>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EOLEDrawAspect>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EOLELinkType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EOLELinkType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EOLEType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EOLEType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EOLEUpdateMode>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EOLEUpdateMode>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ERType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ERType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EScreenSize>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EScreenSize>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EShadowType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EShadowType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeArrowLength>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeArrowLength>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeArrowType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeArrowType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeArrowWidth>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeArrowWidth>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeEndCap>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeEndCap>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeJoinStyle>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeJoinStyle>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EStrokeLineStyle>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EStrokeLineStyle>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETrueFalse>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EVmlAngle>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EVmlAngle>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Vml::EVmlCalloutType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Vml::EVmlCalloutType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::Vml::EVmlDashStyle>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::Vml::EVmlDashStyle>());

namespace SimpleTypes {
namespace Vml {

EVmlDashStyle CVmlDashStyle::FromString(const std::wstring& text)
{
    m_eValue = vmldashstyleSolid;
    m_dashes.clear();
    if (text.empty())
        return m_eValue;

    std::wstring lower(text);
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');

    const wchar_t first = lower[0];
    if (first == L'd' || first == L'l' || first == L's') {
        m_eValue = NSCommon::ParseEnum<EVmlDashStyle>(lower, vmldashstyleSolid);
        return m_eValue;
    }

    std::size_t pos = 0;
    while (pos < lower.size() && m_dashes.size() < MaxDashes) {
        std::size_t end = lower.find(L' ', pos);
        if (end == std::wstring::npos)
            end = lower.size();
        if (end > pos)
            m_dashes.push_back(NSCommon::ParseDouble(std::wstring_view(lower).substr(pos, end - pos)));
        pos = end + 1;
    }
    // A pattern without a single length would be written as an empty value.
    if (!m_dashes.empty())
        m_eValue = vmldashstyleCustom;
    return m_eValue;
}

std::wstring CVmlDashStyle::ToString() const
{
    if (m_eValue == vmldashstyleCustom && !m_dashes.empty()) {
        std::wstring out;
        for (double d : m_dashes) {
            out += NSCommon::DoubleToWideFixed(d);
            out += L' ';
        }
        return out;
    }
    return NSCommon::PrintEnum<EVmlDashStyle>(m_eValue, vmldashstyleSolid);
}

} // namespace Vml
} // namespace SimpleTypes
