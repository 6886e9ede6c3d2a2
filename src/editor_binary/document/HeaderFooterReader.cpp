#include "editor_binary/document/HeaderFooterReader.h"

#include "common/NumberText.h"
#include "editor_binary/document/DocumentContentReader.h"
#include "editor_binary/document/SectionPropertiesWriter.h"
#include "ooxml/package/FileType.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <utility>

namespace NSEditorBinary {
namespace Document {

int CHeaderFooterReader::ReadSection(uint8_t type, int32_t length)
{
    if (type != static_cast<uint8_t>(HdrFtrType::Headers) &&
        type != static_cast<uint8_t>(HdrFtrType::Footers))
        return kRecordSkip;
    m_bHeaders = type == static_cast<uint8_t>(HdrFtrType::Headers);
    return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadKind(t, l); });
}

int CHeaderFooterReader::ReadKind(uint8_t type, int32_t length)
{
    switch (static_cast<HdrFtrType>(type)) {
    case HdrFtrType::First:
        m_nKind = 2;
        break;
    case HdrFtrType::Even:
        m_nKind = 1;
        break;
    case HdrFtrType::Default:
        m_nKind = 0;
        break;
    default:
        return kRecordSkip;
    }
    return m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadEntry(t, l); });
}

int CHeaderFooterReader::ReadEntry(uint8_t type, int32_t length)
{
    if (type != static_cast<uint8_t>(HdrFtrType::Content))
        return kRecordSkip;
    auto& list = m_bHeaders ? m_oPackage.m_headersFooters.m_headers : m_oPackage.m_headersFooters.m_footers;
    OOX::Word::CHeaderFooterItem item;
    item.kind = m_nKind;
    item.fileName =
        (m_bHeaders ? L"header" : L"footer") + NSCommon::IntToWide(int32_t(list.size() + 1)) + L".xml";
    // A story of its own, whose relationships would belong to its part.
    CDocumentContentReader content(m_oReader, m_oPackage, item.content);
    content.SetComments(m_pComments);
    content.SetOwnsNoRelationships();
    const int result = m_oReader.ReadRecordsLoop(
        length, [&content](uint8_t t, int32_t l) { return content.ReadDocumentContent(t, l); });
    list.push_back(std::move(item));
    return result;
}

void RelateHeadersAndFooters(OOX::Word::CDocxPackageWriter& package)
{
    for (auto* list : {&package.m_headersFooters.m_headers, &package.m_headersFooters.m_footers}) {
        const auto& type =
            list == &package.m_headersFooters.m_headers ? OOX::FileTypes::Header : OOX::FileTypes::Footer;
        for (OOX::Word::CHeaderFooterItem& item : *list)
            if (item.relationshipId.empty())
                item.relationshipId =
                    package.m_documentRels.AddRelationship(type.RelationType(), item.fileName);
    }
}

} // namespace Document
} // namespace NSEditorBinary
