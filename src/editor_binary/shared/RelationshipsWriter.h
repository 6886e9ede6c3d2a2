#pragma once
// The text of one relationships part (".rels") of a package rebuilt from an
// editor binary. Relationships are numbered "rId1", "rId2"... in the order
// they are written; a picture or hyperlink target the part already refers to
// keeps its first number. Elements follow one another with no separator;
// every type, target and mode is escaped once, here.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace NSEditorBinary {

class CImageManager2;

// The relationships of one picture: numbers are -1 when there is none.
struct CRelsPicture
{
    int32_t imageId = -1;
    int32_t oleId = -1;
    std::wstring oleFilePath;   // the OLE object file in the package
    std::wstring mediaFilePath; // the media file in the package
};

class CRelationshipsWriter
{
public:
    // The registry (not owned, may be null) turns picture sources into media
    // files; without one no picture is written.
    explicit CRelationshipsWriter(CImageManager2* registry = nullptr);

    void Clear();
    void StartRels();
    void EndRels();
    // The whole text as UTF-8 without a byte-order mark, written completely
    // or not at all; the text stays in the writer.
    bool WriteRelsFile(const std::wstring& path) const;

    // Fixed relationship sets of presentation parts; indices are 0-based.
    void StartLayoutRels(int32_t masterIndex);
    void StartMasterRels(int32_t themeIndex, const std::vector<int32_t>& layoutIndices);
    void StartSlideRels(int32_t notesIndex, int32_t layoutIndex);
    void StartNotesRels(int32_t slideIndex);
    void WriteMasters(int32_t count);
    void WriteThemes(int32_t count);
    void WriteSlides(int32_t count);
    void WritePresentationRels(bool hasCommentAuthors);
    void WriteComments(int32_t commentFileNumber);

    // Each returns the number of the relationship ("rId" + number).
    int32_t WriteChart(int32_t chartNumber, int32_t placement);
    int32_t WriteHyperlink(const std::wstring& target, bool internalLinksAllowed);
    int32_t WriteRelationship(std::wstring_view type, std::wstring_view target, std::wstring_view targetMode);
    // Registers the picture with the media registry and writes its image (and
    // OLE object) relationship once per image target. A picture the registry
    // could not place gets no relationship (both numbers -1); one it failed
    // to write sets HasFailed.
    CRelsPicture WriteImage(const std::wstring& source, const std::wstring& embedData,
                            const std::wstring& key);

    const std::wstring& GetText() const { return m_text; }
    int32_t GetNextNumber() const { return m_nextNumber; }
    // A media file of a picture of this part could not be written.
    bool HasFailed() const { return m_failed; }

private:
    // <Relationship Id="rIdN" Type="base + kind" Target="target"/> with the
    // next number, or with the closing " />" when spaced is set.
    int32_t AppendRelationship(std::wstring_view kind, std::wstring_view target, bool spaced = false);
    void AppendDeclaration(bool spaceBeforeEnd);

    std::wstring m_text;
    int32_t m_nextNumber = 1;
    std::map<std::wstring, CRelsPicture> m_pictures;
    std::map<std::wstring, int32_t> m_hyperlinks;
    CImageManager2* m_registry = nullptr;
    bool m_failed = false;
};

} // namespace NSEditorBinary
