#pragma once
// Markup-compatibility alternate content (mc:AlternateContent) in a run, a
// paragraph or the body: one object given in several forms, each mc:Choice
// for consumers that understand the namespaces its Requires attribute names,
// and an mc:Fallback for the others. Every branch is kept with its content
// (read with the table of the place the element stands in) and written back,
// each mc:Choice with its Requires; SelectedContent picks what a consumer of
// this model should use. The namespace declarations on mc:AlternateContent
// and on each mc:Choice are kept, so every prefix a Requires names stays
// bound where it is written (a prefix bound by neither is bound to its
// well-known namespace).
#include "ooxml/word/BodyContent.h"

#include <string>
#include <utility>
#include <vector>

namespace OOX {
namespace Logic {

class CAlternateContent : public WritingElement
{
public:
    // Namespace declarations written on an element: (prefix, URI).
    using Declarations = std::vector<std::pair<std::wstring, std::wstring>>;

    struct CChoice
    {
        NSCommon::nullable_string m_sRequires; // prefixes separated by blanks
        Declarations m_arrNamespaces;          // declared on the mc:Choice
        ElementList m_arrItems;
    };

    // The level says which content table reads the branches.
    explicit CAlternateContent(EContentLevel level = EContentLevel::Run) : m_eLevel(level) {}
    CAlternateContent(const CAlternateContent& other);
    CAlternateContent& operator=(const CAlternateContent& other);
    ~CAlternateContent() override = default;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return et_Logic_AlternateContent; }

    // The content of the first mc:Choice whose required namespaces this model
    // understands, else that of the mc:Fallback; null when there is neither.
    const ElementList* SelectedContent() const;
    // True when every prefix of a Requires text names a namespace the model
    // reads (WordprocessingML, DrawingML, VML, math, relationships, ...).
    static bool RequirementsUnderstood(const std::wstring& requirements);

    EContentLevel m_eLevel;
    Declarations m_arrNamespaces; // declared on the mc:AlternateContent
    std::vector<CChoice> m_arrChoices;
    bool m_bHasFallback = false;
    ElementList m_arrFallback;
};

} // namespace Logic
} // namespace OOX
