#pragma once
// The DOCX front of the editor binary converters. Virtual so that a build or a
// test can put another implementation behind the front factory.
#include <string>

class CDocxSerializer
{
public:
    CDocxSerializer() = default;
    virtual ~CDocxSerializer() = default;
    CDocxSerializer(const CDocxSerializer&) = delete;
    CDocxSerializer& operator=(const CDocxSerializer&) = delete;

    virtual void SetFontDir(const std::wstring& fontDir) { m_sFontDir = fontDir; }
    // Unpacked DOCX folder to the document editor binary (media beside it).
    virtual bool ConvertDocxToBinary(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                     const std::wstring& options);
    // Makes the package skeleton and gives the themes, media and embeddings folders.
    virtual bool CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themesFolder,
                                   std::wstring& mediaFolder, std::wstring& embeddingsFolder);
    // The document editor binary to an unpacked DOCX folder.
    virtual bool ConvertBinaryToDocx(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                     const std::wstring& options, const std::wstring& themesFolder,
                                     const std::wstring& mediaFolder, const std::wstring& embeddingsFolder);

protected:
    std::wstring m_sFontDir;
};
