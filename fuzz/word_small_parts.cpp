// Reads arbitrary bytes as a settings, font table, web settings,
// bibliography, theme override or diagram drawing part, or as the
// document-property parts docProps/app.xml and docProps/core.xml (the first
// byte chooses which). The rest is stored as a file and read as the package
// loader reads it, so a part is decoded in the encoding it declares. What
// the part writes must read again and write the same text a second time.
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/word/FontTable.h"
#include "ooxml/word/Settings.h"
#include "ooxml/word/SmallParts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kKinds = 8;

std::unique_ptr<OOX::File> MakePart(int kind)
{
    switch (kind) {
    case 0:
        return std::make_unique<OOX::CSettings>();
    case 1:
        return std::make_unique<OOX::CFontTable>();
    case 2:
        return std::make_unique<OOX::CWebSettings>();
    case 3:
        return std::make_unique<OOX::CBibliography>();
    case 4:
        return std::make_unique<OOX::CThemeOverride>();
    case 5:
        return std::make_unique<OOX::CDiagramDrawing>();
    case 6:
        return std::make_unique<OOX::CApp>();
    default:
        return std::make_unique<OOX::CCore>();
    }
}

std::wstring Written(const OOX::File& part)
{
    if (const auto* word = dynamic_cast<const OOX::CWordPartFile*>(&part))
        return word->toXML();
    if (const auto* theme = dynamic_cast<const OOX::CThemePartBase*>(&part))
        return theme->toXML();
    if (const auto* app = dynamic_cast<const OOX::CApp*>(&part))
        return app->toXML();
    return static_cast<const OOX::CCore&>(part).toXML();
}

// Reads the part from a file holding the bytes.
std::unique_ptr<OOX::File> ReadPart(int kind, const std::wstring& path, const std::string& bytes)
{
    if (!NSCommon::WriteAllBytes(path, bytes.data(), bytes.size()))
        return nullptr;
    std::unique_ptr<OOX::File> part = MakePart(kind);
    if (!part->read(OOX::CFilePath(path)))
        return nullptr;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] % kKinds;
    const std::wstring folder = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"fuzz-small-part-");
    if (folder.empty())
        return 0;
    const std::wstring path = folder + L"/part.xml";
    const std::unique_ptr<OOX::File> part =
        ReadPart(kind, path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (part != nullptr) {
        const std::wstring written = Written(*part);
        const std::unique_ptr<OOX::File> again = ReadPart(kind, path, NSCommon::WideToUtf8(written));
        if (again == nullptr)
            std::abort(); // a written part that does not read back
        if (Written(*again) != written)
            std::abort(); // a second round changed the part
    }
    NSCommon::DeleteDirectory(folder, true);
    return 0;
}
