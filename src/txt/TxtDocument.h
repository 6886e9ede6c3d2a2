#pragma once
// The plain-text document of one conversion: its lines in file order and the
// encoding code of the options. The paragraphs built from the lines and the
// package model read for the other direction join it with the DOCX side.
#include "txt/CodePageTable.h"
#include "txt/TxtByteFile.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace TxtXml {

class CTxtDocument
{
public:
    explicit CTxtDocument(int encodingCode = kEncodingDefault) : m_encoding(encodingCode) {}

    // Replaces the lines with those of the file (see CTxtByteFile); on
    // failure there are no lines.
    Status ReadText(const std::wstring& path);
    // Writes the lines to the file in the document's encoding.
    Status WriteText(const std::wstring& path) const;

    int GetEncoding() const { return m_encoding; }
    std::size_t GetLineCount() const { return m_lineCount; }
    const std::vector<std::wstring>& GetLines() const { return m_lines; }
    std::vector<std::wstring>& GetLines() { return m_lines; }
    void AddLine(std::wstring line) { m_lines.push_back(std::move(line)); }

private:
    std::vector<std::wstring> m_lines;
    std::size_t m_lineCount = 0;
    int m_encoding = kEncodingDefault;
};

} // namespace TxtXml
