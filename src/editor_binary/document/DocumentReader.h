#pragma once
// The document binary to an unpacked DOCX: the main table is read, then the
// sections in the order their content depends on (other, settings, styles,
// comments, numbering and headers in table order, document last), each into
// the texts of the package writer, which writes the package at the end. The
// settings are written last: the body's section carries one of them.
//
// A section whose records this reader cannot read yet must be empty: a
// record in it is refused as unsupported rather than dropped, so a
// conversion never succeeds with content missing.
#include "common/Status.h"
#include "editor_binary/document/DocumentFraming.h"

#include <string>

namespace OOX {
namespace Word {
class CDocxPackageWriter;
}
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// A record of a known section that no reader handles yet.
constexpr int kReadUnsupported = 87;

class CBinaryFileReader
{
public:
    CBinaryFileReader(CBinaryStreamReader& stream, OOX::Word::CDocxPackageWriter& package)
        : m_oReader(stream), m_oPackage(package)
    {
    }

    // 0 when every section was read; otherwise the first failure's code
    // (kReadCut, kReadBadLengthKind, kReadTooDeep, kReadUnsupported).
    int ReadMainTable();
    int32_t FailureOffset() const { return m_oReader.FailureOffset(); }

private:
    // Seeks to a section's offset and reads it with the callback.
    template <class Callback> int ReadSectionAt(int32_t offset, Callback&& callback);
    int ReadOther(uint8_t type, int32_t length);

    CRecordReader m_oReader;
    OOX::Word::CDocxPackageWriter& m_oPackage;
};

// The folders of the package skeleton under docxFolder (relationships, word,
// its relationships, media, embeddings, theme and the theme's relationships)
// and the paths of the theme part, the media and the embeddings folders.
// False when any folder could not be made; all are still attempted.
bool CreateDocxFolders(const std::wstring& docxFolder, std::wstring& themePath, std::wstring& mediaFolder,
                       std::wstring& embeddingsFolder);

// The decoded bytes of a binary into the package writer's texts (nothing is
// written to disk).
NSCommon::Status ReadDocumentBinary(const uint8_t* data, int32_t size,
                                    OOX::Word::CDocxPackageWriter& package);

// The whole direction: the file form of a binary (head and base64) at
// binaryPath into the package folder docxFolder.
NSCommon::Status ConvertBinaryToDocx(const std::wstring& binaryPath, const std::wstring& docxFolder,
                                     const std::wstring& fontFolder);

} // namespace Document
} // namespace NSEditorBinary
