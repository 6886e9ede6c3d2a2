#pragma once
// The part classes of this library as the package loader's factory: once
// registered, loading a word-processing package gives the modelled parts
// (settings, font table, web settings, bibliography, theme overrides,
// diagram drawings) instead of parts that only keep their bytes. A file the
// model cannot read (not XML, another root) is still kept as its bytes, so
// writing the package back loses nothing.
#include "ooxml/package/Docx.h"

namespace OOX {

class CSettings;
class CFontTable;

// Registers the factory with the package loader; calling it again does
// nothing. Call it before loading a package.
void RegisterWordParts();

// The parts of a loaded package as their model classes; null when the
// package has none or kept it as bytes.
CSettings* GetSettings(const CDocx& docx);
CFontTable* GetFontTable(const CDocx& docx);

} // namespace OOX
