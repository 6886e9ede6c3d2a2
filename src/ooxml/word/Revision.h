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

namespace FlowName {
inline constexpr wchar_t kIns[] = L"ins";
inline constexpr wchar_t kDel[] = L"del";
inline constexpr wchar_t kMoveFrom[] = L"moveFrom";
inline constexpr wchar_t kMoveTo[] = L"moveTo";
} // namespace FlowName

template <EElementType Type, const wchar_t* Name>
class CRevisionContainer : public CFlowContainer<CRevisionContainer<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v) { RevisionMarkRows<V, CRevisionContainer>(v); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
};

using CIns = CRevisionContainer<et_Logic_Ins, FlowName::kIns>;
using CDel = CRevisionContainer<et_Logic_Del, FlowName::kDel>;
using CMoveFrom = CRevisionContainer<et_Logic_MoveFrom, FlowName::kMoveFrom>;
using CMoveTo = CRevisionContainer<et_Logic_MoveTo, FlowName::kMoveTo>;

} // namespace Logic
} // namespace OOX
