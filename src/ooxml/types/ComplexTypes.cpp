#include "ooxml/types/ComplexTypes.h"

namespace ComplexTypes {

void ComplexType::FromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadAttributes(reader);
    if (reader.IsOpen() && !reader.IsEmptyElement())
        reader.SkipToElementEnd();
}

} // namespace ComplexTypes
