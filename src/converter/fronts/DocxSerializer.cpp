// The DOCX front over the document binary converters of the editor-binary
// library. Failures are noted for the driver's one line on standard error.
#include "converter/fronts/DocxSerializer.h"

#include "converter/Report.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"

namespace {

bool Noted(const NSCommon::Status& status)
{
    if (!status.ok())
        NSConverter::NoteFailure(status);
    return status.ok();
}

} // namespace

bool CDocxSerializer::ConvertDocxToBinary(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                          const std::wstring&)
{
    return Noted(NSEditorBinary::Document::ConvertDocxToBinary(binaryPath, docxFolder));
}

bool CDocxSerializer::CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themesFolder,
                                        std::wstring& mediaFolder, std::wstring& embeddingsFolder)
{
    return NSEditorBinary::Document::CreateDocxFolders(docxFolder, themesFolder, mediaFolder,
                                                       embeddingsFolder);
}

bool CDocxSerializer::ConvertBinaryToDocx(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                          const std::wstring&, const std::wstring&, const std::wstring&,
                                          const std::wstring&)
{
    return Noted(NSEditorBinary::Document::ConvertBinaryToDocx(binaryPath, docxFolder, m_sFontDir));
}
