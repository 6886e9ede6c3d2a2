#include "ooxml/math/MathContent.h"

#include "ooxml/math/MathStructures.h"

#include <string_view>

namespace OOX {
namespace Logic {

namespace {

using Factory = std::unique_ptr<WritingElement> (*)(XmlUtils::CXmlLiteReader&);

struct MathRow
{
    std::wstring_view local; // in the math namespace
    Factory create;
};

template <class T> std::unique_ptr<WritingElement> Make(XmlUtils::CXmlLiteReader& reader)
{
    return NSCommon::MakeFrom<T>(reader);
}

// The math children of a zone, an argument or a math paragraph. Argument
// elements (m:e, m:num, ...) and property sets are read by the structures
// that own them; one met anywhere else is kept as XML like any element
// without a row.
constexpr MathRow kMathContent[] = {
    {L"r", Make<CMRun>},
    {L"oMath", Make<COMath>},
    {L"oMathPara", Make<COMathPara>},
    {L"oMathParaPr", Make<COMathParaPr>},
    {L"ctrlPr", Make<CCtrlPr>},
    {L"argPr", Make<CArgPr>},
    {L"acc", Make<CAcc>},
    {L"bar", Make<CBar>},
    {L"borderBox", Make<CBorderBox>},
    {L"box", Make<CBox>},
    {L"d", Make<CDelimiter>},
    {L"eqArr", Make<CEqArr>},
    {L"f", Make<CFraction>},
    {L"func", Make<CFunc>},
    {L"groupChr", Make<CGroupChr>},
    {L"limLow", Make<CLimLow>},
    {L"limUpp", Make<CLimUpp>},
    {L"m", Make<CMatrix>},
    {L"nary", Make<CNary>},
    {L"phant", Make<CPhant>},
    {L"rad", Make<CRad>},
    {L"sPre", Make<CSPre>},
    {L"sSub", Make<CSSub>},
    {L"sSubSup", Make<CSSubSup>},
    {L"sSup", Make<CSSup>},
};

} // namespace

std::unique_ptr<WritingElement> CreateMathContent(XmlUtils::CXmlLiteReader& reader)
{
    const XmlName name = ReaderName(reader);
    if (name.ns == ENamespace::M)
        for (const MathRow& row : kMathContent)
            if (row.local == name.local)
                return row.create(reader);
    return NSCommon::MakeFrom<CRawElement>(reader);
}

void CMText::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    // The same text reading as w:t: entities resolved, nothing trimmed.
    CText text;
    text.fromXML(reader);
    m_oSpace = std::move(text.m_oSpace);
    m_sText = std::move(text.m_sText);
}

std::wstring CMText::toXML() const
{
    std::wstring out = L"<m:t";
    if (m_oSpace.IsInit())
        WriteAttributeAfterBlank(out, L"xml:space", m_oSpace->ToString());
    out += L'>';
    out += EscapeAttributeValue(m_sText);
    out += L"</m:t>";
    return out;
}

} // namespace Logic
} // namespace OOX
