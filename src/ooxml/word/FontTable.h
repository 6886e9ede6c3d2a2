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
#include "ooxml/types/ElementType.h"
#include "ooxml/types/Numbers.h"
#include "ooxml/word/PartFile.h"
#include "ooxml/word/SettingsElements.h"

#include <string>
#include <vector>

namespace OOX {

class CFont : public WritingElement
{
public:
    CFont() = default;
    explicit CFont(XmlUtils::CXmlLiteReader& reader) { CFont::fromXML(reader); }
    explicit CFont(const XmlUtils::CXmlNode& node) { CFont::fromXML(node); }
    CFont(const CFont&) = default;
    CFont& operator=(const CFont&) = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    std::wstring toXML() const override;
    EElementType getType() const override { return et_Font; }

    // The name back to "Arial", everything else emptied.
    void Reset();

    std::wstring m_sName = L"Arial"; // w:name is required: a font read without one is "Arial"
    NSCommon::nullable_string m_oAltName;
    NSCommon::nullable_string m_oPanose;       // 20 hexadecimal digits as read
    NSCommon::nullable_string m_oCharset;      // w:charset w:val
    NSCommon::nullable_string m_oCharacterSet; // w:charset w:characterSet
    NSCommon::nullable_string m_oFamily;       // auto, decorative, modern, roman, script, swiss
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oNotTrueType;
    NSCommon::nullable_string m_oPitch; // default, fixed, variable
    NSCommon::nullable<SimpleTypes::CLongHexNumber> m_oUsb0, m_oUsb1, m_oUsb2, m_oUsb3, m_oCsb0, m_oCsb1;
    // w:embedRegular, w:embedBold, w:embedItalic, w:embedBoldItalic and
    // unknown children, in document order.
    std::vector<CKeptElement> m_arrEmbedded;
};

class CFontTable : public CWordPartFile
{
public:
    CFontTable() = default;
    explicit CFontTable(const CFilePath& path) { CFontTable::read(path); }

    FileType type() const override { return FileTypes::FontTable; }
    std::wstring toXML() const override;
    void ClearPart() override { m_arrFonts.clear(); }

    // The font of that name, or null.
    const CFont* Find(const std::wstring& name) const;

    std::vector<CFont> m_arrFonts;

protected:
    bool IsRootElement(const XmlUtils::CXmlLiteReader& reader) const override;
    void ReadRoot(XmlUtils::CXmlLiteReader& reader) override;
};

} // namespace OOX
