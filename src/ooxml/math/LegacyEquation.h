#pragma once
// The equation of a legacy binary document: the converter of such documents
// meets an equation as the XML text of a small word-processing document and
// needs the Office math it holds.
#include <string>

namespace OOX {
namespace Logic {

// Reads the document from the bytes in memory (no file is made) and gives
// the XML text of its first math zone: the first m:oMath of a body
// paragraph, or the first one inside the first m:oMathPara that holds one.
// False, with mathXml empty, when the text cannot be read or no paragraph
// holds math.
bool ExtractMathXml(const std::string& documentXml, std::wstring& mathXml);

} // namespace Logic
} // namespace OOX
