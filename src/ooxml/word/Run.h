#pragma once
// A run (w:r): text with one set of character formatting. The run keeps its
// revision-save identifiers, its run properties and its content in document
// order; the properties are written first, as the schema wants, wherever
// they stood (a second w:rPr replaces the first).
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunProperty.h"

#include <string>

namespace OOX {
namespace Logic {

class CRun : public CFlowContainer<CRun, EContentLevel::Run>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"r";
    static constexpr EElementType kType = et_Logic_Run;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"rsidRPr", &CRun::m_oRsidRPr);
        v.Attribute(ENamespace::W, L"rsidDel", &CRun::m_oRsidDel);
        v.Attribute(ENamespace::W, L"rsidR", &CRun::m_oRsidR);
        v.Child(ENamespace::W, L"rPr", &CRun::m_oRunProperty);
    }

    // Appends a w:t holding the plain text (xml:space="preserve" when asked,
    // so that leading and trailing blanks survive), or a w:tab.
    void AppendText(const std::wstring& text, bool preserveSpace = true);
    void AppendTab();
    // The text of the run's w:t children, tabs as U+0009 and breaks as U+000A.
    std::wstring GetText() const;

    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidRPr;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidDel;
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oRsidR;
    NSCommon::nullable<CRunProperty> m_oRunProperty; // w:rPr
};

} // namespace Logic
} // namespace OOX
