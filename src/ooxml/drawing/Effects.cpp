#include "ooxml/drawing/Effects.h"

namespace OOX {
namespace Drawing {

namespace {

const ChoiceRow kEffects[] = {
    {L"cont", &MakeChoice<CEffectCont>},
    {L"effect", &MakeChoice<CEffectReference>},
    {L"alphaBiLevel", &MakeChoice<CAlphaBiLevelEffect>},
    {L"alphaCeiling", &MakeChoice<CAlphaCeilingEffect>},
    {L"alphaFloor", &MakeChoice<CAlphaFloorEffect>},
    {L"alphaInv", &MakeChoice<CAlphaInverseEffect>},
    {L"alphaMod", &MakeChoice<CAlphaModulateEffect>},
    {L"alphaModFix", &MakeChoice<CAlphaModulateFixedEffect>},
    {L"alphaOutset", &MakeChoice<CAlphaOutsetEffect>},
    {L"alphaRepl", &MakeChoice<CAlphaReplaceEffect>},
    {L"biLevel", &MakeChoice<CBiLevelEffect>},
    {L"blend", &MakeChoice<CBlendEffect>},
    {L"blur", &MakeChoice<CBlurEffect>},
    {L"clrChange", &MakeChoice<CColorChangeEffect>},
    {L"clrRepl", &MakeChoice<CColorReplaceEffect>},
    {L"duotone", &MakeChoice<CDuotoneEffect>},
    {L"fill", &MakeChoice<CFillEffect>},
    {L"fillOverlay", &MakeChoice<CFillOverlayEffect>},
    {L"glow", &MakeChoice<CGlowEffect>},
    {L"grayscl", &MakeChoice<CGrayscaleEffect>},
    {L"hsl", &MakeChoice<CHSLEffect>},
    {L"innerShdw", &MakeChoice<CInnerShadowEffect>},
    {L"lum", &MakeChoice<CLuminanceEffect>},
    {L"outerShdw", &MakeChoice<COuterShadowEffect>},
    {L"prstShdw", &MakeChoice<CPresetShadowEffect>},
    {L"reflection", &MakeChoice<CReflectionEffect>},
    {L"relOff", &MakeChoice<CRelativeOffsetEffect>},
    {L"softEdge", &MakeChoice<CSoftEdgesEffect>},
    {L"tint", &MakeChoice<CTintEffect>},
    {L"xfrm", &MakeChoice<CTransformEffect>},
};

// The effects of CT_Blip's choice.
const ChoiceRow kBlipEffects[] = {
    {L"alphaBiLevel", &MakeChoice<CAlphaBiLevelEffect>},
    {L"alphaCeiling", &MakeChoice<CAlphaCeilingEffect>},
    {L"alphaFloor", &MakeChoice<CAlphaFloorEffect>},
    {L"alphaInv", &MakeChoice<CAlphaInverseEffect>},
    {L"alphaMod", &MakeChoice<CAlphaModulateEffect>},
    {L"alphaModFix", &MakeChoice<CAlphaModulateFixedEffect>},
    {L"alphaRepl", &MakeChoice<CAlphaReplaceEffect>},
    {L"biLevel", &MakeChoice<CBiLevelEffect>},
    {L"blur", &MakeChoice<CBlurEffect>},
    {L"clrChange", &MakeChoice<CColorChangeEffect>},
    {L"clrRepl", &MakeChoice<CColorReplaceEffect>},
    {L"duotone", &MakeChoice<CDuotoneEffect>},
    {L"fillOverlay", &MakeChoice<CFillOverlayEffect>},
    {L"grayscl", &MakeChoice<CGrayscaleEffect>},
    {L"hsl", &MakeChoice<CHSLEffect>},
    {L"lum", &MakeChoice<CLuminanceEffect>},
    {L"tint", &MakeChoice<CTintEffect>},
};

const ChoiceRow kColors[] = {
    {L"scrgbClr", &MakeChoice<CScRgbColor>},   {L"srgbClr", &MakeChoice<CSRgbColor>},
    {L"hslClr", &MakeChoice<CHslColor>},       {L"sysClr", &MakeChoice<CSystemColor>},
    {L"schemeClr", &MakeChoice<CSchemeColor>}, {L"prstClr", &MakeChoice<CPresetColor>},
};

template <std::size_t N> ChoiceRows RowsOf(const ChoiceRow (&rows)[N])
{
    return ChoiceRows{rows, N};
}

} // namespace

ChoiceRows EffectRows()
{
    return RowsOf(kEffects);
}

ChoiceRows BlipEffectRows()
{
    return RowsOf(kBlipEffects);
}

void CDuotoneEffect::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        ReadChoice(reader, FindChoice(kColors, std::size(kColors), name), m_arrColors);
    });
}

std::wstring CDuotoneEffect::toXML() const
{
    std::wstring children;
    WriteList(children, m_arrColors);
    std::wstring out;
    WriteElement(out, L"a:duotone", std::wstring(), children);
    return out;
}

} // namespace Drawing
} // namespace OOX
