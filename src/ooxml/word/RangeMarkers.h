#pragma once
// Range markers: the empty elements that open and close bookmarks, comment
// ranges, moves, custom-XML revision ranges and editing permissions, and mark
// proofing errors. They carry attributes only; a start and its end belong
// together through equal w:id values, which are kept as read (the model
// neither pairs nor checks them). Names and authors are plain text, escaped
// when written.
#include "ooxml/types/Numbers.h"
#include "ooxml/types/WordEnums.h"
#include "ooxml/word/RunContent.h"

namespace OOX {
namespace Logic {

// w:displacedByCustomXml, also read as some files (and some descriptions of
// the schema) spell it, with a lower-case "b"; the schema's spelling wins
// when both are given and is the one written.
template <class V, class M, class C> void DisplacedByCustomXmlRows(V& v, M C::*member)
{
    v.Attribute(ENamespace::W, L"displacedByCustomXml", member);
    v.Attribute(ENamespace::W, L"displacedbyCustomXml", member, kReadOnly | kIfUnset);
}

namespace FlowName {
inline constexpr wchar_t kBookmarkEnd[] = L"bookmarkEnd";
inline constexpr wchar_t kCommentRangeStart[] = L"commentRangeStart";
inline constexpr wchar_t kCommentRangeEnd[] = L"commentRangeEnd";
inline constexpr wchar_t kMoveFromRangeEnd[] = L"moveFromRangeEnd";
inline constexpr wchar_t kMoveToRangeEnd[] = L"moveToRangeEnd";
inline constexpr wchar_t kMoveFromRangeStart[] = L"moveFromRangeStart";
inline constexpr wchar_t kMoveToRangeStart[] = L"moveToRangeStart";
inline constexpr wchar_t kCustomXmlDelRangeStart[] = L"customXmlDelRangeStart";
inline constexpr wchar_t kCustomXmlDelRangeEnd[] = L"customXmlDelRangeEnd";
inline constexpr wchar_t kCustomXmlInsRangeStart[] = L"customXmlInsRangeStart";
inline constexpr wchar_t kCustomXmlInsRangeEnd[] = L"customXmlInsRangeEnd";
inline constexpr wchar_t kCustomXmlMoveFromRangeStart[] = L"customXmlMoveFromRangeStart";
inline constexpr wchar_t kCustomXmlMoveFromRangeEnd[] = L"customXmlMoveFromRangeEnd";
inline constexpr wchar_t kCustomXmlMoveToRangeStart[] = L"customXmlMoveToRangeStart";
inline constexpr wchar_t kCustomXmlMoveToRangeEnd[] = L"customXmlMoveToRangeEnd";
} // namespace FlowName

// w:bookmarkEnd, w:commentRangeStart, w:commentRangeEnd, w:moveFromRangeEnd,
// w:moveToRangeEnd: an id and where custom XML displaced the marker.
template <EElementType Type, const wchar_t* Name>
class CIdMarker : public CSchemaElement<CIdMarker<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CIdMarker::m_oId);
        DisplacedByCustomXmlRows(v, &CIdMarker::m_oDisplacedByCustomXml);
        v.Unknown(&CIdMarker::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    std::vector<CRawElement> m_arrUnknown;
};

using CBookmarkEnd = CIdMarker<et_Logic_BookmarkEnd, FlowName::kBookmarkEnd>;
using CCommentRangeStart = CIdMarker<et_Logic_CommentRangeStart, FlowName::kCommentRangeStart>;
using CCommentRangeEnd = CIdMarker<et_Logic_CommentRangeEnd, FlowName::kCommentRangeEnd>;
using CMoveFromRangeEnd = CIdMarker<et_Logic_MoveFromRangeEnd, FlowName::kMoveFromRangeEnd>;
using CMoveToRangeEnd = CIdMarker<et_Logic_MoveToRangeEnd, FlowName::kMoveToRangeEnd>;

// w:bookmarkStart
class CBookmarkStart : public CSchemaElement<CBookmarkStart>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"bookmarkStart";
    static constexpr EElementType kType = et_Logic_BookmarkStart;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CBookmarkStart::m_oId);
        v.Attribute(ENamespace::W, L"name", &CBookmarkStart::m_sName);
        DisplacedByCustomXmlRows(v, &CBookmarkStart::m_oDisplacedByCustomXml);
        v.Attribute(ENamespace::W, L"colFirst", &CBookmarkStart::m_oColFirst);
        v.Attribute(ENamespace::W, L"colLast", &CBookmarkStart::m_oColLast);
        v.Unknown(&CBookmarkStart::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
    std::vector<CRawElement> m_arrUnknown;
};

// w:moveFromRangeStart and w:moveToRangeStart: a bookmark of moved text that
// also carries the revision attributes.
template <EElementType Type, const wchar_t* Name>
class CMoveRangeStart : public CSchemaElement<CMoveRangeStart<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        RevisionMarkRows<V, CMoveRangeStart>(v);
        v.Attribute(ENamespace::W, L"name", &CMoveRangeStart::m_sName);
        DisplacedByCustomXmlRows(v, &CMoveRangeStart::m_oDisplacedByCustomXml);
        v.Attribute(ENamespace::W, L"colFirst", &CMoveRangeStart::m_oColFirst);
        v.Attribute(ENamespace::W, L"colLast", &CMoveRangeStart::m_oColLast);
        v.Unknown(&CMoveRangeStart::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
    std::vector<CRawElement> m_arrUnknown;
};

using CMoveFromRangeStart = CMoveRangeStart<et_Logic_MoveFromRangeStart, FlowName::kMoveFromRangeStart>;
using CMoveToRangeStart = CMoveRangeStart<et_Logic_MoveToRangeStart, FlowName::kMoveToRangeStart>;

// The starts of the four custom-XML revision ranges: the revision attributes.
template <EElementType Type, const wchar_t* Name>
class CCustomXmlRangeStart : public CSchemaElement<CCustomXmlRangeStart<Type, Name>>,
                             public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        RevisionMarkRows<V, CCustomXmlRangeStart>(v);
        v.Unknown(&CCustomXmlRangeStart::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
    std::vector<CRawElement> m_arrUnknown;
};

// Their ends: the id alone.
template <EElementType Type, const wchar_t* Name>
class CCustomXmlRangeEnd : public CSchemaElement<CCustomXmlRangeEnd<Type, Name>>, public CMainName<Type, Name>
{
public:
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CCustomXmlRangeEnd::m_oId);
        v.Unknown(&CCustomXmlRangeEnd::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    std::vector<CRawElement> m_arrUnknown;
};

using CCustomXmlDelRangeStart =
    CCustomXmlRangeStart<et_Logic_CustomXmlDelRangeStart, FlowName::kCustomXmlDelRangeStart>;
using CCustomXmlDelRangeEnd =
    CCustomXmlRangeEnd<et_Logic_CustomXmlDelRangeEnd, FlowName::kCustomXmlDelRangeEnd>;
using CCustomXmlInsRangeStart =
    CCustomXmlRangeStart<et_Logic_CustomXmlInsRangeStart, FlowName::kCustomXmlInsRangeStart>;
using CCustomXmlInsRangeEnd =
    CCustomXmlRangeEnd<et_Logic_CustomXmlInsRangeEnd, FlowName::kCustomXmlInsRangeEnd>;
using CCustomXmlMoveFromRangeStart =
    CCustomXmlRangeStart<et_Logic_CustomXmlMoveFromRangeStart, FlowName::kCustomXmlMoveFromRangeStart>;
using CCustomXmlMoveFromRangeEnd =
    CCustomXmlRangeEnd<et_Logic_CustomXmlMoveFromRangeEnd, FlowName::kCustomXmlMoveFromRangeEnd>;
using CCustomXmlMoveToRangeStart =
    CCustomXmlRangeStart<et_Logic_CustomXmlMoveToRangeStart, FlowName::kCustomXmlMoveToRangeStart>;
using CCustomXmlMoveToRangeEnd =
    CCustomXmlRangeEnd<et_Logic_CustomXmlMoveToRangeEnd, FlowName::kCustomXmlMoveToRangeEnd>;

// w:permStart: the id is text, written back as read.
class CPermStart : public CSchemaElement<CPermStart>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"permStart";
    static constexpr EElementType kType = et_Logic_PermStart;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CPermStart::m_sId);
        v.Attribute(ENamespace::W, L"edGrp", &CPermStart::m_oEdGrp);
        v.Attribute(ENamespace::W, L"ed", &CPermStart::m_sEd);
        v.Attribute(ENamespace::W, L"colFirst", &CPermStart::m_oColFirst);
        v.Attribute(ENamespace::W, L"colLast", &CPermStart::m_oColLast);
        DisplacedByCustomXmlRows(v, &CPermStart::m_oDisplacedByCustomXml);
        v.Unknown(&CPermStart::m_arrUnknown);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable<SimpleTypes::CEdGrp> m_oEdGrp;
    NSCommon::nullable_string m_sEd;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    std::vector<CRawElement> m_arrUnknown;
};

// w:permEnd
class CPermEnd : public CSchemaElement<CPermEnd>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"permEnd";
    static constexpr EElementType kType = et_Logic_PermEnd;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CPermEnd::m_sId);
        DisplacedByCustomXmlRows(v, &CPermEnd::m_oDisplacedByCustomXml);
        v.Unknown(&CPermEnd::m_arrUnknown);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    std::vector<CRawElement> m_arrUnknown;
};

// w:proofErr
class CProofErr : public CSchemaElement<CProofErr>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"proofErr";
    static constexpr EElementType kType = et_Logic_ProofErr;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"type", &CProofErr::m_oType);
        v.Unknown(&CProofErr::m_arrUnknown);
    }

    NSCommon::nullable<SimpleTypes::CProofErr> m_oType;
    std::vector<CRawElement> m_arrUnknown;
};

} // namespace Logic
} // namespace OOX
