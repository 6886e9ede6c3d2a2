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

class CRun : public CFlowContainer<CRun, 518, EContentLevel::Run>
{
public:
    using DirectBase = CFlowContainer<CRun, 518, EContentLevel::Run>;
    static constexpr const wchar_t* kName = L"r";
    DORVEX_FLOW_CONTAINER_CONSTRUCTORS(CRun)

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"rsidRPr", m_oRsidRPr);
        f(ENamespace::W, L"rsidDel", m_oRsidDel);
        f(ENamespace::W, L"rsidR", m_oRsidR);
    }

    bool ReadOwnChild(XmlUtils::CXmlLiteReader& reader);
    void WriteOwnChildren(std::wstring& out) const;
    void ResetOwnChildren() { m_oRunProperty.reset(); }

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
