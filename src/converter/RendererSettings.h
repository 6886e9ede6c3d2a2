#pragma once
// The settings text of one editor-script renderer job, and the application
// of collaborative changes to an editor binary through the renderer.
#include "converter/Steps.h"

#include <string>
#include <vector>

namespace NSConverter {

// Renderer file types.
namespace RendererFile {
constexpr int Document = 0;
constexpr int Spreadsheet = 1;
constexpr int Presentation = 2;
constexpr int DrawingCommands = 3;
constexpr int Html = 4;
} // namespace RendererFile

// The most renderer jobs that one application of changes runs: the renderer
// may keep naming new failing changes, and each retry replays them all.
constexpr int kMaxChangeAttempts = 16;

// The settings text. Paths are escaped for XML; extraText (a mail-merge
// element) is written as it is.
std::wstring BuildRendererSettingsXml(int sourceType, int targetType, const std::wstring& sourceFolder,
                                      const std::wstring& targetPath, const std::wstring& imagesFolder,
                                      const std::wstring& themesFolder, int32_t topItem,
                                      const std::wstring& extraText, const CConversionParams& P);

// Change files in the order the renderer replays them: shorter paths first,
// paths of one length by their characters (so "9" before "10").
void SortChangeFiles(std::vector<std::wstring>& files);

// The number in double quotes after "index" in a renderer error text; 0 when
// there is none.
int32_t ReadFailedChangeIndex(const std::wstring& errorText);
// The renderer's error text as one line on standard error.
void PrintRendererError(const std::wstring& errorText);

// Applies the changes of the "changes" folder beside the binary B. changedBinary
// becomes the binary to read: B itself when nothing was applied, else a file in
// T that the caller deletes. 0, or 86 when changes could be applied only in
// part or not at all. With a destination D (and side files allowed), the
// changes and the pictures they use are zipped into "changes.zip" beside D.
ConversionResult ApplyChangesToBin(const Path& B, const Path& D, int type, const Path& T, const Path& H,
                                   Path& changedBinary, const CConversionParams& P);

} // namespace NSConverter
