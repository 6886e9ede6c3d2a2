#pragma once
// DrawingML and VML keywords that more than one model reads: picture
// compression, theme colour slots, rectangle alignment and the VML
// client-data object kinds. One literal table each drives reading and writing.
#include "ooxml/types/SimpleType.h"

#include <cstdint>

// General DrawingML keywords that the spreadsheet model reads: picture
// compression, theme colour slots and rectangle alignment.
namespace SimpleTypes {

enum EBlipCompression : int32_t {
    blipcompressionEmail = 0,
    blipcompressionHqprint = 1,
    blipcompressionNone = 2,
    blipcompressionPrint = 3,
    blipcompressionScreen = 4
};

enum EColorSchemeIndex : int32_t {
    colorschemeindexAccent1 = 0,
    colorschemeindexAccent2 = 1,
    colorschemeindexAccent3 = 2,
    colorschemeindexAccent4 = 3,
    colorschemeindexAccent5 = 4,
    colorschemeindexAccent6 = 5,
    colorschemeindexDk1 = 6,
    colorschemeindexDk2 = 7,
    colorschemeindexFolHlink = 8,
    colorschemeindexHlink = 9,
    colorschemeindexLt1 = 10,
    colorschemeindexLt2 = 11
};

enum ERectAlignment : int32_t {
    rectalignmentB = 0,
    rectalignmentBl = 1,
    rectalignmentBr = 2,
    rectalignmentCtr = 3,
    rectalignmentL = 4,
    rectalignmentR = 5,
    rectalignmentT = 6,
    rectalignmentTl = 7,
    rectalignmentTr = 8
};

} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::EBlipCompression>
{
    static constexpr EnumRow<SimpleTypes::EBlipCompression> rows[] = {
        {SimpleTypes::blipcompressionEmail, L"email"},
        {SimpleTypes::blipcompressionHqprint, L"hqprint"},
        {SimpleTypes::blipcompressionNone, L"none"},
        {SimpleTypes::blipcompressionPrint, L"print"},
        {SimpleTypes::blipcompressionScreen, L"screen"}};
};

template <> struct EnumTable<SimpleTypes::EColorSchemeIndex>
{
    static constexpr EnumRow<SimpleTypes::EColorSchemeIndex> rows[] = {
        {SimpleTypes::colorschemeindexAccent1, L"accent1"},
        {SimpleTypes::colorschemeindexAccent2, L"accent2"},
        {SimpleTypes::colorschemeindexAccent3, L"accent3"},
        {SimpleTypes::colorschemeindexAccent4, L"accent4"},
        {SimpleTypes::colorschemeindexAccent5, L"accent5"},
        {SimpleTypes::colorschemeindexAccent6, L"accent6"},
        {SimpleTypes::colorschemeindexDk1, L"dk1"},
        {SimpleTypes::colorschemeindexDk2, L"dk2"},
        {SimpleTypes::colorschemeindexFolHlink, L"folHlink"},
        {SimpleTypes::colorschemeindexHlink, L"hlink"},
        {SimpleTypes::colorschemeindexLt1, L"lt1"},
        {SimpleTypes::colorschemeindexLt2, L"lt2"}};
};

template <> struct EnumTable<SimpleTypes::ERectAlignment>
{
    static constexpr EnumRow<SimpleTypes::ERectAlignment> rows[] = {
        {SimpleTypes::rectalignmentB, L"b"},   {SimpleTypes::rectalignmentBl, L"bl"},
        {SimpleTypes::rectalignmentBr, L"br"}, {SimpleTypes::rectalignmentCtr, L"ctr"},
        {SimpleTypes::rectalignmentL, L"l"},   {SimpleTypes::rectalignmentR, L"r"},
        {SimpleTypes::rectalignmentT, L"t"},   {SimpleTypes::rectalignmentTl, L"tl"},
        {SimpleTypes::rectalignmentTr, L"tr"}};
};

} // namespace NSCommon

namespace SimpleTypes {

template <EBlipCompression DefValue = blipcompressionNone>
using CBlipCompression = CEnumType<EBlipCompression, DefValue, blipcompressionNone>;
template <EColorSchemeIndex DefValue = colorschemeindexAccent1>
using CColorSchemeIndex = CEnumType<EColorSchemeIndex, DefValue, colorschemeindexAccent1>;
template <ERectAlignment DefValue = rectalignmentBl>
using CRectAlignment = CEnumType<ERectAlignment, DefValue, rectalignmentBl>;

} // namespace SimpleTypes

// The VML client-data object kinds of form controls and notes.
namespace SimpleTypes {
namespace Vml {

enum EVmlClientDataObjectType : int32_t {
    vmlclientdataobjecttypeButton = 0,
    vmlclientdataobjecttypeCheckbox = 1,
    vmlclientdataobjecttypeDialog = 2,
    vmlclientdataobjecttypeDrop = 3,
    vmlclientdataobjecttypeEdit = 4,
    vmlclientdataobjecttypeGBox = 5,
    vmlclientdataobjecttypeGroup = 6,
    vmlclientdataobjecttypeLabel = 7,
    vmlclientdataobjecttypeLineA = 8,
    vmlclientdataobjecttypeList = 9,
    vmlclientdataobjecttypeMovie = 10,
    vmlclientdataobjecttypeNote = 11,
    vmlclientdataobjecttypePict = 12,
    vmlclientdataobjecttypeRadio = 13,
    vmlclientdataobjecttypeRect = 14,
    vmlclientdataobjecttypeRectA = 15,
    vmlclientdataobjecttypeScroll = 16,
    vmlclientdataobjecttypeShape = 17,
    vmlclientdataobjecttypeSpin = 18
};

} // namespace Vml
} // namespace SimpleTypes

namespace NSCommon {

template <> struct EnumTable<SimpleTypes::Vml::EVmlClientDataObjectType>
{
    static constexpr EnumRow<SimpleTypes::Vml::EVmlClientDataObjectType> rows[] = {
        {SimpleTypes::Vml::vmlclientdataobjecttypeButton, L"Button"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeCheckbox, L"Checkbox"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeDialog, L"Dialog"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeDrop, L"Drop"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeEdit, L"Edit"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeGBox, L"GBox"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeGroup, L"Group"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeLabel, L"Label"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeLineA, L"LineA"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeList, L"List"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeMovie, L"Movie"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeNote, L"Note"},
        {SimpleTypes::Vml::vmlclientdataobjecttypePict, L"Pict"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeRadio, L"Radio"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeRect, L"Rect"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeRectA, L"RectA"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeScroll, L"Scroll"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeShape, L"Shape"},
        {SimpleTypes::Vml::vmlclientdataobjecttypeSpin, L"Spin"}};
};

} // namespace NSCommon

namespace SimpleTypes {
namespace Vml {

template <EVmlClientDataObjectType DefValue = vmlclientdataobjecttypeButton>
using CVmlClientDataObjectType = CEnumType<EVmlClientDataObjectType, DefValue, vmlclientdataobjecttypeButton>;

} // namespace Vml
} // namespace SimpleTypes
