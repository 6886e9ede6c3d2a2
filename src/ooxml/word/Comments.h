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

// The namespace of the Word 2012 extensions (w15), which the shared table of
// namespaces does not know.
extern const wchar_t* const kW15NamespaceUri;

// w:comment
class CComment : public WritingElementWithChilds<WritingElement>
{
public:
    CComment() = default;
    explicit CComment(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    explicit CComment(const XmlUtils::CXmlNode& node) { fromXML(node); }
    CComment(const CComment& other) : WritingElementWithChilds() { CopyFrom(other); }
    CComment& operator=(const CComment& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~CComment() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Comment; }

    template <class F> void ForEachMember(F&& f)
    {
        f(ENamespace::W, L"id", m_oId);
        f(ENamespace::W, L"author", m_oAuthor);
        f(ENamespace::W, L"date", m_oDate);
        f(ENamespace::W, L"initials", m_oInitials);
    }

    NSCommon::nullable_string m_oAuthor;
    NSCommon::nullable<SimpleTypes::CDateTime> m_oDate; // the text as read
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oId;
    NSCommon::nullable_string m_oInitials;

private:
    void CopyFrom(const CComment& other);
};

// w15:commentEx
class CCommentExt : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CCommentExt)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_CommentExt; }

    template <class F> void ForEachW15Member(F&& f)
    {
        f(L"paraId", m_oParaId);
        f(L"paraIdParent", m_oParaIdParent);
        f(L"done", m_oDone);
    }

    NSCommon::nullable<WordPart::CLongHex> m_oParaId;
    NSCommon::nullable<WordPart::CLongHex> m_oParaIdParent;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oDone;
};

// w15:presenceInfo
class CPresenceInfo : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CPresenceInfo)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_PresenceInfo; }

    template <class F> void ForEachW15Member(F&& f)
    {
        f(L"providerId", m_oProviderId);
        f(L"userId", m_oUserId);
    }

    NSCommon::nullable_string m_oProviderId;
    NSCommon::nullable_string m_oUserId;
};

// w15:person
class CPerson : public WritingElement
{
public:
    DORVEX_PART_ELEMENT_CONSTRUCTORS(CPerson)

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Person; }

    template <class F> void ForEachW15Member(F&& f) { f(L"author", m_oAuthor); }

    NSCommon::nullable_string m_oAuthor;
    NSCommon::nullable<CPresenceInfo> m_oPresenceInfo; // the last one read
};

namespace Word {

// comments.xml
class CComments : public CWordPartFile
{
public:
    CComments() = default;
    explicit CComments(const CFilePath& path) { CComments::read(path); }

    FileType type() const override { return FileTypes::Comments; }
    std::wstring toXML() const override;
    void ClearPart() override;

    WordPart::List<CComment> m_arrComments;
    std::vector<std::wstring> m_arrUnknown;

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
    std::wstring toXML() const override;
    void ClearPart() override;

    WordPart::List<CCommentExt> m_arrComments;
    std::vector<std::wstring> m_arrUnknown;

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
    std::wstring toXML() const override;
    void ClearPart() override;

    WordPart::List<CPerson> m_arrPeoples;
    std::vector<std::wstring> m_arrUnknown;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace Word
} // namespace OOX
