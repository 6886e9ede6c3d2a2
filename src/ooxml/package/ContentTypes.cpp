#include "ooxml/package/ContentTypes.h"

#include "common/ArchiveReader.h"
#include "common/Directory.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/package/PartName.h"
#include "ooxml/package/Rels.h"

#include <algorithm>

namespace OOX {

namespace {

const wchar_t kTypesNamespace[] = L"http://schemas.openxmlformats.org/package/2006/content-types";
const wchar_t kOctetStream[] = L"application/octet-stream";

struct ExtensionRow
{
    const wchar_t* extension;
    const wchar_t* contentType;
};

const ExtensionRow kExtensions[] = {
    {L"bmp", L"image/bmp"},
    {L"gif", L"image/gif"},
    {L"png", L"image/png"},
    {L"tif", L"image/tiff"},
    {L"tiff", L"image/tiff"},
    {L"jpeg", L"image/jpeg"},
    {L"jpg", L"image/jpeg"},
    {L"jpe", L"image/jpeg"},
    {L"jfif", L"image/jpeg"},
    {L"rels", L"application/vnd.openxmlformats-package.relationships+xml"},
    {L"bin", L"application/vnd.openxmlformats-officedocument.oleObject"},
    {L"xml", L"application/xml"},
    {L"emf", L"image/x-emf"},
    {L"emz", L"image/x-emz"},
    {L"wmf", L"image/x-wmf"},
    {L"svm", L"image/svm"},
    {L"wav", L"audio/wav"},
    {L"xls", L"application/vnd.ms-excel"},
    {L"xlsm", L"application/vnd.ms-excel.sheet.macroEnabled.12"},
    {L"xlsb", L"application/vnd.ms-excel.sheet.binary.macroEnabled.12"},
    {L"xlsx", L"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {L"ppt", L"application/vnd.ms-powerpoint"},
    {L"pptm", L"application/vnd.ms-powerpoint.presentation.macroEnabled.12"},
    {L"pptx", L"application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {L"sldm", L"application/vnd.ms-powerpoint.slide.macroEnabled.12"},
    {L"sldx", L"application/vnd.openxmlformats-officedocument.presentationml.slide"},
    {L"doc", L"application/msword"},
    {L"docm", L"application/vnd.ms-word.document.macroEnabled.12"},
    {L"docx", L"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {L"vml", L"application/vnd.openxmlformats-officedocument.vmlDrawing"},
};

// Extension of the file name only: a "." in a folder name does not count.
std::wstring ExtensionOf(const std::wstring& path)
{
    const std::wstring name = PartNameFile(path);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

} // namespace

namespace ContentTypes {

std::wstring ContentTypeOfExtension(const std::wstring& extension)
{
    const std::wstring lower = AsciiLower(extension);
    for (const ExtensionRow& row : kExtensions)
        if (lower == row.extension)
            return row.contentType;
    return std::wstring();
}

void CDefault::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<Default "; // with the blanks the package writers have always written
    out.WriteAttribute(L"Extension", m_sExtension);
    out.WriteAttribute(L"ContentType", m_sContentType);
    out += L" />";
}

void COverride::WriteXml(XmlUtils::CXmlSink& out) const
{
    std::wstring part = m_oPart.GetPath();
    std::replace(part.begin(), part.end(), L'\\', L'/');
    out += L"<Override ";
    out.WriteAttribute(L"PartName", L"/" + part);
    out.WriteAttribute(L"ContentType", m_sType);
    out += L" />";
}

} // namespace ContentTypes

std::wstring CPackageWriteState::ClaimUniqueName(const std::wstring& partName)
{
    if (usedNames.insert(PartNameKey(partName)).second)
        return partName;
    const std::wstring folder = PartNameFolder(partName);
    const std::wstring file = PartNameFile(partName);
    const std::size_t dot = file.rfind(L'.');
    const std::wstring stem = dot == std::wstring::npos || dot == 0 ? file : file.substr(0, dot);
    const std::wstring extension = dot == std::wstring::npos || dot == 0 ? std::wstring() : file.substr(dot);
    for (unsigned long number = 2;; ++number) {
        const std::wstring candidate = JoinPartName(folder, stem + std::to_wstring(number) + extension);
        if (usedNames.insert(PartNameKey(candidate)).second)
            return candidate;
    }
}

CContentTypes::CContentTypes() : m_writeState(std::make_unique<CPackageWriteState>())
{
    for (const wchar_t* extension :
         {L"bin", L"rels", L"bmp", L"jpg", L"jpeg", L"jpe", L"png", L"gif", L"emf", L"wmf", L"xlsx"})
        m_arrDefault.emplace_back(extension, ContentTypes::ContentTypeOfExtension(extension));
}

CContentTypes::~CContentTypes() = default;

std::wstring CContentTypes::ContentTypeForNewDefault(const std::wstring& extension) const
{
    std::wstring type = ContentTypes::ContentTypeOfExtension(extension);
    if (type.empty()) {
        const auto known = m_knownDefaults.find(AsciiLower(extension));
        if (known != m_knownDefaults.end())
            type = known->second;
    }
    // Every part needs a content type; an unknown extension gets the generic one.
    return type.empty() ? std::wstring(kOctetStream) : type;
}

const std::size_t CContentTypes::kMaxEntries = NSCommon::CArchiveLimits().maxEntries;

void CContentTypes::SyncIndexes() const
{
    if (m_indexedDefaults != m_arrDefault.size()) {
        m_defaultIndex.clear();
        for (std::size_t i = 0; i < m_arrDefault.size(); ++i)
            m_defaultIndex.emplace(AsciiLower(m_arrDefault[i].m_sExtension), i); // the first one counts
        m_indexedDefaults = m_arrDefault.size();
    }
    if (m_indexedOverrides != m_mapOverrides.size()) {
        m_overrideIndex.clear();
        for (const auto& entry : m_mapOverrides)
            m_overrideIndex[PartNameKey(entry.first)] = entry.first;
        m_indexedOverrides = m_mapOverrides.size();
    }
}

const ContentTypes::CDefault* CContentTypes::FindDefault(const std::wstring& extension) const
{
    SyncIndexes();
    const auto found = m_defaultIndex.find(AsciiLower(extension));
    return found == m_defaultIndex.end() ? nullptr : &m_arrDefault[found->second];
}

void CContentTypes::AddDefault(const CFilePath& path)
{
    const std::wstring extension = ExtensionOf(path.GetPath());
    if (extension.empty() || FindDefault(extension))
        return;
    m_arrDefault.emplace_back(extension, ContentTypeForNewDefault(extension));
    m_defaultIndex.emplace(AsciiLower(extension), m_arrDefault.size() - 1);
    m_indexedDefaults = m_arrDefault.size();
}

void CContentTypes::AddOverride(const std::wstring& contentType, const CFilePath& path)
{
    const CFilePath part(path.GetPath());
    const std::wstring key = PartNameKey(part.GetPath());
    SyncIndexes();
    const auto same = m_overrideIndex.find(key);
    if (same != m_overrideIndex.end())
        m_mapOverrides.erase(same->second);
    m_mapOverrides[part.GetPath()] = ContentTypes::COverride(contentType, part);
    m_overrideIndex[key] = part.GetPath();
    m_indexedOverrides = m_mapOverrides.size();
}

void CContentTypes::Registration(const std::wstring& contentType, const CFilePath& directory,
                                 const CFilePath& fileName)
{
    const CFilePath path(directory.GetPath() + L"\\" + fileName.GetPath());
    if (!contentType.empty())
        AddOverride(contentType, path);
    AddDefault(path);
}

void CContentTypes::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Types";
    out.WriteAttribute(L"xmlns", kTypesNamespace);
    out += L">";
    for (const auto& entry : m_arrDefault)
        entry.WriteXml(out);
    for (const auto& entry : m_mapOverrides)
        entry.second.WriteXml(out);
    out += L"</Types>";
}

std::wstring CContentTypes::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CContentTypes::Write(const CFilePath& folder) const
{
    return WriteXmlFile(PartFilePath(FilePathText(folder), L"[Content_Types].xml"), *this);
}

bool CContentTypes::Read(const CFilePath& folder)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(PartFilePath(FilePathText(folder), L"[Content_Types].xml")) ||
        !reader.ReadNextElement())
        return false;
    if (reader.GetNodeLocalName() != L"Types")
        return false;
    m_arrDefault.clear();
    m_mapOverrides.clear();
    m_indexedDefaults = m_indexedOverrides = static_cast<std::size_t>(-1); // stale now
    std::size_t entries = 0;
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            if (++entries > kMaxEntries)
                return false;
            const std::wstring name = reader.GetNodeLocalName();
            const std::wstring uri = reader.GetNamespaceURI();
            if (!(uri.empty() || uri == kTypesNamespace))
                continue;
            std::wstring extension, partName, contentType;
            if (reader.MoveToFirstAttribute()) {
                do {
                    const std::wstring attribute = reader.GetNodeName();
                    if (attribute == L"Extension")
                        extension = reader.GetNodeValue();
                    else if (attribute == L"PartName")
                        partName = reader.GetNodeValue();
                    else if (attribute == L"ContentType")
                        contentType = reader.GetNodeValue();
                } while (reader.MoveToNextAttribute());
                reader.MoveToElement();
            }
            // An entry read with an empty content type would make the written
            // package invalid: a Default falls back to the table, an Override
            // is dropped so the Default of its extension applies.
            if (name == L"Default" && !extension.empty()) {
                m_arrDefault.emplace_back(extension, contentType.empty() ? ContentTypeForNewDefault(extension)
                                                                         : contentType);
            } else if (name == L"Override" && !partName.empty() && !contentType.empty()) {
                std::wstring resolved;
                if (ResolvePartName(L"", partName, resolved))
                    AddOverride(contentType, CFilePath(resolved));
            }
        }
    }
    return !reader.HasError();
}

std::wstring CContentTypes::FindContentType(const std::wstring& partName) const
{
    const std::wstring path = CFilePath(partName).GetPath();
    const auto exact = m_mapOverrides.find(path);
    if (exact != m_mapOverrides.end())
        return exact->second.m_sType;
    SyncIndexes();
    const auto same = m_overrideIndex.find(PartNameKey(path));
    if (same != m_overrideIndex.end()) {
        const auto entry = m_mapOverrides.find(same->second);
        if (entry != m_mapOverrides.end())
            return entry->second.m_sType;
    }
    const std::wstring extension = ExtensionOf(partName);
    const ContentTypes::CDefault* found = extension.empty() ? nullptr : FindDefault(extension);
    return found ? found->m_sContentType : std::wstring();
}

void CContentTypes::AddKnownDefaults(const CContentTypes& source)
{
    for (const auto& entry : source.m_arrDefault)
        if (!entry.m_sContentType.empty())
            m_knownDefaults.emplace(AsciiLower(entry.m_sExtension), entry.m_sContentType);
}

} // namespace OOX
