#include "ooxml/package/PackageFile.h"

#include "common/File.h"
#include "ooxml/package/PartName.h"

namespace OOX {

bool Media::read(const CFilePath& path)
{
    m_filename = path;
    return true;
}

bool Media::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (m_filename.GetPath().empty() ||
        !NSCommon::CopyBinaryFile(FilePathText(m_filename), FilePathText(path)))
        return false;
    content.AddDefault(CFilePath(directory.GetPath() + L"\\" + PartNameFile(path.GetPath())));
    return true;
}

CFilePath Media::DefaultFileName() const
{
    return CFilePath(PartNameFile(m_filename.GetPath()));
}

} // namespace OOX
