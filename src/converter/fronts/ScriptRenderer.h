#pragma once
// The editor-script renderer of the product family (a closed library): runs
// editor scripts over an editor binary to apply collaborative changes, draw
// the drawing-command file of the PDF writer and run mail merges.
#include <string>
#include <vector>

namespace NSDocqRenderer {

// The renderer's process-wide state.
class CScrivane
{
public:
    // Releases what the renderer holds for the process; harmless when it did nothing.
    static void Dispose();
};

class CDocqrenderer
{
public:
    // allFontsPath: the installed-fonts list, or empty text.
    explicit CDocqrenderer(const std::wstring& allFontsPath) : m_sAllFontsPath(allFontsPath) {}
    virtual ~CDocqrenderer() = default;
    CDocqrenderer(const CDocqrenderer&) = delete;
    CDocqrenderer& operator=(const CDocqrenderer&) = delete;

    // Runs one job. A failed job leaves an error text that contains "error";
    // callers judge the job by that text, not by the answer.
    virtual bool Execute(const std::wstring& settings, std::wstring& errorText);
    // After a job: file names of the pictures that the applied changes use.
    virtual std::vector<std::wstring> GetImagesInChanges();

protected:
    std::wstring m_sAllFontsPath;
};

} // namespace NSDocqRenderer
