#include "ooxml/sheet/Xlsx.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/NativePath.h"
#include "common/XmlLiteReader.h"
#include "ooxml/drawing/ThemeColors.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/PartName.h"
#include "ooxml/sheet/SheetModel.h"
#include "ooxml/sheet/SheetPartFactory.h"
#include "ooxml/sheet/Styles.h"
#include "ooxml/types/ElementXml.h"

#include <algorithm>
#include <set>
#include <unistd.h>

namespace OOX {
namespace Spreadsheet {

namespace {

// A part as itself: a relationship that closed a cycle holds only a link.
NSCommon::smart_ptr<File> Followed(NSCommon::smart_ptr<File> part)
{
    if (const auto* link = dynamic_cast<const CPartLink*>(part.GetPointer()))
        return link->Target();
    return part;
}

// The first part of the kind in the container (in id-text order); empty
// when there is none.
NSCommon::smart_ptr<File> PartOfKind(const OOX::IFileContainer& container, const FileType& kind)
{
    for (const auto& entry : container.GetContainer()) {
        NSCommon::smart_ptr<File> part = Followed(entry.second);
        if (part.IsInit() && part->type() == kind)
            return part;
    }
    return NSCommon::smart_ptr<File>();
}

bool HoldsPart(const OOX::IFileContainer& container, const FileType& kind)
{
    return PartOfKind(container, kind).IsInit();
}

// The theme a package gets when its model has none: the file the caller put
// in its place, else the built-in theme. It is written once per package like
// any part, so it has one relationship and one content-type entry.
class CNewTheme : public File
{
public:
    bool read(const CFilePath&) override { return true; }
    bool write(const CFilePath& path, const CFilePath& directory, CContentTypes& content) const override
    {
        if (!NSCommon::FileExists(FilePathText(path)) && !Drawing::WriteDefaultTheme(path))
            return false;
        content.Registration(type().OverrideType(), directory, CFilePath(PartNameFile(path.GetPath())));
        return true;
    }
    FileType type() const override { return OOX::FileTypes::Theme; }
};

// The files and folders under a package folder before a write; when the
// write does not succeed, everything made since goes again, so a failed
// write leaves the folder as it found it (files it replaced excepted).
class CWriteRollback
{
public:
    explicit CWriteRollback(const std::wstring& folder) : m_folder(folder)
    {
        m_madeFolder = !NSCommon::PathExists(folder);
        if (!NSCommon::CreateDirectories(folder))
            return;
        m_ready = true;
        for (const std::wstring& file : NSCommon::GetFilesInFolder(folder, true))
            m_files.insert(file);
        CollectFolders(folder, m_folders);
    }
    CWriteRollback(const CWriteRollback&) = delete;
    CWriteRollback& operator=(const CWriteRollback&) = delete;
    ~CWriteRollback()
    {
        if (!m_ready || m_keep)
            return;
        std::string native;
        for (const std::wstring& file : NSCommon::GetFilesInFolder(m_folder, true))
            if (m_files.count(file) == 0 && NSCommon::ToNativePathChecked(file, native))
                ::unlink(native.c_str());
        std::set<std::wstring> now;
        CollectFolders(m_folder, now);
        std::vector<std::wstring> made;
        for (const std::wstring& folder : now)
            if (m_folders.count(folder) == 0)
                made.push_back(folder);
        // Deepest first, so each is empty when its turn comes.
        std::sort(made.begin(), made.end(),
                  [](const std::wstring& a, const std::wstring& b) { return a.size() > b.size(); });
        for (const std::wstring& folder : made)
            NSCommon::DeleteDirectory(folder, true);
        if (m_madeFolder)
            NSCommon::DeleteDirectory(m_folder, true);
    }
    bool Ready() const { return m_ready; }
    void Keep() { m_keep = true; }

private:
    static void CollectFolders(const std::wstring& folder, std::set<std::wstring>& found)
    {
        for (const std::wstring& sub : NSCommon::GetSubFolders(folder))
            if (found.insert(sub).second)
                CollectFolders(sub, found);
    }

    std::wstring m_folder;
    std::set<std::wstring> m_files, m_folders;
    bool m_madeFolder = false;
    bool m_ready = false;
    bool m_keep = false;
};

// Adds the Default and Override elements of text (content-types elements
// without their root) to content. An Override also gets the Default of its
// extension, so every part has a content type. Text that is not XML adds
// nothing.
void AddExtraContentTypes(CContentTypes& content, const std::wstring& text)
{
    if (text.empty())
        return;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(L"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
                           text + L"</Types>") ||
        !reader.ReadNextElement())
        return;
    CContentTypes declared;
    std::vector<std::pair<std::wstring, std::wstring>> overrides; // content type, part name
    std::vector<std::wstring> extensions;
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        std::wstring extension, partName, contentType;
        ForEachAttribute(reader, [&](const XmlName& attribute, const std::wstring& value) {
            if (attribute.local == L"Extension")
                extension = value;
            else if (attribute.local == L"PartName")
                partName = value;
            else if (attribute.local == L"ContentType")
                contentType = value;
        });
        if (name.local == L"Default" && !extension.empty() && !contentType.empty()) {
            declared.m_arrDefault.emplace_back(extension, contentType);
            extensions.push_back(extension);
        } else if (name.local == L"Override" && !partName.empty() && !contentType.empty()) {
            overrides.emplace_back(contentType, partName);
        }
    });
    // The caller's Defaults name the content type of their extensions, also
    // of one the standard entries name otherwise: the caller knows what it
    // put in the package.
    for (const ContentTypes::CDefault& entry : declared.m_arrDefault) {
        const auto same =
            std::find_if(content.m_arrDefault.begin(), content.m_arrDefault.end(),
                         [&entry](const ContentTypes::CDefault& d) {
                             return AsciiLower(d.m_sExtension) == AsciiLower(entry.m_sExtension);
                         });
        if (same != content.m_arrDefault.end())
            same->m_sContentType = entry.m_sContentType;
    }
    content.AddKnownDefaults(declared);
    for (const std::wstring& extension : extensions)
        content.AddDefault(CFilePath(L"part." + extension));
    for (const auto& entry : overrides) {
        std::wstring resolved;
        if (!ResolvePartName(L"", entry.second, resolved))
            continue;
        content.AddOverride(entry.first, CFilePath(resolved));
        content.AddDefault(CFilePath(resolved));
    }
}

} // namespace

CXlsx::CXlsx() : m_numbering(std::make_shared<CGlobalNumbering>())
{
    SetGlobalNumbering(m_numbering);
}

CXlsx::CXlsx(const CFilePath& folder) : CXlsx()
{
    Read(folder);
}

void CXlsx::Clear()
{
    workbook = NSCommon::smart_ptr<File>();
    sharedStrings = NSCommon::smart_ptr<File>();
    styles = NSCommon::smart_ptr<File>();
    theme = NSCommon::smart_ptr<File>();
    calcChain = NSCommon::smart_ptr<File>();
    worksheets.clear();
    m_mapContainer.clear();
    m_lMaxRid = 0;
    m_numbering->Reset();
    m_problems.clear();
    m_readStatus = NSCommon::Status();
}

bool CXlsx::Read(const CFilePath& folder, const CLoadLimits& limits)
{
    Clear();
    // One cell budget for the whole package.
    const CSheetPartFactory factory(std::make_shared<CCellBudget>(CCellBudget::LimitFromEnvironment()));
    CLoadContext context(folder, limits, &factory);
    context.LoadRelationships(*this, L"");
    m_problems = context.Problems();
    m_readStatus = context.FirstFailure();

    workbook = PartOfKind(*this, FileTypes::Workbook);
    const auto* book = dynamic_cast<const OOX::IFileContainer*>(workbook.GetPointer());
    if (book == nullptr)
        return m_readStatus.ok();
    sharedStrings = PartOfKind(*book, FileTypes::SharedStrings);
    styles = PartOfKind(*book, FileTypes::Styles);
    theme = PartOfKind(*book, OOX::FileTypes::Theme);
    calcChain = PartOfKind(*book, FileTypes::CalcChain);
    for (const FileType* kind : {&FileTypes::Worksheet, &FileTypes::Chartsheet})
        for (const auto& entry : book->GetContainer()) {
            NSCommon::smart_ptr<File> part = Followed(entry.second);
            if (part.IsInit() && part->type() == *kind)
                worksheets[entry.first] = part;
        }
    // A sheet's comments and drawing are loaded after the sheet itself.
    for (const auto& entry : worksheets)
        if (auto* sheet = dynamic_cast<CWorksheet*>(entry.second.GetPointer()))
            sheet->PrepareComments();
    return m_readStatus.ok();
}

// ---------------------------------------------------------------------------
// Writing

CWorksheet& CXlsx::AddWorksheet(const std::wstring& name)
{
    auto* book = dynamic_cast<CWorkbook*>(workbook.GetPointer());
    if (book == nullptr) {
        auto made = std::make_shared<CWorkbook>();
        book = made.get();
        workbook = NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(made)));
    }
    int number = 1;
    uint32_t sheetId = 1;
    for (const auto& entry : book->GetContainer())
        if (entry.second.IsInit() && entry.second->type() == FileTypes::Worksheet)
            ++number;
    for (const CSheet& sheet : book->sheets)
        if (sheet.sheetId && *sheet.sheetId >= sheetId)
            sheetId = *sheet.sheetId + 1;
    auto sheet = std::make_shared<CWorksheet>();
    CWorksheet& result = *sheet;
    sheet->m_sOutputFilename = L"sheet" + std::to_wstring(number) + L".xml";
    const std::wstring rid = book->NextRelationshipId();
    NSCommon::smart_ptr<File> part(std::shared_ptr<File>(std::move(sheet)));
    book->Add(RId(rid), part);
    CSheet entry;
    entry.name = name;
    entry.sheetId = sheetId;
    entry.rid = rid;
    book->sheets.push_back(std::move(entry));
    book->hasSheets = true;
    worksheets[rid] = part;
    return result;
}

void CXlsx::PrepareToWrite()
{
    if (auto* book = dynamic_cast<CWorkbook*>(workbook.GetPointer()))
        book->PrepareToWrite();
    if (auto* part = dynamic_cast<CStyles*>(styles.GetPointer()))
        if (part->WritesModel())
            part->PrepareToWrite();
    for (const auto& entry : worksheets)
        if (auto* sheet = dynamic_cast<CWorksheet*>(entry.second.GetPointer()))
            if (sheet->WritesModel())
                sheet->PrepareToWrite();
}

void CXlsx::AddDocumentProperties()
{
    if (!HoldsPart(*this, OOX::FileTypes::App)) {
        auto app = std::make_shared<CApp>();
        app->m_sApplication = L"Velmora";
        app->m_sAppVersion = L"3.0000";
        app->SetDocSecurity(0);
        app->SetScaleCrop(false);
        app->SetLinksUpToDate(false);
        app->SetSharedDoc(false);
        app->SetHyperlinksChanged(false);
        Add(NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(app))));
    }
    if (!HoldsPart(*this, OOX::FileTypes::Core)) {
        auto core = std::make_shared<CCore>();
        core->SetCreator(std::wstring());
        core->SetLastModifiedBy(std::wstring());
        Add(NSCommon::smart_ptr<File>(std::shared_ptr<File>(std::move(core))));
    }
}

void CXlsx::AttachWorkbookParts()
{
    auto* book = dynamic_cast<CWorkbook*>(workbook.GetPointer());
    if (book == nullptr)
        return;
    const auto attach = [book](const NSCommon::smart_ptr<File>& part) {
        book->Add(RId(book->NextRelationshipId()), part);
    };
    if (HoldsPart(*book, OOX::FileTypes::Theme)) {
        theme = PartOfKind(*book, OOX::FileTypes::Theme);
    } else {
        theme = NSCommon::smart_ptr<File>(std::make_shared<CNewTheme>());
        attach(theme);
    }
    // Shared strings without an item are no part at all.
    const auto* strings = dynamic_cast<const CSharedStrings*>(sharedStrings.GetPointer());
    if (sharedStrings.IsInit() && !HoldsPart(*book, FileTypes::SharedStrings) &&
        (strings == nullptr || !strings->items.empty()))
        attach(sharedStrings);
    if (styles.IsInit() && !HoldsPart(*book, FileTypes::Styles))
        attach(styles);
    if (!HoldsPart(*this, FileTypes::Workbook))
        Add(workbook);
}

bool CXlsx::Write(const CFilePath& folder, const std::wstring& extraContentTypes)
{
    const auto* book = dynamic_cast<const CWorkbook*>(workbook.GetPointer());
    if (book == nullptr || worksheets.empty() ||
        std::none_of(book->sheets.begin(), book->sheets.end(), [](const CSheet& sheet) { return sheet.rid; }))
        return false;
    const std::wstring folderText = FilePathText(folder);
    if (folderText.empty())
        return false;
    CWriteRollback rollback(folderText);
    if (!rollback.Ready())
        return false;

    PrepareToWrite();
    AddDocumentProperties();
    AttachWorkbookParts();

    CContentTypes content;
    CPackageWriteState& state = content.WriteState();
    state.packageFolder = folderText;
    state.usedNames.insert(PartNameKey(L"[Content_Types].xml"));
    if (!IFileContainer::Write(CFilePath(PartFilePath(folderText, L"") + L"/"), CFilePath(), content) ||
        state.failed)
        return false;
    AddExtraContentTypes(content, extraContentTypes);
    if (!content.Write(folder))
        return false;
    rollback.Keep();
    return true;
}

} // namespace Spreadsheet
} // namespace OOX
