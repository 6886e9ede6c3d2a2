// The theme new packages carry, built through the model: the classic office
// colour scheme, Cambria and Calibri with their script fonts, and the
// format scheme of fills, lines and effects that goes with them.
#include "common/File.h"
#include "ooxml/drawing/ThemeColors.h"
#include "ooxml/package/PartName.h"

#include <initializer_list>
#include <utility>

namespace OOX {
namespace Drawing {

namespace {

struct ScriptFont
{
    const wchar_t* script;
    const wchar_t* typeface;
};

const ScriptFont kMajorScripts[] = {
    {L"Jpan", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF"},
    {L"Hang", L"\xB9D1\xC740 \xACE0\xB515"},
    {L"Hans", L"\x5B8B\x4F53"},
    {L"Hant", L"\x65B0\x7D30\x660E\x9AD4"},
    {L"Arab", L"Times New Roman"},
    {L"Hebr", L"Times New Roman"},
    {L"Thai", L"Angsana New"},
    {L"Ethi", L"Nyala"},
    {L"Beng", L"Vrinda"},
    {L"Gujr", L"Shruti"},
    {L"Khmr", L"MoolBoran"},
    {L"Knda", L"Tunga"},
    {L"Guru", L"Raavi"},
    {L"Cans", L"Euphemia"},
    {L"Cher", L"Plantagenet Cherokee"},
    {L"Yiii", L"Microsoft Yi Baiti"},
    {L"Tibt", L"Microsoft Himalaya"},
    {L"Thaa", L"MV Boli"},
    {L"Deva", L"Mangal"},
    {L"Telu", L"Gautami"},
    {L"Taml", L"Latha"},
    {L"Syrc", L"Estrangelo Edessa"},
    {L"Orya", L"Kalinga"},
    {L"Mlym", L"Kartika"},
    {L"Laoo", L"DokChampa"},
    {L"Sinh", L"Iskoola Pota"},
    {L"Mong", L"Mongolian Baiti"},
    {L"Viet", L"Times New Roman"},
    {L"Uigh", L"Microsoft Uighur"},
};

const ScriptFont kMinorScripts[] = {
    {L"Jpan", L"\xFF2D\xFF33 \x660E\x671D"},
    {L"Hang", L"\xB9D1\xC740 \xACE0\xB515"},
    {L"Hans", L"\x5B8B\x4F53"},
    {L"Hant", L"\x65B0\x7D30\x660E\x9AD4"},
    {L"Arab", L"Arial"},
    {L"Hebr", L"Arial"},
    {L"Thai", L"Cordia New"},
    {L"Ethi", L"Nyala"},
    {L"Beng", L"Vrinda"},
    {L"Gujr", L"Shruti"},
    {L"Khmr", L"DaunPenh"},
    {L"Knda", L"Tunga"},
    {L"Guru", L"Raavi"},
    {L"Cans", L"Euphemia"},
    {L"Cher", L"Plantagenet Cherokee"},
    {L"Yiii", L"Microsoft Yi Baiti"},
    {L"Tibt", L"Microsoft Himalaya"},
    {L"Thaa", L"MV Boli"},
    {L"Deva", L"Mangal"},
    {L"Telu", L"Gautami"},
    {L"Taml", L"Latha"},
    {L"Syrc", L"Estrangelo Edessa"},
    {L"Orya", L"Kalinga"},
    {L"Mlym", L"Kartika"},
    {L"Laoo", L"DokChampa"},
    {L"Sinh", L"Iskoola Pota"},
    {L"Mong", L"Mongolian Baiti"},
    {L"Viet", L"Arial"},
    {L"Uigh", L"Microsoft Uighur"},
};

// A colour transform by name and value ("tint", "50000").
using Transforms = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

void SetTransforms(Colors::CColorTransform& color, Transforms transforms)
{
    for (const auto& transform : transforms)
        color.m_arrTransforms.push_back({transform.first, transform.second, true});
}

template <class Holder> void SetSrgb(Holder& holder, const wchar_t* value, Transforms transforms = {})
{
    holder.m_oSrgbClr.Init().m_oVal = value;
    SetTransforms(*holder.m_oSrgbClr, transforms);
}

// The style's own colour (phClr) with transforms.
template <class Holder> void SetPlaceholder(Holder& holder, Transforms transforms = {})
{
    holder.m_oSchemeClr.Init().m_oVal = L"phClr";
    SetTransforms(*holder.m_oSchemeClr, transforms);
}

void BuildColorScheme(CColorScheme& scheme)
{
    scheme.m_sName = L"Office";
    CSystemColor& dark = scheme.m_oDk1.Init().m_oSysClr.Init();
    dark.m_oVal = L"windowText";
    dark.m_oLastClr = L"000000";
    CSystemColor& light = scheme.m_oLt1.Init().m_oSysClr.Init();
    light.m_oVal = L"window";
    light.m_oLastClr = L"FFFFFF";
    SetSrgb(scheme.m_oDk2.Init(), L"1F497D");
    SetSrgb(scheme.m_oLt2.Init(), L"EEECE1");
    SetSrgb(scheme.m_oAccent1.Init(), L"4F81BD");
    SetSrgb(scheme.m_oAccent2.Init(), L"C0504D");
    SetSrgb(scheme.m_oAccent3.Init(), L"9BBB59");
    SetSrgb(scheme.m_oAccent4.Init(), L"8064A2");
    SetSrgb(scheme.m_oAccent5.Init(), L"4BACC6");
    SetSrgb(scheme.m_oAccent6.Init(), L"F79646");
    SetSrgb(scheme.m_oHlink.Init(), L"0000FF");
    SetSrgb(scheme.m_oFolHlink.Init(), L"800080");
}

template <class Collection, std::size_t N>
void BuildFonts(Collection& fonts, const wchar_t* latin, const ScriptFont (&scripts)[N])
{
    fonts.m_oLatin.Init().m_sTypeface = latin;
    fonts.m_oEa.Init().m_sTypeface = L"";
    fonts.m_oCs.Init().m_sTypeface = L"";
    for (const ScriptFont& row : scripts) {
        CSupplementalFont& font = fonts.m_arrFont.emplace_back();
        font.m_sScript = row.script;
        font.m_sTypeface = row.typeface;
    }
}

struct Stop
{
    const wchar_t* pos;
    Transforms transforms;
};

std::unique_ptr<CGradientFillProperties> Gradient(std::initializer_list<Stop> stops)
{
    auto fill = std::make_unique<CGradientFillProperties>();
    fill->m_oRotWithShape = L"1";
    CGradientStopList& list = fill->m_oGsLst.Init();
    for (const Stop& stop : stops) {
        CGradientStop& gs = list.m_arrGs.emplace_back();
        gs.m_oPos = stop.pos;
        SetPlaceholder(gs, stop.transforms);
    }
    return fill;
}

std::unique_ptr<CGradientFillProperties> LinearGradient(std::initializer_list<Stop> stops,
                                                        const wchar_t* scaled)
{
    auto fill = Gradient(stops);
    CLinearShadeProperties& lin = fill->m_oLin.Init();
    lin.m_oAng = L"16200000";
    lin.m_oScaled = scaled;
    return fill;
}

std::unique_ptr<CGradientFillProperties> PathGradient(std::initializer_list<Stop> stops, const wchar_t* top,
                                                      const wchar_t* bottom)
{
    auto fill = Gradient(stops);
    CPathShadeProperties& path = fill->m_oPath.Init();
    path.m_oPath = L"circle";
    CFillToRect& rect = path.m_oFillToRect.Init();
    rect.m_oL = L"50000";
    rect.m_oT = top;
    rect.m_oR = L"50000";
    rect.m_oB = bottom;
    return fill;
}

std::unique_ptr<CSolidColorFillProperties> PlaceholderFill()
{
    auto fill = std::make_unique<CSolidColorFillProperties>();
    SetPlaceholder(*fill);
    return fill;
}

void AddLine(CLineStyleList& lines, const wchar_t* width, Transforms transforms)
{
    CLineProperties& line = lines.m_arrLn.emplace_back();
    line.m_oW = width;
    line.m_oCap = L"flat";
    line.m_oCmpd = L"sng";
    line.m_oAlgn = L"ctr";
    SetPlaceholder(line.m_oSolidFill.Init(), transforms);
    line.m_oPrstDash.Init().m_oVal = L"solid";
}

CEffectStyleItem& AddShadow(CEffectStyleList& effects, const wchar_t* distance, const wchar_t* alpha)
{
    CEffectStyleItem& item = effects.m_arrEffectStyle.emplace_back();
    COuterShadowEffect& shadow = item.m_oEffectLst.Init().m_oOuterShdw.Init();
    shadow.m_oBlurRad = L"40000";
    shadow.m_oDist = distance;
    shadow.m_oDir = L"5400000";
    shadow.m_oRotWithShape = L"0";
    SetSrgb(shadow, L"000000", {{L"alpha", alpha}});
    return item;
}

void BuildFormatScheme(CStyleMatrix& format)
{
    format.m_sName = L"Office";
    Logic::ElementList& fills = format.m_oFillStyleLst.Init().m_arrFills;
    fills.push_back(PlaceholderFill());
    fills.push_back(LinearGradient({{L"0", {{L"tint", L"50000"}, {L"satMod", L"300000"}}},
                                    {L"35000", {{L"tint", L"37000"}, {L"satMod", L"300000"}}},
                                    {L"100000", {{L"tint", L"15000"}, {L"satMod", L"350000"}}}},
                                   L"1"));
    fills.push_back(LinearGradient({{L"0", {{L"shade", L"51000"}, {L"satMod", L"130000"}}},
                                    {L"80000", {{L"shade", L"93000"}, {L"satMod", L"130000"}}},
                                    {L"100000", {{L"shade", L"94000"}, {L"satMod", L"135000"}}}},
                                   L"0"));

    CLineStyleList& lines = format.m_oLnStyleLst.Init();
    AddLine(lines, L"9525", {{L"shade", L"95000"}, {L"satMod", L"105000"}});
    AddLine(lines, L"25400", {});
    AddLine(lines, L"38100", {});

    CEffectStyleList& effects = format.m_oEffectStyleLst.Init();
    AddShadow(effects, L"20000", L"38000");
    AddShadow(effects, L"23000", L"35000");
    CEffectStyleItem& raised = AddShadow(effects, L"23000", L"35000");
    CScene3D& scene = raised.m_oScene3d.Init();
    CCamera& camera = scene.m_oCamera.Init();
    camera.m_oPrst = L"orthographicFront";
    CSphereCoords& cameraRotation = camera.m_oRot.Init();
    cameraRotation.m_oLat = L"0";
    cameraRotation.m_oLon = L"0";
    cameraRotation.m_oRev = L"0";
    CLightRig& rig = scene.m_oLightRig.Init();
    rig.m_oRig = L"threePt";
    rig.m_oDir = L"t";
    CSphereCoords& rigRotation = rig.m_oRot.Init();
    rigRotation.m_oLat = L"0";
    rigRotation.m_oLon = L"0";
    rigRotation.m_oRev = L"1200000";
    CBevelT& bevel = raised.m_oSp3d.Init().m_oBevelT.Init();
    bevel.m_oW = L"63500";
    bevel.m_oH = L"25400";

    Logic::ElementList& backgrounds = format.m_oBgFillStyleLst.Init().m_arrFills;
    backgrounds.push_back(PlaceholderFill());
    backgrounds.push_back(
        PathGradient({{L"0", {{L"tint", L"40000"}, {L"satMod", L"350000"}}},
                      {L"40000", {{L"tint", L"45000"}, {L"shade", L"99000"}, {L"satMod", L"350000"}}},
                      {L"100000", {{L"shade", L"20000"}, {L"satMod", L"255000"}}}},
                     L"-80000", L"180000"));
    backgrounds.push_back(PathGradient({{L"0", {{L"tint", L"80000"}, {L"satMod", L"300000"}}},
                                        {L"100000", {{L"shade", L"30000"}, {L"satMod", L"200000"}}}},
                                       L"50000", L"50000"));
}

} // namespace

void BuildDefaultTheme(CTheme& theme)
{
    theme.Clear();
    theme.m_sName = L"Office Theme";
    CBaseStyles& elements = theme.m_oThemeElements.Init();
    BuildColorScheme(elements.m_oClrScheme.Init());
    CFontScheme& fonts = elements.m_oFontScheme.Init();
    fonts.m_sName = L"Office";
    BuildFonts(fonts.m_oMajorFont.Init(), L"Cambria", kMajorScripts);
    BuildFonts(fonts.m_oMinorFont.Init(), L"Calibri", kMinorScripts);
    BuildFormatScheme(elements.m_oFmtScheme.Init());
    theme.m_oObjectDefaults.Init();
    theme.m_oExtraClrSchemeLst.Init();
}

bool WriteDefaultTheme(const CFilePath& path)
{
    CTheme theme;
    BuildDefaultTheme(theme);
    XmlUtils::CXmlSink xml;
    theme.WriteXml(xml);
    return NSCommon::WriteAllBytes(FilePathText(path), xml.Bytes().data(), xml.size());
}

} // namespace Drawing
} // namespace OOX
