// The editor-script renderer is not part of this build. It answers every job
// with an error text, which the steps print after "DocqRenderer:".
#include "converter/fronts/ScriptRenderer.h"

namespace NSDocqRenderer {

void CScrivane::Dispose() {}

bool CDocqrenderer::Execute(const std::wstring&, std::wstring& errorText)
{
    errorText = L"error: the editor-script renderer is not available in this build";
    return false;
}

std::vector<std::wstring> CDocqrenderer::GetImagesInChanges()
{
    return {};
}

} // namespace NSDocqRenderer
