// Stand-in until the editor binary document converter is part of the build.
#include "converter/Steps.h"
#include "converter/fronts/DocxSerializer.h"

#include "common/Directory.h"

bool CDocxSerializer::ConvertDocxToBinary(const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CDocxSerializer::ConvertDocxToBinary");
    return false;
}

// The skeleton is only folders; making them needs no converter, and keeps a
// failing run down to the one message of the conversion that is missing.
bool CDocxSerializer::CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themesFolder,
                                        std::wstring& mediaFolder, std::wstring& embeddingsFolder)
{
    const std::wstring word = docxFolder + L"/word";
    themesFolder = word + L"/theme";
    mediaFolder = word + L"/media";
    embeddingsFolder = word + L"/embeddings";
    return NSCommon::CreateDirectories(themesFolder) && NSCommon::CreateDirectories(mediaFolder) &&
           NSCommon::CreateDirectories(embeddingsFolder);
}

bool CDocxSerializer::ConvertBinaryToDocx(const std::wstring&, const std::wstring&, const std::wstring&,
                                          const std::wstring&, const std::wstring&, const std::wstring&)
{
    NSConverter::ReportNotAvailable("CDocxSerializer::ConvertBinaryToDocx");
    return false;
}
