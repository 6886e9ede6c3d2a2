#pragma once
// Tracked changes of content: inserted (w:ins), deleted (w:del) and moved
// (w:moveFrom, w:moveTo) runs, paragraphs and markers. Each container keeps
// the revision attributes (author, date, id and the user id "qxuserid"
// without prefix) and its content in document order, and writes both back,
// so accepting or rejecting the change stays possible after a round trip.
// Changes of properties live inside the property sets they change.
#include "ooxml/word/BodyContent.h"

namespace OOX {
namespace Logic {

template <class Derived, int Code> class CRevisionContainer : public CFlowContainer<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::W, L"author", m_sAuthor);
        f(ENamespace::W, L"date", m_oDate);
        f(ENamespace::None, L"qxuserid", m_sUserId);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
};

#define DORVEX_REVISION_CONTAINER(Class, Code, Name)                                                         \
    class Class : public CRevisionContainer<Class, Code>                                                     \
    {                                                                                                        \
    public:                                                                                                  \
        using DirectBase = CRevisionContainer<Class, Code>;                                                  \
        static constexpr const wchar_t* kName = Name;                                                        \
        DORVEX_FLOW_CONTAINER_CONSTRUCTORS(Class)                                                            \
    };

DORVEX_REVISION_CONTAINER(CIns, 486, L"ins")
DORVEX_REVISION_CONTAINER(CDel, 458, L"del")
DORVEX_REVISION_CONTAINER(CMoveFrom, et_Logic_MoveFrom, L"moveFrom")
DORVEX_REVISION_CONTAINER(CMoveTo, et_Logic_MoveTo, L"moveTo")

} // namespace Logic
} // namespace OOX
