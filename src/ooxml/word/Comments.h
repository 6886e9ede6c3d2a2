#pragma once
// The comments part (w:comments), the extended comments part (w15:commentsEx:
// which comment answers which, and which are done) and the people part
// (w15:people: the authors). All three are read and written back: a
// document's comment references and relationships never point at a part
// that was dropped. A comment's content is read with the pull reader through
// the body's content table, like a note's.
#include "ooxml/types/ElementType.h"
#include "ooxml/word/BodyContent.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/WordPartSupport.h"

#include <string>
#include <vector>

namespace OOX {

// w:comment
class CComment : public WritingElementWithChilds<WritingElement>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"comment";
    static constexpr EElementType kType = et_Comment;

    CComment() = default;
    CComment(const CComment& other) : WritingElementWithChilds() { CopyFrom(other); }
    CComment& operator=(const CComment& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~CComment() override = default;

    // The attributes; the content is block content, read and written by hand.
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"id", &CComment::m_oId);
        v.Attribute(ENamespace::W, L"author", &CComment::m_oAuthor);
        v.Attribute(ENamespace::W, L"date", &CComment::m_oDate);
        v.Attribute(ENamespace::W, L"initials", &CComment::m_oInitials);
    }

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    EElementType getType() const override { return kType; }

    // The content as plain text: paragraphs at any depth (in tables too)
    // joined by line feeds, breaks as line feeds, tabs as blanks, symbols as
    // their characters; deleted text, field instructions and drawings give
    // nothing.
    std::wstring GetPlainText() const;

    NSCommon::nullable_string m_oAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate; // the text as read
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_oInitials;

private:
    void CopyFrom(const CComment& other);
};

// w15:commentEx
class CCommentExt : public CSchemaElement<CCommentExt>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W15;
    static constexpr const wchar_t* kLocalName = L"commentEx";
    static constexpr EElementType kType = et_CommentExt;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W15, L"paraId", &CCommentExt::m_oParaId);
        v.Attribute(ENamespace::W15, L"paraIdParent", &CCommentExt::m_oParaIdParent);
        v.Attribute(ENamespace::W15, L"done", &CCommentExt::m_oDone);
        v.Unknown(&CCommentExt::m_arrUnknown);
    }

    NSCommon::nullable<WordPart::CLongHex> m_oParaId;
    NSCommon::nullable<WordPart::CLongHex> m_oParaIdParent;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDone;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w15:presenceInfo
class CPresenceInfo : public CSchemaElement<CPresenceInfo>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W15;
    static constexpr const wchar_t* kLocalName = L"presenceInfo";
    static constexpr EElementType kType = et_PresenceInfo;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W15, L"providerId", &CPresenceInfo::m_oProviderId);
        v.Attribute(ENamespace::W15, L"userId", &CPresenceInfo::m_oUserId);
        v.Unknown(&CPresenceInfo::m_arrUnknown);
    }

    NSCommon::nullable_string m_oProviderId;
    NSCommon::nullable_string m_oUserId;
    std::vector<Logic::CRawElement> m_arrUnknown;
};

// w15:person
class CPerson : public CSchemaElement<CPerson>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W15;
    static constexpr const wchar_t* kLocalName = L"person";
    static constexpr EElementType kType = et_Person;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W15, L"author", &CPerson::m_oAuthor);
        v.Child(ENamespace::W15, L"presenceInfo", &CPerson::m_oPresenceInfo);
        v.Unknown(&CPerson::m_arrUnknown);
    }

    NSCommon::nullable_string m_oAuthor;
    NSCommon::nullable<CPresenceInfo> m_oPresenceInfo; // the last one read
    std::vector<Logic::CRawElement> m_arrUnknown;
};

namespace Word {

// comments.xml
class CComments : public CWordPartFile
{
public:
    CComments() = default;
    explicit CComments(const CFilePath& path) { CComments::read(path); }

    FileType type() const override { return FileTypes::Comments; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"comment", &CComments::m_arrComments);
        v.Unknown(&CComments::m_arrUnknown);
    }

    WordPart::List<CComment> m_arrComments;
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

// commentsExtended.xml
class CCommentsExt : public CWordPartFile
{
public:
    CCommentsExt() = default;
    explicit CCommentsExt(const CFilePath& path) { CCommentsExt::read(path); }

    FileType type() const override { return FileTypes::CommentsExt; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W15, L"commentEx", &CCommentsExt::m_arrComments);
        v.Unknown(&CCommentsExt::m_arrUnknown);
    }

    WordPart::List<CCommentExt> m_arrComments;
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

// people.xml
class CPeople : public CWordPartFile
{
public:
    CPeople() = default;
    explicit CPeople(const CFilePath& path) { CPeople::read(path); }

    FileType type() const override { return FileTypes::People; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override;

    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W15, L"person", &CPeople::m_arrPeoples);
        v.Unknown(&CPeople::m_arrUnknown);
    }

    WordPart::List<CPerson> m_arrPeoples;
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
