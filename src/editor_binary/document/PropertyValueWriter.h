#pragma once
// The property-list framing (type byte, length kind, value) and the value
// encodings that paragraph, run, table, section and style properties share:
// colours, theme colours, shading and border sides. Model measures are
// points; the binary holds lengths in millimetres as fixed-point values.
#include "common/Nullable.h"
#include "editor_binary/document/DocumentFraming.h"
#include "ooxml/types/ComplexTypes.h"

#include <cstdint>
#include <string_view>

namespace NSEditorBinary {
namespace Document {

// Points to millimetres.
double PointsToMm(double points);

class CPropertyWriter : public CBinaryItemWriter
{
public:
    using CBinaryItemWriter::CBinaryItemWriter;

    void WriteBoolProperty(uint8_t type, bool value);
    void WriteByteProperty(uint8_t type, uint8_t value);
    void WriteLongProperty(uint8_t type, int32_t value);
    // A length in millimetres, fixed point.
    void WriteMmProperty(uint8_t type, double mm);
    void WriteStringProperty(uint8_t type, std::wstring_view text);
    void WriteEmptyProperty(uint8_t type);
    // A nested list or block: type, kind 6 and a reserved length; returns
    // where WriteItemEnd patches it.
    int32_t WriteVariableStart(uint8_t type);

    // Only an RGB colour is written (kind 3); automatic writes nothing.
    void WriteColor(uint8_t type, const NSCommon::nullable<SimpleTypes::CHexColor<>>& color);
    // A theme-colour list when the colour is automatic or any theme member
    // is present.
    void WriteThemeColor(uint8_t type, const NSCommon::nullable<SimpleTypes::CThemeColor>& theme,
                         const NSCommon::nullable<SimpleTypes::CUcharHexNumber>& tint,
                         const NSCommon::nullable<SimpleTypes::CUcharHexNumber>& shade,
                         const NSCommon::nullable<SimpleTypes::CHexColor<>>& color);
    // The shading list as the value of property type.
    void WriteShading(uint8_t type, const ComplexTypes::Word::CShading& shading);
    // The shading's members alone, for lists that hold it as an item.
    void WriteShadingMembers(const ComplexTypes::Word::CShading& shading);
    // One border side as an item of type (empty without a style).
    void WriteBorder(uint8_t type, const ComplexTypes::Word::CBorder& border);
    void WriteOptionalBorder(uint8_t type, const NSCommon::nullable<ComplexTypes::Word::CBorder>& border)
    {
        if (border.IsInit())
            WriteBorder(type, *border);
    }
};

} // namespace Document
} // namespace NSEditorBinary
