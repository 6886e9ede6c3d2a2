#include "ooxml/types/SimpleType.h"
// Header-only templates; this unit keeps the library non-empty until the
// value classes land beside it.
