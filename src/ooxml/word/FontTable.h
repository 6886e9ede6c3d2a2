#pragma once
// The font table part (fontTable.xml): one OOX::CFont per w:font, with its
// name, alternative name, PANOSE classification, character set, family,
// pitch and signatures. Embedded font files (w:embedRegular and the like,
// which name a relationship of the part) are kept as XML, and the part keeps
// its relationships, so the embedded fonts are written back with it.
//
// Character set, family and pitch are held as the text read: the character
// set is a two-digit hexadecimal byte whose table of names is open-ended, and
// writing back what was read invents nothing.
#include "ooxml/package/FileType.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/ElementType.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/word/PartFile.h"

#include <string>
#include <vector>

namespace ComplexTypes {
namespace Word {

// w:charset: w:val, a two-digit hexadecimal byte, and w:characterSet, a
// character-set name, both as read.
class CFontCharset : public CAttributeSet<CFontCharset>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFontCharset)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"val", m_sVal);
        f(OOX::ENamespace::W, L"characterSet", m_sCharacterSet);
    }

    NSCommon::nullable_string m_sVal;
    NSCommon::nullable_string m_sCharacterSet;
};

// w:sig: the Unicode and code-page signatures. Every attribute is required.
class CFontSig : public CAttributeSet<CFontSig>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CFontSig)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"usb0", m_oUsb0);
        f(OOX::ENamespace::W, L"usb1", m_oUsb1);
        f(OOX::ENamespace::W, L"usb2", m_oUsb2);
        f(OOX::ENamespace::W, L"usb3", m_oUsb3);
        f(OOX::ENamespace::W, L"csb0", m_oCsb0);
        f(OOX::ENamespace::W, L"csb1", m_oCsb1);
    }
    bool IsComplete() const
    {
        return m_oUsb0.IsInit() && m_oUsb1.IsInit() && m_oUsb2.IsInit() && m_oUsb3.IsInit() &&
               m_oCsb0.IsInit() && m_oCsb1.IsInit();
    }

    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oUsb0, m_oUsb1, m_oUsb2, m_oUsb3, m_oCsb0, m_oCsb1;
};

} // namespace Word
} // namespace ComplexTypes

namespace OOX {

// w:name of a font: required, so always held; "Arial" when the source
// gives none.
class CFontName
{
public:
    std::wstring FromString(const std::wstring& text)
    {
        m_sValue = text;
        return m_sValue;
    }
    std::wstring ToString() const { return m_sValue; }

    std::wstring m_sValue = L"Arial";
};

// w:font. Texts (alternative name, PANOSE, family, pitch) are kept as read.
// The embedded font files (w:embedRegular and the like, which name a
// relationship of the part) are kept as XML with the children the model
// does not know, in document order.
class CFont : public CSchemaElement<CFont>
{
public:
    static constexpr ENamespace kNamespace = ENamespace::W;
    static constexpr const wchar_t* kLocalName = L"font";
    static constexpr EElementType kType = et_Font;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::W, L"name", &CFont::m_oName);
        v.Child(ENamespace::W, L"altName", &CFont::m_oAltName);
        v.Child(ENamespace::W, L"panose1", &CFont::m_oPanose);
        v.Child(ENamespace::W, L"charset", &CFont::m_oCharset);
        v.Child(ENamespace::W, L"family", &CFont::m_oFamily);
        v.Child(ENamespace::W, L"notTrueType", &CFont::m_oNotTrueType);
        v.Child(ENamespace::W, L"pitch", &CFont::m_oPitch);
        v.Child(ENamespace::W, L"sig", &CFont::m_oSig);
        v.Unknown(&CFont::m_arrEmbedded);
    }

    // Reading starts from an empty font; a signature that lacks one of its
    // required attributes is dropped, so what is written stays valid.
    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;

    // The name back to "Arial", everything else emptied.
    void Reset() { ClearSchema(*this); }

    CFontName m_oName;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oAltName;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oPanose; // 20 hexadecimal digits as read
    NSCommon::nullable<ComplexTypes::Word::CFontCharset> m_oCharset;
    NSCommon::nullable<ComplexTypes::Word::CString_>
        m_oFamily; // auto, decorative, modern, roman, script, swiss
    NSCommon::nullable<ComplexTypes::Word::COnOff2> m_oNotTrueType;
    NSCommon::nullable<ComplexTypes::Word::CString_> m_oPitch; // default, fixed, variable
    NSCommon::nullable<ComplexTypes::Word::CFontSig> m_oSig;
    std::vector<Logic::CRawElement> m_arrEmbedded;
};

class CFontTable : public CWordPartFile
{
public:
    CFontTable() = default;
    explicit CFontTable(const CFilePath& path) { CFontTable::read(path); }

    FileType type() const override { return FileTypes::FontTable; }
    void WriteXml(XmlUtils::CXmlSink& out) const override;
    void ClearPart() override { m_arrFonts.clear(); }

    // The fonts. No Unknown row: a font list holds nothing else, and any
    // other child of the root is passed over.
    template <class V> static void Schema(V& v)
    {
        v.Children(ENamespace::W, L"font", &CFontTable::m_arrFonts);
    }

    // The font of that name, or null.
    const CFont* Find(const std::wstring& name) const;

    std::vector<CFont> m_arrFonts;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
