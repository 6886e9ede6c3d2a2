#pragma once
// Office math content: the math paragraph m:oMathPara, the math zone m:oMath
// and the argument containers of structures (m:e, m:num, m:den, m:sub,
// m:sup, m:deg, m:lim, m:fName), the math run m:r with its text m:t, and the
// insertions and deletions inside a run.
//
// Every container keeps its children in document order. A math child is
// created by the one math dispatch (CreateMathContent); any other child by
// the text-flow tables, so range markers, revision containers, a w:r that a
// producer put directly into an argument, and whatever neither knows (kept
// as its XML text) all stay where they stood. The structures are in
// MathStructures.h.
#include "ooxml/math/MathProperty.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/RunProperty.h"

#include <memory>
#include <string>

namespace OOX {
namespace Logic {

// The object for the math-namespace element the reader stands on (never
// null); the object reads the element to its end. Math elements the model
// does not know are kept as their XML text.
std::unique_ptr<WritingElement> CreateMathContent(XmlUtils::CXmlLiteReader& reader);

// An argument container or the math zone: N is its code, which gives its
// name. Written <m:e></m:e> when empty, never self-closed.
template <EElementType N> class CMathArgNodesEx : public CFlowContainer<CMathArgNodesEx<N>>
{
public:
    static_assert(MathElementLocalName(N) != nullptr, "a math element code with a name");
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = MathElementLocalName(N);
    static constexpr EElementType kType = N;
    template <class V> static void Schema(V&) {}
};

using COMath = CMathArgNodesEx<et_m_oMath>;

// m:oMathPara: its properties, equations and runs, in document order.
class COMathPara : public CFlowContainer<COMathPara>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"oMathPara";
    static constexpr EElementType kType = et_Logic_OMathPara;
    template <class V> static void Schema(V&) {}
};

// m:t: text of a math run, kept exactly as read.
class CMText : public WritingElement
{
public:
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Logic_MText; }

    NSCommon::nullable<SimpleTypes::CXmlSpace> m_oSpace;
    std::wstring m_sText; // plain text
};

// The content of a math run, or of an insertion or deletion inside one: math
// text, revision marks and every kind of run content, in document order.
// Copies are not offered: the run content tables alone would not rebuild a
// math run's children.
template <class Derived> class CMathRunContainer : public CFlowContainer<Derived, EContentLevel::Run>
{
public:
    CMathRunContainer() = default;
    CMathRunContainer(const CMathRunContainer&) = delete;
    CMathRunContainer& operator=(const CMathRunContainer&) = delete;

    static std::unique_ptr<WritingElement> CreateContent(XmlUtils::CXmlLiteReader& reader,
                                                         const XmlName& name);
};

// w:ins and w:del inside a math run: who inserted or deleted the content they
// hold.
template <EElementType Type, const wchar_t* Name>
class CMathRunRevision : public CMathRunContainer<CMathRunRevision<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v) { RevisionMarkRows<V, CMathRunRevision>(v); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
};

using CMIns = CMathRunRevision<et_Logic_MIns, FlowName::kIns>;
using CMDel = CMathRunRevision<et_Logic_MDel, FlowName::kDel>;

// m:r: the math run properties and the run properties first, then the
// content in document order.
class CMRun : public CMathRunContainer<CMRun>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::M;
    static constexpr const wchar_t* kLocalName = L"r";
    static constexpr EElementType kType = et_Logic_MRun;
    template <class V> static void Schema(V& v)
    {
        v.Child(ENamespace::M, L"rPr", &CMRun::m_oMRPr);
        v.Child(ENamespace::W, L"rPr", &CMRun::m_oRPr);
    }

    NSCommon::nullable<CMRPr> m_oMRPr;
    NSCommon::nullable<CRunProperty> m_oRPr;
};

template <class Derived>
std::unique_ptr<WritingElement> CMathRunContainer<Derived>::CreateContent(XmlUtils::CXmlLiteReader& reader,
                                                                          const XmlName& name)
{
    if (name.Is(ENamespace::M, L"t"))
        return NSCommon::MakeFrom<CMText>(reader);
    if (name.Is(ENamespace::W, L"ins"))
        return NSCommon::MakeFrom<CMIns>(reader);
    if (name.Is(ENamespace::W, L"del"))
        return NSCommon::MakeFrom<CMDel>(reader);
    return CreateRunContent(reader);
}

} // namespace Logic
} // namespace OOX
