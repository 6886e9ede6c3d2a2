#pragma once
// The editor-script renderer's process-wide state.
namespace NSDocqRenderer {
class CScrivane
{
public:
    // Releases what the renderer holds for the process; harmless when it did nothing.
    static void Dispose();
};
} // namespace NSDocqRenderer
