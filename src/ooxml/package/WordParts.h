#pragma once
// The word-processing and shared parts that the part factory creates. Until
// the WordprocessingML model lands, each of these parts keeps its bytes (and
// its own relationships) and writes them back unchanged; the model will
// replace these classes and register its own factory (RegisterPartFactory).
// Parts the model already has (settings, font table, web settings,
// bibliography, theme override, diagram drawing: OOX::CSettings and the like
// in the word library) keep a byte-keeping class here under a CKept name: the
// package loader falls back to it when the model's factory is not registered
// or cannot read the file.
#include "ooxml/package/FileContainer.h"

namespace OOX {

template <const FileType& Type> class CKeptPart : public COpaqueFile
{
public:
    CKeptPart() : COpaqueFile(Type) {}
    explicit CKeptPart(const CFilePath& path) : COpaqueFile(Type) { COpaqueFile::read(path); }
    // Reads the part and, in a load context of its own, its relationships.
    CKeptPart(const CFilePath& root, const CFilePath& path) : COpaqueFile(Type)
    {
        COpaqueFile::read(path);
        IFileContainer::Read(root, path);
    }
};

// Until the WordprocessingML model lands, this part keeps its bytes.
class CDocument : public CKeptPart<FileTypes::Document>
{
public:
    using CKeptPart::CKeptPart;
};
class CTheme : public CKeptPart<FileTypes::Theme>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptThemeOverride : public CKeptPart<FileTypes::ThemeOverride>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptSettings : public CKeptPart<FileTypes::Settings>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptFontTable : public CKeptPart<FileTypes::FontTable>
{
public:
    using CKeptPart::CKeptPart;
};
class CStyles : public CKeptPart<FileTypes::Styles>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptBibliography : public CKeptPart<FileTypes::Bibliography>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptWebSettings : public CKeptPart<FileTypes::WebSettings>
{
public:
    using CKeptPart::CKeptPart;
};
class CComments : public CKeptPart<FileTypes::Comments>
{
public:
    using CKeptPart::CKeptPart;
};
class CCommentsExt : public CKeptPart<FileTypes::CommentsExt>
{
public:
    using CKeptPart::CKeptPart;
};
class CPeople : public CKeptPart<FileTypes::People>
{
public:
    using CKeptPart::CKeptPart;
};
class CFootnotes : public CKeptPart<FileTypes::Footnotes>
{
public:
    using CKeptPart::CKeptPart;
};
class CEndnotes : public CKeptPart<FileTypes::Endnotes>
{
public:
    using CKeptPart::CKeptPart;
};
class CNumbering : public CKeptPart<FileTypes::Numbering>
{
public:
    using CKeptPart::CKeptPart;
};
class CKeptDiagramDrawing : public CKeptPart<FileTypes::DiagramDrawing>
{
public:
    using CKeptPart::CKeptPart;
};

// Diagram data: kept with its relationships (pictures of the diagram) and the
// content type it had.
class CKeptDiagramData : public CKeptPart<FileTypes::DiagramData>
{
public:
    using CKeptPart::CKeptPart;
};

// Headers and footers share one class; the type says which one it is.
class CHdrFtr : public COpaqueFile
{
public:
    explicit CHdrFtr(const FileType& type = FileTypes::Header) : COpaqueFile(type) {}
    CHdrFtr(const FileType& type, const CFilePath& path) : COpaqueFile(type) { COpaqueFile::read(path); }
};

} // namespace OOX
