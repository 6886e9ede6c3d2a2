// The enumeration tables are header-only; this unit makes sure the header
// stands on its own.
#include "ooxml/word/ParagraphEnums.h"
#include "ooxml/word/RunValueElements.h"
