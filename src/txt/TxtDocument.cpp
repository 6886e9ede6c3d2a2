#include "txt/TxtDocument.h"

namespace TxtXml {

TxtResult CTxtDocument::ReadText(const std::wstring& path)
{
    CTxtByteFile file(path);
    const TxtResult result = file.ReadLines(m_encoding, m_lines);
    m_lineCount = file.GetLineCount();
    return result;
}

TxtResult CTxtDocument::WriteText(const std::wstring& path) const
{
    CTxtByteFile file(path);
    return file.WriteLines(m_lines, m_encoding);
}

} // namespace TxtXml
