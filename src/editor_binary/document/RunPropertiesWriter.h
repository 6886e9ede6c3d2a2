#pragma once
// Run properties (w:rPr) of the model into a run-properties list: for runs,
// paragraph marks, styles, numbering levels and math runs. Fonts given by
// theme take the theme's typeface when a theme is known. Properties the
// format has no record for (emboss, outline, kerning, scale, text effects and
// the like) are not written.
#include "editor_binary/document/PropertyValueWriter.h"

#include <optional>
#include <string>

namespace OOX {
namespace Logic {
class CRunProperty;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// The Latin typefaces of a theme's major and minor fonts, as the caller
// that holds the theme finds them (empty when the theme names none).
struct CThemeFonts
{
    std::wstring major;
    std::wstring minor;
};

class CRunPropertiesWriter
{
public:
    // Without theme fonts, a font given by theme takes its plain name.
    explicit CRunPropertiesWriter(CBinaryStreamWriter& stream) : m_oWriter(stream) {}

    void SetThemeFonts(const CThemeFonts& fonts) { m_oThemeFonts = fonts; }
    const std::optional<CThemeFonts>& ThemeFonts() const { return m_oThemeFonts; }

    // The properties of one list, without the enclosing property header.
    void Write(const OOX::Logic::CRunProperty& properties);

private:
    void WriteFonts(const ComplexTypes::Word::CFonts& fonts);

    CPropertyWriter m_oWriter;
    std::optional<CThemeFonts> m_oThemeFonts;
};

} // namespace Document
} // namespace NSEditorBinary
