#pragma once
// a:hslClr is one of the colour elements of Colors.h.
#include "ooxml/drawing/Colors.h"
