#include "ooxml/types/ComplexTypes.h"

namespace ComplexTypes {

void ComplexType::FromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadAttributes(reader);
    if (reader.IsOpen() && !reader.IsEmptyElement())
        reader.SkipToElementEnd();
}

namespace Word {

std::wstring CSdtText::ToString() const
{
    std::wstring out;
    OOX::WriteAttribute(out, L"w:multiLine", m_oMultiLine.ToString());
    out.pop_back(); // this one is written without the trailing blank
    return out;
}

std::wstring CBorder::ToString() const
{
    std::wstring out;
    WriteColor(out, L"w:color", m_oColor);
    WriteValue(out, L"w:frame", m_oFrame);
    WriteValue(out, L"w:shadow", m_oShadow);
    WriteValue(out, L"w:space", m_oSpace);
    WriteValue(out, L"w:sz", m_oSz);
    WriteValue(out, L"w:themeColor", m_oThemeColor);
    WriteValue(out, L"w:themeShade", m_oThemeShade);
    WriteValue(out, L"w:themeTint", m_oThemeTint);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CColor::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:themeColor", m_oThemeColor);
    WriteValue(out, L"w:themeShade", m_oThemeShade);
    WriteValue(out, L"w:themeTint", m_oThemeTint);
    WriteColor(out, L"w:val", m_oVal);
    return out;
}

std::wstring CShading::ToString() const
{
    std::wstring out;
    WriteColor(out, L"w:color", m_oColor);
    WriteColor(out, L"w:fill", m_oFill);
    WriteValue(out, L"w:themeColor", m_oThemeColor);
    WriteValue(out, L"w:themeFill", m_oThemeFill);
    WriteValue(out, L"w:themeFillShade", m_oThemeFillShade);
    WriteValue(out, L"w:themeFillTint", m_oThemeFillTint);
    WriteValue(out, L"w:themeShade", m_oThemeShade);
    WriteValue(out, L"w:themeTint", m_oThemeTint);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CUnderline::ToString() const
{
    std::wstring out;
    WriteColor(out, L"w:color", m_oColor);
    WriteValue(out, L"w:themeColor", m_oThemeColor);
    WriteValue(out, L"w:themeShade", m_oThemeShade);
    WriteValue(out, L"w:themeTint", m_oThemeTint);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CFonts::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:ascii", m_sAscii);
    WriteValue(out, L"w:asciiTheme", m_oAsciiTheme);
    WriteValue(out, L"w:cs", m_sCs);
    WriteValue(out, L"w:cstheme", m_oCsTheme);
    WriteValue(out, L"w:eastAsia", m_sEastAsia);
    WriteValue(out, L"w:eastAsiaTheme", m_oEastAsiaTheme);
    WriteValue(out, L"w:hAnsi", m_sHAnsi);
    WriteValue(out, L"w:hAnsiTheme", m_oHAnsiTheme);
    WriteValue(out, L"w:hint", m_oHint);
    return out;
}

std::wstring CEastAsianLayout::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:combine", m_oCombine);
    WriteValue(out, L"w:combineBrackets", m_oCombineBrackets);
    WriteValue(out, L"w:id", m_oID);
    WriteValue(out, L"w:vert", m_oVert);
    WriteValue(out, L"w:vertCompress", m_oVertCompress);
    return out;
}

std::wstring CLanguage::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:bidi", m_oBidi);
    WriteValue(out, L"w:eastAsia", m_oEastAsia);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CFitText::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:id", m_oID);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CDataBinding::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:prefixMappings", m_sPrefixMappings);
    WriteValue(out, L"w:storeItemID", m_sStoreItemID);
    WriteValue(out, L"w:xpath", m_sXPath);
    return out;
}

std::wstring CSdtListItem::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:displayText", m_sDisplayText);
    WriteValue(out, L"w:value", m_sValue);
    return out;
}

std::wstring CTrackChange::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:author", m_sAuthor);
    WriteValue(out, L"w:date", m_oDate);
    WriteValue(out, L"w:id", m_oId);
    WriteValue(out, L"qxuserid", m_sUserId);
    return out;
}

} // namespace Word

namespace Drawing {

std::wstring CPoint2D::ToString() const
{
    std::wstring out;
    OOX::WriteAttribute(out, L"x", m_oX.ToString());
    OOX::WriteAttribute(out, L"y", m_oY.ToString());
    return out;
}

std::wstring CPositiveSize2D::ToString() const
{
    std::wstring out;
    OOX::WriteAttribute(out, L"cx", m_oCx.ToString());
    OOX::WriteAttribute(out, L"cy", m_oCy.ToString());
    return out;
}

} // namespace Drawing
} // namespace ComplexTypes
