// The editor-script renderer is not part of this build; it holds nothing.
#include "converter/fronts/ScriptRenderer.h"

namespace NSDocqRenderer {
void CScrivane::Dispose() {}
} // namespace NSDocqRenderer
