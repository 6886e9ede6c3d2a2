#pragma once
// The order of the children of the workbook and worksheet roots in the
// SpreadsheetML schema. The reader gives each child it keeps as XML the slot
// of its name, the writer walks the slots, so kept and modelled children come
// out in schema order.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace OOX {
namespace Spreadsheet {

constexpr const wchar_t* kWorkbookChildOrder[] = {L"fileVersion",    L"fileSharing",
                                                  L"workbookPr",     L"workbookProtection",
                                                  L"bookViews",      L"sheets",
                                                  L"functionGroups", L"externalReferences",
                                                  L"definedNames",   L"calcPr",
                                                  L"oleSize",        L"customWorkbookViews",
                                                  L"pivotCaches",    L"smartTagPr",
                                                  L"smartTagTypes",  L"webPublishing",
                                                  L"fileRecoveryPr", L"webPublishObjects",
                                                  L"extLst"};

constexpr const wchar_t* kWorksheetChildOrder[] = {L"sheetPr",
                                                   L"dimension",
                                                   L"sheetViews",
                                                   L"sheetFormatPr",
                                                   L"cols",
                                                   L"sheetData",
                                                   L"sheetCalcPr",
                                                   L"sheetProtection",
                                                   L"protectedRanges",
                                                   L"scenarios",
                                                   L"autoFilter",
                                                   L"sortState",
                                                   L"dataConsolidate",
                                                   L"customSheetViews",
                                                   L"mergeCells",
                                                   L"phoneticPr",
                                                   L"conditionalFormatting",
                                                   L"dataValidations",
                                                   L"hyperlinks",
                                                   L"printOptions",
                                                   L"pageMargins",
                                                   L"pageSetup",
                                                   L"headerFooter",
                                                   L"rowBreaks",
                                                   L"colBreaks",
                                                   L"customProperties",
                                                   L"cellWatches",
                                                   L"ignoredErrors",
                                                   L"smartTags",
                                                   L"drawing",
                                                   L"legacyDrawing",
                                                   L"legacyDrawingHF",
                                                   L"drawingHF",
                                                   L"picture",
                                                   L"oleObjects",
                                                   L"controls",
                                                   L"webPublishItems",
                                                   L"tableParts",
                                                   L"extLst"};

// The slot of a child named name (local name); a name outside the order
// takes the slot of the child before it.
template <std::size_t N>
uint8_t ChildSlot(const wchar_t* const (&order)[N], std::wstring_view name, uint8_t previous)
{
    static_assert(N < 255, "slots are bytes");
    for (std::size_t i = 0; i < N; ++i)
        if (name == order[i])
            return static_cast<uint8_t>(i);
    return previous;
}

template <std::size_t N> constexpr uint8_t SlotOf(const wchar_t* const (&order)[N], std::wstring_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == order[i])
            return static_cast<uint8_t>(i);
    return static_cast<uint8_t>(N);
}

} // namespace Spreadsheet
} // namespace OOX
