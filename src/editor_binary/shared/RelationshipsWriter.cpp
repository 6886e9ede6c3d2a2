#include "editor_binary/shared/RelationshipsWriter.h"

#include "common/File.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/shared/ImageManager.h"

namespace NSEditorBinary {

namespace {

constexpr std::wstring_view kTypeBase =
    L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::wstring Escaped(std::wstring_view text)
{
    return NSCommon::EscapeXmlText(text, NSCommon::XmlEscapeContext::Attribute);
}

std::wstring Numbered(std::wstring_view before, int64_t number, std::wstring_view after)
{
    std::wstring out(before);
    out += NSCommon::IntToWide(number);
    out += after;
    return out;
}

} // namespace

CRelationshipsWriter::CRelationshipsWriter(CImageManager2* registry) : m_registry(registry) {}

void CRelationshipsWriter::Clear()
{
    m_text.clear();
    m_nextNumber = 1;
    m_pictures.clear();
    m_hyperlinks.clear();
    m_failed = false;
}

void CRelationshipsWriter::AppendDeclaration(bool spaceBeforeEnd)
{
    m_text += spaceBeforeEnd ? L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"
                             : L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    m_text += L"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
}

void CRelationshipsWriter::StartRels()
{
    AppendDeclaration(false);
}

void CRelationshipsWriter::EndRels()
{
    m_text += L"</Relationships>";
}

bool CRelationshipsWriter::WriteRelsFile(const std::wstring& path) const
{
    const std::string bytes = NSCommon::WideToUtf8String(m_text);
    return NSCommon::WriteAllBytes(path, bytes.data(), bytes.size());
}

int32_t CRelationshipsWriter::AppendRelationship(std::wstring_view kind, std::wstring_view target,
                                                 bool spaced)
{
    const int32_t number = m_nextNumber++;
    m_text += Numbered(L"<Relationship Id=\"rId", number, L"\" Type=\"");
    m_text += kTypeBase;
    m_text += kind;
    m_text += L"\" Target=\"";
    m_text += Escaped(target);
    m_text += spaced ? L"\" />" : L"\"/>";
    return number;
}

void CRelationshipsWriter::StartLayoutRels(int32_t masterIndex)
{
    StartRels();
    AppendRelationship(L"slideMaster",
                       Numbered(L"../slideMasters/slideMaster", int64_t{masterIndex} + 1, L".xml"));
}

void CRelationshipsWriter::StartMasterRels(int32_t themeIndex, const std::vector<int32_t>& layoutIndices)
{
    StartRels();
    for (int32_t layout : layoutIndices)
        AppendRelationship(L"slideLayout",
                           Numbered(L"../slideLayouts/slideLayout", int64_t{layout} + 1, L".xml"));
    AppendRelationship(L"theme", Numbered(L"../theme/theme", int64_t{themeIndex} + 1, L".xml"));
}

void CRelationshipsWriter::StartSlideRels(int32_t notesIndex, int32_t layoutIndex)
{
    StartRels();
    AppendRelationship(L"slideLayout",
                       Numbered(L"../slideLayouts/slideLayout", int64_t{layoutIndex} + 1, L".xml"));
    AppendRelationship(L"notesSlide",
                       Numbered(L"../notesSlides/notesSlide", int64_t{notesIndex} + 1, L".xml"));
}

void CRelationshipsWriter::StartNotesRels(int32_t slideIndex)
{
    // The two fixed numbers of a notes part: its slide is rId2, its master rId1.
    AppendDeclaration(true);
    m_text +=
        Numbered(L"<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 L"relationships/slide\" Target=\"../slides/slide",
                 int64_t{slideIndex} + 1, L".xml\"/>");
    m_text += L"<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              L"relationships/notesMaster\" Target=\"../notesMasters/notesMaster1.xml\"/>";
    m_nextNumber = 3;
}

void CRelationshipsWriter::WriteMasters(int32_t count)
{
    for (int32_t i = 1; i <= count; ++i)
        AppendRelationship(L"slideMaster", Numbered(L"slideMasters/slideMaster", i, L".xml"), true);
}

void CRelationshipsWriter::WriteThemes(int32_t count)
{
    for (int32_t i = 1; i <= count; ++i)
        AppendRelationship(L"theme", Numbered(L"theme/theme", i, L".xml"), true);
}

void CRelationshipsWriter::WriteSlides(int32_t count)
{
    for (int32_t i = 1; i <= count; ++i)
        AppendRelationship(L"slide", Numbered(L"slides/slide", i, L".xml"), true);
}

void CRelationshipsWriter::WritePresentationRels(bool hasCommentAuthors)
{
    AppendRelationship(L"notesMaster", L"notesMasters/notesMaster1.xml");
    AppendRelationship(L"presProps", L"presProps.xml", true);
    AppendRelationship(L"tableStyles", L"tableStyles.xml", true);
    AppendRelationship(L"viewProps", L"viewProps.xml", true);
    if (hasCommentAuthors)
        AppendRelationship(L"commentAuthors", L"commentAuthors.xml");
}

void CRelationshipsWriter::WriteComments(int32_t commentFileNumber)
{
    AppendRelationship(L"comments", Numbered(L"../comments/comment", commentFileNumber, L".xml"));
}

int32_t CRelationshipsWriter::WriteChart(int32_t chartNumber, int32_t placement)
{
    return AppendRelationship(
        L"chart", Numbered(placement == 1 ? L"charts/chart" : L"../charts/chart", chartNumber, L".xml"));
}

int32_t CRelationshipsWriter::WriteHyperlink(const std::wstring& target, bool internalLinksAllowed)
{
    const auto found = m_hyperlinks.find(target);
    if (found != m_hyperlinks.end())
        return found->second;
    int32_t number = 0;
    if (internalLinksAllowed && target.compare(0, 5, L"slide") == 0) {
        number = AppendRelationship(L"slide", target);
    } else {
        number = m_nextNumber++;
        m_text += Numbered(L"<Relationship Id=\"rId", number, L"\" Type=\"");
        m_text += kTypeBase;
        m_text += L"hyperlink\" Target=\"";
        m_text += Escaped(target);
        m_text += L"\" TargetMode=\"External\"/>";
    }
    m_hyperlinks.emplace(target, number);
    return number;
}

int32_t CRelationshipsWriter::WriteRelationship(std::wstring_view type, std::wstring_view target,
                                                std::wstring_view targetMode)
{
    const int32_t number = m_nextNumber++;
    m_text += Numbered(L"<Relationship Id=\"rId", number, L"\" ");
    m_text += L"Type=\"" + Escaped(type) + L"\" ";
    m_text += L"Target=\"" + Escaped(target) + L"\" ";
    if (!targetMode.empty())
        m_text += L"TargetMode=\"" + Escaped(targetMode) + L"\"";
    m_text += L"/>";
    return number;
}

CRelsPicture CRelationshipsWriter::WriteImage(const std::wstring& source, const std::wstring& embedData,
                                              const std::wstring& key)
{
    if (!m_registry)
        return {};
    const CImageManager2Result placed = m_registry->GenerateImage(source, embedData, key);
    if (placed.failed)
        m_failed = true;
    // A picture without a media file gets no relationship: the part must not
    // refer to a file that is not in the package.
    if (placed.imageTarget.empty() || placed.failed)
        return {};
    const auto found = m_pictures.find(placed.imageTarget);
    if (found != m_pictures.end())
        return found->second;

    CRelsPicture record;
    record.mediaFilePath = placed.mediaFilePath;
    record.imageId = AppendRelationship(L"image", placed.imageTarget);
    if (!placed.oleTarget.empty()) {
        record.oleId = AppendRelationship(L"oleObject", placed.oleTarget);
        record.oleFilePath = placed.oleFilePath;
    }
    m_pictures.emplace(placed.imageTarget, record);
    return record;
}

} // namespace NSEditorBinary
