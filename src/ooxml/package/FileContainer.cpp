#include "ooxml/package/FileContainer.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/PartName.h"

#include <algorithm>

namespace OOX {

namespace {

using NSCommon::smart_ptr;

bool Matches(const Rels::CRelationShip& relation, const FileType& type)
{
    return RelationTypeMatches(relation.Type(), type);
}

template <class Part, class... Args> smart_ptr<File> Make(Args&&... args)
{
    return smart_ptr<File>(std::make_shared<Part>(std::forward<Args>(args)...));
}

// The built-in rows of the factory, for internal targets that exist inside
// the package: the document properties and media, which every kind of
// package has. Parts with relationships of their own get them from the
// loader afterwards.
smart_ptr<File> CreateBuiltInPart(const Rels::CRelationShip& relation, const CFilePath& path)
{
    // Property parts that cannot be read are left out: writing them back
    // would give a package with a part that is not XML.
    if (Matches(relation, FileTypes::App)) {
        auto app = std::make_shared<CApp>();
        return app->read(path) ? smart_ptr<File>(app) : Make<UnknowTypeFile>();
    }
    if (Matches(relation, FileTypes::Core)) {
        auto core = std::make_shared<CCore>();
        return core->read(path) ? smart_ptr<File>(core) : Make<UnknowTypeFile>();
    }
    if (Matches(relation, FileTypes::Image))
        return Make<Image>(path);
    if (Matches(relation, FileTypes::OleObject))
        return Make<OleObject>(path);
    // The audio file is kept like any other medium, so writing keeps it.
    if (Matches(relation, FileTypes::Audio))
        return Make<Audio>(path);
    if (Matches(relation, FileTypes::Video))
        return Make<Video>(path);
    return smart_ptr<File>();
}

smart_ptr<File> CreateExternalPart(const Rels::CRelationShip& relation)
{
    const CFilePath uri(relation.TargetText(), false);
    if (Matches(relation, FileTypes::ExternalVideo))
        return Make<ExternalVideo>(uri);
    if (Matches(relation, FileTypes::ExternalAudio))
        return Make<ExternalAudio>(uri);
    if (Matches(relation, FileTypes::ExternalImage))
        return Make<ExternalImage>(uri);
    // Any other external target (a linked OLE object, a linked template, ...)
    // is kept as a URI with its relationship type: never a file to open.
    return Make<External>(uri, relation.Type());
}

// The folder text of a path inside root, as a part name ("" for root
// itself); false when path does not lie below root.
bool PartNameBelow(const CFilePath& root, const CFilePath& path, std::wstring& partName)
{
    std::wstring rootText = root.GetPath();
    while (!rootText.empty() && rootText.back() == L'\\')
        rootText.pop_back();
    std::wstring text = path.GetPath();
    while (!text.empty() && text.back() == L'\\')
        text.pop_back();
    if (text == rootText) {
        partName.clear();
        return true;
    }
    const std::wstring prefix = rootText.empty() ? std::wstring() : rootText + L"\\";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return false;
    partName = text.substr(prefix.size());
    std::replace(partName.begin(), partName.end(), L'\\', L'/');
    return true;
}

std::wstring SlashText(const CFilePath& path)
{
    std::wstring text = path.GetPath();
    std::replace(text.begin(), text.end(), L'\\', L'/');
    while (!text.empty() && text.back() == L'/')
        text.pop_back();
    return text;
}

// The name a part is written under: where it was loaded from, else the
// default folder of its type below the owner and its output or default file
// name. Blanks become "_" and an OLE object or picture without extension gets
// one, in the file name itself, so that the relationship names the file that
// is written.
std::wstring ChoosePartName(const File& part, const std::wstring& ownerFolder, CPackageWriteState& state)
{
    std::wstring name = part.GetPartName();
    if (name.empty()) {
        std::wstring file =
            !part.m_sOutputFilename.empty() ? part.m_sOutputFilename : part.DefaultFileName().GetPath();
        if (file.empty())
            file = part.type().DefaultFileName().GetPath();
        if (file.empty())
            file = L"part";
        const std::wstring wanted = JoinPartName(SlashText(part.DefaultDirectory()), file);
        if (!ResolvePartName(ownerFolder, wanted, name) && !ResolvePartName(L"", PartNameFile(wanted), name))
            name = L"part";
    }
    std::wstring file = PartNameFile(name);
    std::replace(file.begin(), file.end(), L' ', L'_');
    if (file.find(L'.') == std::wstring::npos) {
        const std::wstring tail = RelationTypeTail(part.type().RelationType());
        if (tail == L"/oleObject")
            file += L".bin";
        else if (tail == L"/image")
            file += L".wmf";
    }
    return state.ClaimUniqueName(JoinPartName(PartNameFolder(name), file));
}

} // namespace

// ---------------------------------------------------------------------------
// Load context

CLoadContext::CLoadContext(const CFilePath& packageFolder, const CLoadLimits& limits,
                           const IPartFactory* factory)
    : m_folder(packageFolder), m_folderText(FilePathText(packageFolder)), m_limits(limits), m_factory(factory)
{
    m_hasContentTypes = m_contentTypes.Read(packageFolder);
}

void CLoadContext::Fail(const NSCommon::Status& failure)
{
    if (m_complete)
        m_firstFailure = failure;
    m_complete = false;
    m_problems.push_back(NSCommon::Utf8ToWide(failure.Message()));
}

smart_ptr<File> CLoadContext::CreatePart(const Rels::CRelationShip& relation,
                                         const std::wstring& sourceFolder)
{
    // A hyperlink is always a URI, whatever its target mode says.
    if (Matches(relation, FileTypes::HyperLink))
        return Make<HyperLink>(CFilePath(relation.TargetText(), false));
    if (m_factory != nullptr) {
        smart_ptr<File> link = m_factory->CreateLinkPart(relation);
        if (link.IsInit())
            return link;
    }
    if (relation.IsExternal())
        return CreateExternalPart(relation);

    std::wstring name;
    if (!ResolvePartName(sourceFolder, relation.TargetText(), name)) {
        Note(L"target outside the package: " + relation.TargetText());
        return Make<UnknowTypeFile>();
    }
    const std::wstring key = PartNameKey(name);
    const auto known = m_parts.find(key);
    if (known != m_parts.end()) {
        if (m_loading.count(key) != 0)
            return Make<CPartLink>(known->second);
        return known->second;
    }
    std::wstring filePath = PartFilePath(m_folderText, name);
    if (!IsRegularFileInside(m_folderText, filePath)) {
        // The target may differ from the file's name in case only
        // ("Media/Image1.PNG" for media/image1.png): still the same part.
        std::wstring actual;
        if (FindFileIgnoringCase(name, actual))
            filePath = PartFilePath(m_folderText, actual);
        if (actual.empty() || !IsRegularFileInside(m_folderText, filePath)) {
            Note(L"missing part: " + name);
            return Make<UnknowTypeFile>();
        }
        name = actual;
    }
    if (m_parts.size() >= m_limits.maxParts) {
        Fail(NSCommon::Status(NSCommon::StatusCode::TooLarge, NSCommon::WideToUtf8(name), "too many parts"));
        return Make<UnknowTypeFile>();
    }
    if (m_depth >= m_limits.maxDepth) {
        Fail(NSCommon::Status(NSCommon::StatusCode::TooLarge, NSCommon::WideToUtf8(name),
                              "relationships nested too deep"));
        return Make<UnknowTypeFile>();
    }

    const CFilePath path(filePath);
    smart_ptr<File> part;
    NSCommon::Status problem;
    if (m_factory != nullptr)
        part = m_factory->CreatePart(relation, path, problem);
    if (!problem.ok())
        Fail(problem.In(NSCommon::WideToUtf8(name)));
    else if (!part.IsInit())
        part = CreateBuiltInPart(relation, path);
    const std::wstring contentType = m_contentTypes.FindContentType(name);
    if (!part.IsInit()) {
        // No factory knows it: keep it as it is, with its own name, so that
        // writing the package gives it back.
        const FileType kept(CFilePath(), CFilePath(PartNameFile(name)), contentType, relation.Type());
        auto opaque = std::make_shared<COpaqueFile>(kept);
        opaque->read(path);
        part = smart_ptr<File>(opaque);
    }
    part->SetPackageContentType(contentType);
    part->SetPartName(name);
    m_parts[key] = part;

    if (auto* container = dynamic_cast<IFileContainer*>(part.GetPointer())) {
        m_loading.insert(key);
        ++m_depth;
        LoadRelationships(*container, name);
        --m_depth;
        m_loading.erase(key);
    }
    return part;
}

bool CLoadContext::FindFileIgnoringCase(const std::wstring& name, std::wstring& actual)
{
    if (!m_filesListed) {
        m_filesListed = true;
        std::wstring prefix = m_folderText;
        if (prefix.empty() || prefix.back() != L'/')
            prefix += L'/';
        for (const std::wstring& path : NSCommon::GetFilesInFolder(m_folderText, true))
            if (path.compare(0, prefix.size(), prefix) == 0) {
                const std::wstring partName = path.substr(prefix.size());
                m_filesByKey.emplace(PartNameKey(partName), partName); // the first of a clash counts
            }
    }
    const auto found = m_filesByKey.find(PartNameKey(name));
    if (found == m_filesByKey.end())
        return false;
    actual = found->second;
    return true;
}

void CLoadContext::LoadRelationships(IFileContainer& container, const std::wstring& partName)
{
    const CFilePath partPath(partName.empty() ? PartFilePath(m_folderText, L"") + L"/"
                                              : PartFilePath(m_folderText, partName));
    CRels rels;
    if (!rels.Read(partPath))
        Fail(NSCommon::Status(NSCommon::StatusCode::CannotRead, NSCommon::WideToUtf8(RelsPartName(partName)),
                              "unreadable relationships"));
    const std::wstring folder = PartNameFolder(partName);
    for (const auto& relation : rels.m_arRelations)
        container.Add(relation->rId(), CreatePart(*relation, folder));
}

// ---------------------------------------------------------------------------
// Container

bool IFileContainer::Read(const CFilePath& root, const CFilePath& partPath)
{
    std::wstring partName;
    if (!PartNameBelow(root, partPath, partName) || partName.empty())
        return false;
    CLoadContext context(root);
    context.LoadRelationships(*this, partName);
    return context.IsComplete();
}

bool IFileContainer::Read(const CRels& rels, const CFilePath& root, const CFilePath& folder)
{
    std::wstring folderName;
    if (!PartNameBelow(root, folder, folderName))
        return false;
    CLoadContext context(root);
    for (const auto& relation : rels.m_arRelations)
        Add(relation->rId(), context.CreatePart(*relation, folderName));
    return context.IsComplete();
}

void IFileContainer::Add(const RId& id, const smart_ptr<File>& part)
{
    m_lMaxRid = std::max(m_lMaxRid, id.GetNumber());
    m_mapContainer[id.ToString()] = part;
}

smart_ptr<File> IFileContainer::Find(const RId& id) const
{
    const auto found = m_mapContainer.find(id.ToString());
    if (found != m_mapContainer.end() && found->second.IsInit())
        return found->second;
    return Make<UnknowTypeFile>();
}

smart_ptr<File> IFileContainer::Find(const FileType& type) const
{
    for (const auto& entry : m_mapContainer)
        if (entry.second.IsInit() && entry.second->type() == type)
            return entry.second;
    return Make<UnknowTypeFile>();
}

smart_ptr<Image> IFileContainer::image(const RId& id) const
{
    const auto found = m_mapContainer.find(id.ToString());
    return found == m_mapContainer.end() ? smart_ptr<Image>() : found->second.smart_dynamic_cast<Image>();
}

smart_ptr<HyperLink> IFileContainer::hyperlink(const RId& id) const
{
    const auto found = m_mapContainer.find(id.ToString());
    return found == m_mapContainer.end() ? smart_ptr<HyperLink>()
                                         : found->second.smart_dynamic_cast<HyperLink>();
}

smart_ptr<OleObject> IFileContainer::oleObject(const RId& id) const
{
    const auto found = m_mapContainer.find(id.ToString());
    return found == m_mapContainer.end() ? smart_ptr<OleObject>()
                                         : found->second.smart_dynamic_cast<OleObject>();
}

bool IFileContainer::Write(const CFilePath& ownerPath, const CFilePath& directory,
                           CContentTypes& content) const
{
    CPackageWriteState& state = content.WriteState();
    const std::wstring ownerFolder = SlashText(directory);
    if (state.packageFolder.empty()) {
        // Called on its own: the package folder is the owner's folder less
        // the owner's relative folder.
        std::wstring folder = NSCommon::GetFolderOfPath(FilePathText(ownerPath));
        std::size_t segments =
            std::count(ownerFolder.begin(), ownerFolder.end(), L'/') + (ownerFolder.empty() ? 0 : 1);
        for (; segments > 0; --segments)
            folder = NSCommon::GetFolderOfPath(folder);
        state.packageFolder = folder.empty() ? std::wstring(L"/") : folder;
        state.usedNames.insert(PartNameKey(L"[Content_Types].xml"));
    }

    bool ok = true;
    CRels rels;
    for (const auto& entry : m_mapContainer) {
        const RId id(entry.first);
        const smart_ptr<File>& part = entry.second;
        if (!part.IsInit())
            continue;
        if (const auto external = part.smart_dynamic_cast<External>()) {
            rels.AddExternal(id, external);
            continue;
        }
        const File* target = part.GetPointer();
        if (const auto* link = dynamic_cast<const CPartLink*>(target))
            target = link->Target().GetPointer();
        if (target == nullptr || target->type().RelationType().empty())
            continue; // unknown or missing: nothing to point at
        const std::wstring relationType = target->type().RelationType();

        auto written = state.written.find(target);
        if (written == state.written.end()) {
            // Also the target of a link that closes a cycle: reached here
            // before its other way in, it is written now, so this
            // relationship keeps somewhere to point.
            const std::wstring name = ChoosePartName(*target, ownerFolder, state);
            written = state.written.emplace(target, name).first; // before writing: cycles end here
            const std::wstring filePath = PartFilePath(state.packageFolder, name);
            const std::wstring folder = NSCommon::GetFolderOfPath(filePath);
            if ((!folder.empty() && !NSCommon::CreateDirectories(folder)) ||
                !target->write(CFilePath(filePath), CFilePath(PartNameFolder(name)), content)) {
                ok = false;
                state.failed = true;
                continue;
            }
        }
        if (SkipRelationship(*target))
            continue;
        rels.Add(std::make_unique<Rels::CRelationShip>(
            id, relationType, CFilePath(RelativeTarget(ownerFolder, written->second))));
    }
    if (!rels.Write(ownerPath)) {
        ok = false;
        state.failed = true;
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Parts handled generically

FileType CPartLink::type() const
{
    const auto target = m_target.lock();
    return target ? target->type() : FileTypes::Unknow;
}

bool COpaqueFile::read(const CFilePath& path)
{
    std::vector<unsigned char> bytes;
    m_read = NSCommon::ReadAllBytes(FilePathText(path), bytes);
    if (m_read)
        m_bytes = std::move(bytes);
    return m_read;
}

bool COpaqueFile::write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const
{
    if (!NSCommon::WriteAllBytes(FilePathText(path), m_bytes.data(), m_bytes.size()))
        return false;
    const std::wstring contentType =
        !PackageContentType().empty() ? PackageContentType() : m_type.OverrideType();
    content.Registration(contentType, directory, CFilePath(PartNameFile(path.GetPath())));
    return IFileContainer::Write(path, directory, content);
}

CFilePath COpaqueFile::DefaultDirectory() const
{
    return m_type.DefaultDirectory();
}

CFilePath COpaqueFile::DefaultFileName() const
{
    const CFilePath own = m_type.DefaultFileName();
    if (!own.GetPath().empty())
        return own;
    return CFilePath(PartNameFile(GetPartName()));
}

smart_ptr<File> CreateFile(const CFilePath& root, const CFilePath& folder,
                           const Rels::CRelationShip* relation, const IPartFactory* factory)
{
    std::wstring folderName;
    if (relation == nullptr || !PartNameBelow(root, folder, folderName))
        return Make<UnknowTypeFile>();
    CLoadContext context(root, CLoadLimits(), factory);
    return context.CreatePart(*relation, folderName);
}

// ---------------------------------------------------------------------------
// Spreadsheet container

namespace Spreadsheet {

int CGlobalNumbering::Get(const std::wstring& contentType) const
{
    const auto found = m_numbers.find(contentType);
    return found == m_numbers.end() ? 0 : found->second;
}

CGlobalNumbering& IFileContainer::Numbering() const
{
    if (!m_globalNumbering)
        m_globalNumbering = std::make_shared<CGlobalNumbering>();
    return *m_globalNumbering;
}

int IFileContainer::GetGlobalNumber(const std::wstring& contentType) const
{
    return Numbering().Get(contentType);
}

void IFileContainer::SetGlobalNumber(const std::wstring& contentType, int number)
{
    Numbering().Set(contentType, number);
}

bool IFileContainer::Read(const CFilePath& root, const CFilePath& partPath, const IPartFactory* factory)
{
    std::wstring partName;
    if (!PartNameBelow(root, partPath, partName) || partName.empty())
        return false;
    m_rels = std::make_unique<CRels>();
    CLoadContext context(root, CLoadLimits(), factory);
    if (!m_rels->Read(partPath))
        context.Fail(NSCommon::Status(NSCommon::StatusCode::CannotRead,
                                      NSCommon::WideToUtf8(RelsPartName(partName)),
                                      "unreadable relationships"));
    const std::wstring folder = PartNameFolder(partName);
    for (const auto& relation : m_rels->m_arRelations)
        Add(relation->rId(), context.CreatePart(*relation, folder));
    return context.IsComplete();
}

RId IFileContainer::Add(const smart_ptr<File>& part)
{
    const RId id = RId(m_lMaxRid).next();
    Add(id, part);
    return id;
}

void IFileContainer::Add(const RId& id, const smart_ptr<File>& part)
{
    if (part.IsInit()) {
        const FileType type = part->type();
        if (type.Enumerated() || type.EnumeratedGlobal()) {
            const std::wstring contentType = type.OverrideType();
            const int number =
                (type.EnumeratedGlobal() ? Numbering().Get(contentType) : [&]() {
                    const auto found = m_mapEnumeratedCounters.find(contentType);
                    return found == m_mapEnumeratedCounters.end() ? 0 : found->second;
                }()) + 1;
            if (type.EnumeratedGlobal())
                if (auto* numbered = dynamic_cast<FileGlobalEnumerated*>(part.GetPointer()))
                    numbered->SetGlobalNumber(number);
            std::wstring name = part->DefaultFileName().GetPath();
            const std::size_t dot = name.rfind(L'.');
            if (dot != std::wstring::npos && dot >= 1)
                name.insert(dot, std::to_wstring(number));
            part->m_sOutputFilename = name;
            if (type.EnumeratedGlobal())
                Numbering().Set(contentType, number);
            else
                m_mapEnumeratedCounters[contentType] = number;
        }
    }
    OOX::IFileContainer::Add(id, part);
}

void IFileContainer::FindAllByType(const FileType& type, std::map<std::wstring, smart_ptr<File>>& found) const
{
    for (const auto& entry : m_mapContainer)
        if (entry.second.IsInit() && entry.second->type() == type)
            found[entry.first] = entry.second;
}

std::wstring IFileContainer::GetHyperlinkRId(const smart_ptr<HyperLink>& hyperlink) const
{
    if (!hyperlink.IsInit())
        return std::wstring();
    for (const auto& entry : m_mapContainer) {
        const auto link = entry.second.smart_dynamic_cast<HyperLink>();
        if (link.IsInit() && link->type() == OOX::FileTypes::HyperLink &&
            link->Uri().GetPath() == hyperlink->Uri().GetPath())
            return entry.first;
    }
    return std::wstring();
}

} // namespace Spreadsheet

} // namespace OOX
