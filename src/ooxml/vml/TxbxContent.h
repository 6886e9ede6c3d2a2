#pragma once
// w:txbxContent: the block content of a text box (paragraphs, tables,
// content controls), in document order.
#include "ooxml/word/BodyContent.h"

namespace OOX {
namespace Logic {

class CTxbxContent : public CFlowContainer<CTxbxContent>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"txbxContent";
    static constexpr EElementType kType = et_Logic_TxbxContent;
    template <class V> static void Schema(V&) {}
};

} // namespace Logic
} // namespace OOX
