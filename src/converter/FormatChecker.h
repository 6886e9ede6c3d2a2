#pragma once
// Detection of a file's format by its content: compound files by their
// streams, zip packages by their parts, other files by their first bytes,
// and the file extension as the last resort.
#include <cstdint>
#include <string>
#include <string_view>

namespace NSConverter {

class CFileFormatChecker
{
public:
    int32_t m_nFileType = 0;

    // True when a format was settled (m_nFileType holds it); false when the
    // file cannot be read.
    bool CheckFile(const std::wstring& path);

    // True when the last CheckFile found nothing in the content and only the
    // extension rule gave the format.
    bool DetectedByExtensionOnly() const { return m_bByExtension; }

    // Why no reader takes the file, when its content settles that it is no
    // plain text and no format that a step reads (a compound file of no known
    // kind, an early binary document, a ".doc" whose content is not one);
    // null otherwise. m_nFileType is 0 then.
    const char* UnreadableReason() const { return m_unreadable; }

private:
    bool Unreadable(const char* reason);

    bool m_bByExtension = false;
    const char* m_unreadable = nullptr;
};

// The single tests of the detection, on bytes already read. Each returns the
// format identifier, or 0 when the test does not settle anything.
namespace NSFormatDetect {

// The main content type in "[Content_Types].xml" of an Office Open XML package.
int32_t FromContentTypes(std::string_view contentTypes);
// The "mimetype" entry of an OpenDocument or EPUB package.
int32_t FromOdfMimetype(std::string_view mimetype);
// "META-INF/manifest.xml" when there is no "mimetype": the first of the three
// OpenDocument media types that occurs wins.
int32_t FromOdfManifest(std::string_view manifest);
// The first bytes of "Editor.bin" inside a container.
int32_t FromEditorContainerHead(std::string_view head);
// "_rels/.rels" holds the relationship of an XPS fixed representation.
bool IsXpsRootRelationships(std::string_view rels);
// RTF, editor binaries, PDF, DjVu, HTML and FictionBook by their first bytes.
int32_t FromLeadingBytes(std::string_view bytes);
// The extension rule: everything that is not otherwise known is plain text.
int32_t FromExtension(const std::wstring& path);
// True when the extension names a binary or package format (".doc", ".xlsx",
// ".pdf" ...): such a file whose content was not recognised is never read as text.
bool HasBinaryFormatExtension(const std::wstring& path);
// The header of a compound file.
bool IsCompoundFileHead(std::string_view bytes);
// The header of an early binary word-processing document (DB A5), which no reader takes.
bool IsEarlyWordProcessingHead(std::string_view bytes);

} // namespace NSFormatDetect

} // namespace NSConverter
