#pragma once
// The DOCX front of the editor binary converters.
#include <string>

class CDocxSerializer
{
public:
    void SetFontDir(const std::wstring& fontDir) { m_sFontDir = fontDir; }
    // Unpacked DOCX folder to the document editor binary (media beside it).
    bool ConvertDocxToBinary(const std::wstring& binaryPath, const std::wstring& docxFolder,
                             const std::wstring& options);
    // Makes the package skeleton and gives the themes, media and embeddings folders.
    bool CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themesFolder,
                           std::wstring& mediaFolder, std::wstring& embeddingsFolder);
    // The document editor binary to an unpacked DOCX folder.
    bool ConvertBinaryToDocx(const std::wstring& binaryPath, const std::wstring& docxFolder,
                             const std::wstring& options, const std::wstring& themesFolder,
                             const std::wstring& mediaFolder, const std::wstring& embeddingsFolder);

private:
    std::wstring m_sFontDir;
};
