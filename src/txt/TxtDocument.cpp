#include "txt/TxtDocument.h"

namespace TxtXml {

Status CTxtDocument::ReadText(const std::wstring& path)
{
    CTxtByteFile file(path);
    const Status result = file.ReadLines(m_encoding, m_lines);
    m_lineCount = file.GetLineCount();
    return result;
}

Status CTxtDocument::WriteText(const std::wstring& path) const
{
    CTxtByteFile file(path);
    return file.WriteLines(m_lines, m_encoding);
}

} // namespace TxtXml
