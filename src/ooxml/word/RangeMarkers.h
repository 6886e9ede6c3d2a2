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

// w:bookmarkEnd, w:commentRangeStart, w:commentRangeEnd, w:moveFromRangeEnd,
// w:moveToRangeEnd: an id and where custom XML displaced the marker.
template <class Derived, int Code> class CIdMarker : public CAttributeElement<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::W, L"displacedByCustomXml", m_oDisplacedByCustomXml);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
};

#define DORVEX_ID_MARKER(Class, Code, Name)                                                                  \
    class Class : public CIdMarker<Class, Code>                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const wchar_t* kName = Name;                                                        \
        DORVEX_FLOW_CONSTRUCTORS(Class)                                                                      \
    };

DORVEX_ID_MARKER(CBookmarkEnd, 426, L"bookmarkEnd")
DORVEX_ID_MARKER(CCommentRangeStart, 438, L"commentRangeStart")
DORVEX_ID_MARKER(CCommentRangeEnd, 437, L"commentRangeEnd")
DORVEX_ID_MARKER(CMoveFromRangeEnd, 494, L"moveFromRangeEnd")
DORVEX_ID_MARKER(CMoveToRangeEnd, 496, L"moveToRangeEnd")

// w:bookmarkStart
class CBookmarkStart : public CAttributeElement<CBookmarkStart, 427>
{
public:
    static constexpr const wchar_t* kName = L"bookmarkStart";
    DORVEX_FLOW_CONSTRUCTORS(CBookmarkStart)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"displacedByCustomXml", m_oDisplacedByCustomXml);
        f(ENamespace::W, L"colFirst", m_oColFirst);
        f(ENamespace::W, L"colLast", m_oColLast);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
};

// w:moveFromRangeStart and w:moveToRangeStart: a bookmark of moved text that
// also carries the revision attributes.
template <class Derived, int Code> class CMoveRangeStart : public CAttributeElement<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::W, L"author", m_sAuthor);
        f(ENamespace::W, L"date", m_oDate);
        f(ENamespace::None, L"qxuserid", m_sUserId);
        f(ENamespace::W, L"name", m_sName);
        f(ENamespace::W, L"displacedByCustomXml", m_oDisplacedByCustomXml);
        f(ENamespace::W, L"colFirst", m_oColFirst);
        f(ENamespace::W, L"colLast", m_oColLast);
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_sAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
    NSCommon::nullable_string m_sUserId;
    NSCommon::nullable_string m_sName;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
};

class CMoveFromRangeStart : public CMoveRangeStart<CMoveFromRangeStart, 495>
{
public:
    static constexpr const wchar_t* kName = L"moveFromRangeStart";
    DORVEX_FLOW_CONSTRUCTORS(CMoveFromRangeStart)
};

class CMoveToRangeStart : public CMoveRangeStart<CMoveToRangeStart, 497>
{
public:
    static constexpr const wchar_t* kName = L"moveToRangeStart";
    DORVEX_FLOW_CONSTRUCTORS(CMoveToRangeStart)
};

// The starts of the four custom-XML revision ranges: the revision attributes.
template <class Derived, int Code> class CCustomXmlRangeStart : public CAttributeElement<Derived, Code>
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

// Their ends: the id alone.
template <class Derived, int Code> class CCustomXmlRangeEnd : public CAttributeElement<Derived, Code>
{
public:
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"id", m_oId); }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
};

#define DORVEX_CUSTOM_XML_RANGE(Class, Base, Code, Name)                                                     \
    class Class : public Base<Class, Code>                                                                   \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const wchar_t* kName = Name;                                                        \
        DORVEX_FLOW_CONSTRUCTORS(Class)                                                                      \
    };

DORVEX_CUSTOM_XML_RANGE(CCustomXmlDelRangeStart, CCustomXmlRangeStart, 446, L"customXmlDelRangeStart")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlDelRangeEnd, CCustomXmlRangeEnd, 445, L"customXmlDelRangeEnd")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlInsRangeStart, CCustomXmlRangeStart, 448, L"customXmlInsRangeStart")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlInsRangeEnd, CCustomXmlRangeEnd, 447, L"customXmlInsRangeEnd")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlMoveFromRangeStart, CCustomXmlRangeStart, 450,
                        L"customXmlMoveFromRangeStart")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlMoveFromRangeEnd, CCustomXmlRangeEnd, 449, L"customXmlMoveFromRangeEnd")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlMoveToRangeStart, CCustomXmlRangeStart, 452, L"customXmlMoveToRangeStart")
DORVEX_CUSTOM_XML_RANGE(CCustomXmlMoveToRangeEnd, CCustomXmlRangeEnd, 451, L"customXmlMoveToRangeEnd")

// w:permStart: the id is text, written back as read.
class CPermStart : public CAttributeElement<CPermStart, 508>
{
public:
    static constexpr const wchar_t* kName = L"permStart";
    DORVEX_FLOW_CONSTRUCTORS(CPermStart)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_sId);
        f(ENamespace::W, L"edGrp", m_oEdGrp);
        f(ENamespace::W, L"ed", m_sEd);
        f(ENamespace::W, L"colFirst", m_oColFirst);
        f(ENamespace::W, L"colLast", m_oColLast);
        f(ENamespace::W, L"displacedByCustomXml", m_oDisplacedByCustomXml);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable<SimpleTypes::CEdGrp> m_oEdGrp;
    NSCommon::nullable_string m_sEd;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColFirst;
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oColLast;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
};

// w:permEnd
class CPermEnd : public CAttributeElement<CPermEnd, 507>
{
public:
    static constexpr const wchar_t* kName = L"permEnd";
    DORVEX_FLOW_CONSTRUCTORS(CPermEnd)
    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_sId);
        f(ENamespace::W, L"displacedByCustomXml", m_oDisplacedByCustomXml);
    }

    NSCommon::nullable_string m_sId;
    NSCommon::nullable<SimpleTypes::CDisplacedByCustomXml> m_oDisplacedByCustomXml;
};

// w:proofErr
class CProofErr : public CAttributeElement<CProofErr, 515>
{
public:
    static constexpr const wchar_t* kName = L"proofErr";
    DORVEX_FLOW_CONSTRUCTORS(CProofErr)
    template <class F> void ForEachMember(F&& f) { f(ENamespace::W, L"type", m_oType); }

    NSCommon::nullable<SimpleTypes::CProofErr> m_oType;
};

} // namespace Logic
} // namespace OOX
