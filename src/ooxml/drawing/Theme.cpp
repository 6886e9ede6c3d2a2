#include "ooxml/drawing/Theme.h"

namespace OOX {
namespace Drawing {

namespace {

const ChoiceRow kFills[] = {
    {L"noFill", &MakeChoice<CNoFillProperties>},
    {L"solidFill", &MakeChoice<CSolidColorFillProperties>},
    {L"gradFill", &MakeChoice<CGradientFillProperties>},
    {L"blipFill", &MakeChoice<CBlipFill>},
    {L"pattFill", &MakeChoice<CPatternFillProperties>},
    {L"grpFill", &MakeChoice<CGroupFillProperties>},
};

template <class Holder> CColor* ColorOf(NSCommon::nullable<Holder>& holder)
{
    return holder.IsInit() ? holder.GetPointer() : nullptr;
}

} // namespace

ChoiceRows FillRows()
{
    return {kFills, sizeof(kFills) / sizeof(kFills[0])};
}

const CColor* CColorScheme::Slot(SimpleTypes::EColorSchemeIndex slot) const
{
    return const_cast<CColorScheme*>(this)->Slot(slot);
}

CColor* CColorScheme::Slot(SimpleTypes::EColorSchemeIndex slot)
{
    switch (slot) {
    case SimpleTypes::colorschemeindexAccent1:
        return ColorOf(m_oAccent1);
    case SimpleTypes::colorschemeindexAccent2:
        return ColorOf(m_oAccent2);
    case SimpleTypes::colorschemeindexAccent3:
        return ColorOf(m_oAccent3);
    case SimpleTypes::colorschemeindexAccent4:
        return ColorOf(m_oAccent4);
    case SimpleTypes::colorschemeindexAccent5:
        return ColorOf(m_oAccent5);
    case SimpleTypes::colorschemeindexAccent6:
        return ColorOf(m_oAccent6);
    case SimpleTypes::colorschemeindexDk1:
        return ColorOf(m_oDk1);
    case SimpleTypes::colorschemeindexDk2:
        return ColorOf(m_oDk2);
    case SimpleTypes::colorschemeindexFolHlink:
        return ColorOf(m_oFolHlink);
    case SimpleTypes::colorschemeindexHlink:
        return ColorOf(m_oHlink);
    case SimpleTypes::colorschemeindexLt1:
        return ColorOf(m_oLt1);
    case SimpleTypes::colorschemeindexLt2:
        return ColorOf(m_oLt2);
    }
    return nullptr;
}

} // namespace Drawing
} // namespace OOX
