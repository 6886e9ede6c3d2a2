#include "editor_binary/document/PropertyValueWriter.h"

#include "editor_binary/document/DocumentRecords.h"

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

constexpr uint8_t Kind(PropertyLengthKind kind)
{
    return static_cast<uint8_t>(kind);
}

bool IsRgb(const NSCommon::nullable<SimpleTypes::CHexColor<>>& color)
{
    return color.IsInit() && color->GetValue() == SimpleTypes::hexcolorRGB;
}

} // namespace

double PointsToMm(double points)
{
    return points * 25.4 / 72.0;
}

void CPropertyWriter::WriteBoolProperty(uint8_t type, bool value)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Byte));
    m_oStream.WriteBOOL(value);
}

void CPropertyWriter::WriteByteProperty(uint8_t type, uint8_t value)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Byte));
    m_oStream.WriteBYTE(value);
}

void CPropertyWriter::WriteLongProperty(uint8_t type, int32_t value)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Long));
    m_oStream.WriteLONG(value);
}

void CPropertyWriter::WriteMmProperty(uint8_t type, double mm)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Double));
    m_oStream.WriteDouble(mm);
}

void CPropertyWriter::WriteStringProperty(uint8_t type, std::wstring_view text)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Variable));
    m_oStream.WriteStringWithByteLength(text);
}

void CPropertyWriter::WriteEmptyProperty(uint8_t type)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Null));
}

int32_t CPropertyWriter::WriteVariableStart(uint8_t type)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Variable));
    return WriteItemWithLengthStart();
}

void CPropertyWriter::WriteColor(uint8_t type, const NSCommon::nullable<SimpleTypes::CHexColor<>>& color)
{
    if (!IsRgb(color))
        return;
    m_oStream.WriteBYTE(type);
    m_oStream.WriteBYTE(Kind(PropertyLengthKind::Three));
    m_oStream.WriteBYTE(color->Get_R());
    m_oStream.WriteBYTE(color->Get_G());
    m_oStream.WriteBYTE(color->Get_B());
}

void CPropertyWriter::WriteThemeColor(uint8_t type, const NSCommon::nullable<SimpleTypes::CThemeColor>& theme,
                                      const NSCommon::nullable<SimpleTypes::CUcharHexNumber>& tint,
                                      const NSCommon::nullable<SimpleTypes::CUcharHexNumber>& shade,
                                      const NSCommon::nullable<SimpleTypes::CHexColor<>>& color)
{
    const bool automatic = color.IsInit() && color->GetValue() == SimpleTypes::hexcolorAuto;
    if (!automatic && !theme.IsInit() && !tint.IsInit() && !shade.IsInit())
        return;
    const int32_t at = WriteVariableStart(type);
    if (automatic)
        WriteEmptyProperty(Type(ThemeColorType::Auto));
    if (theme.IsInit())
        WriteByteProperty(Type(ThemeColorType::Color), static_cast<uint8_t>(theme->GetValue()));
    if (tint.IsInit())
        WriteByteProperty(Type(ThemeColorType::Tint), tint->GetValue());
    if (shade.IsInit())
        WriteByteProperty(Type(ThemeColorType::Shade), shade->GetValue());
    WriteItemEnd(at);
}

void CPropertyWriter::WriteShading(uint8_t type, const ComplexTypes::Word::CShading& shading)
{
    const int32_t at = WriteVariableStart(type);
    WriteShadingMembers(shading);
    WriteItemEnd(at);
}

void CPropertyWriter::WriteShadingMembers(const ComplexTypes::Word::CShading& shading)
{
    if (shading.m_oVal.IsInit())
        WriteByteProperty(Type(ShadingType::Value),
                          shading.m_oVal->GetValue() == SimpleTypes::shdNil ? kShadingNil : kShadingClear);
    WriteColor(Type(ShadingType::Color), shading.m_oFill);
    WriteThemeColor(Type(ShadingType::ColorTheme), shading.m_oThemeFill, shading.m_oThemeFillTint,
                    shading.m_oThemeFillShade, shading.m_oFill);
}

void CPropertyWriter::WriteBorder(uint8_t type, const ComplexTypes::Word::CBorder& border)
{
    const int32_t at = WriteItemStart(type);
    if (border.m_oVal.IsInit()) {
        WriteColor(Type(BorderType::Color), border.m_oColor);
        WriteThemeColor(Type(BorderType::ColorTheme), border.m_oThemeColor, border.m_oThemeTint,
                        border.m_oThemeShade, border.m_oColor);
        if (border.m_oSpace.IsInit())
            WriteMmProperty(Type(BorderType::Space), PointsToMm(border.m_oSpace->GetValue()));
        if (border.m_oSz.IsInit())
            WriteMmProperty(Type(BorderType::Size), PointsToMm(border.m_oSz->GetValue() / 8.0));
        const SimpleTypes::EBorder style = border.m_oVal->GetValue();
        WriteBoolProperty(Type(BorderType::Value),
                          style != SimpleTypes::borderNone && style != SimpleTypes::borderNil);
    }
    WriteItemEnd(at);
}

} // namespace Document
} // namespace NSEditorBinary
