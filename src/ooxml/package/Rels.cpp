#include "ooxml/package/Rels.h"

#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/package/PackageFile.h"
#include "ooxml/package/PartName.h"

#include <algorithm>
#include <limits>

namespace XmlUtils {

std::wstring CreateEmptyNode(const std::wstring& name, const std::wstring& attributes)
{
    return L"<" + name + L" " + attributes + L" />";
}

void CAttributeList::Write(std::wstring& attributes, const std::wstring& name, const std::wstring& value)
{
    attributes += L" " + name + L"=\"" + NSCommon::EscapeXmlText(value) + L"\"";
}

} // namespace XmlUtils

namespace OOX {

namespace {
const wchar_t kRelsNamespace[] = L"http://schemas.openxmlformats.org/package/2006/relationships";
const char kRelsNamespaceUtf8[] = "http://schemas.openxmlformats.org/package/2006/relationships";
} // namespace

RId::RId(const std::wstring& text)
{
    // Only the canonical spelling is a number: "rId007" or "rId7x" must be
    // written back as they are, or the parts that name them lose their target.
    const std::size_t digits = text.size() > 3 ? text.size() - 3 : 0;
    bool numeric =
        text.compare(0, 3, L"rId") == 0 && digits > 0 && digits <= 10 && !(digits > 1 && text[3] == L'0');
    uint64_t value = 0;
    for (std::size_t i = 3; numeric && i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9')
            numeric = false;
        else
            value = value * 10 + static_cast<uint64_t>(text[i] - L'0');
    }
    if (numeric && value <= std::numeric_limits<uint32_t>::max())
        m_number = static_cast<uint32_t>(value);
    else
        m_text = text;
}

std::wstring RId::ToString() const
{
    if (!m_text.empty())
        return m_text;
    return L"rId" + std::to_wstring(m_number);
}

namespace Rels {

CRelationShip::CRelationShip(const RId& id, const std::wstring& type, const CFilePath& target)
    : m_rId(id), m_type(type)
{
    std::wstring text = target.GetPath();
    std::replace(text.begin(), text.end(), L' ', L'_');
    m_target = CFilePath(text);
    m_targetText = text;
}

CRelationShip::CRelationShip(const RId& id, const NSCommon::smart_ptr<External>& external) : m_rId(id)
{
    if (external.IsInit()) {
        m_targetText = external->Uri().GetPath();
        m_target = CFilePath(m_targetText, false);
        m_type = external->type().RelationType();
    }
    m_targetMode = L"External";
}

void CRelationShip::SetTarget(const std::wstring& text)
{
    m_targetText = text;
    m_target = CFilePath(text, !IsExternal());
}

void CRelationShip::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    std::wstring target;
    if (reader.MoveToFirstAttribute()) {
        do {
            const std::wstring name = reader.GetNodeName();
            if (name == L"Id")
                m_rId = RId(reader.GetNodeValue());
            else if (name == L"Target")
                target = reader.GetNodeValue();
            else if (name == L"Type")
                m_type = reader.GetNodeValue();
            else if (name == L"TargetMode")
                m_targetMode = reader.GetNodeValue();
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    SetTarget(target);
    if (!reader.IsEmptyElement())
        reader.SkipToElementEnd();
}

void CRelationShip::fromXML(const XmlUtils::CXmlNode& node)
{
    std::wstring value;
    if (node.GetAttributeIfExist(L"Id", value))
        m_rId = RId(value);
    if (node.GetAttributeIfExist(L"Type", value))
        m_type = value;
    if (node.GetAttributeIfExist(L"TargetMode", value))
        m_targetMode = value;
    std::wstring target;
    node.GetAttributeIfExist(L"Target", target);
    SetTarget(target);
}

void CRelationShip::WriteXml(XmlUtils::CXmlSink& out) const
{
    std::wstring target = IsExternal() ? m_targetText : m_target.GetPath();
    if (!IsExternal())
        std::replace(target.begin(), target.end(), L'\\', L'/');
    // The form the package writers have always written: a blank after the
    // name and before "/>".
    out += L"<Relationship ";
    out.WriteAttribute(L"Id", m_rId.ToString());
    out.WriteAttribute(L"Type", m_type);
    out.WriteAttribute(L"Target", target);
    if (m_targetMode)
        out.WriteAttribute(L"TargetMode", *m_targetMode);
    out += L" />";
}

std::wstring CRelationShip::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

} // namespace Rels

CFilePath CRels::RelsPath(const CFilePath& partPath)
{
    const std::wstring& text = partPath.GetPath();
    const std::size_t pos = text.rfind(L'\\');
    const std::wstring folder = pos == std::wstring::npos ? std::wstring() : text.substr(0, pos + 1);
    const std::wstring name = pos == std::wstring::npos ? text : text.substr(pos + 1);
    std::wstring rels = folder + L"_rels\\" + name + L".rels";
    if (partPath.IsRoot())
        rels.insert(rels.begin(), L'\\');
    return CFilePath(rels);
}

bool CRels::Read(const CFilePath& partPath)
{
    const std::wstring path = FilePathText(RelsPath(partPath));
    if (!NSCommon::FileExistsAtPath(path))
        return true;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(path) || !reader.ReadNextElement())
        return false;
    // The namespace decides, not the prefix a producer chose; a root with no
    // namespace at all is read too.
    if (reader.GetNodeLocalName() != L"Relationships" ||
        !(reader.GetNamespaceURI().empty() || reader.GetNamespaceURI() == kRelsNamespace))
        return false;
    std::vector<std::unique_ptr<Rels::CRelationShip>> read;
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            if (reader.GetNodeLocalName() != L"Relationship" ||
                !(reader.GetNamespaceURI().empty() || reader.IsNode(kRelsNamespaceUtf8, "Relationship")))
                continue;
            if (read.size() >= kMaxRelationshipsPerPart)
                return false;
            read.push_back(std::make_unique<Rels::CRelationShip>(reader));
        }
    }
    if (reader.HasError())
        return false;
    for (auto& relation : read)
        m_arRelations.push_back(std::move(relation));
    return true;
}

std::unique_ptr<Rels::CRelationShip> CRels::GetRel(const RId& id) const
{
    for (auto it = m_arRelations.rbegin(); it != m_arRelations.rend(); ++it)
        if ((*it)->rId() == id)
            return std::make_unique<Rels::CRelationShip>(**it);
    return nullptr;
}

void CRels::Registration(const RId& id, const FileType& type, const CFilePath& target)
{
    const std::wstring relation = type.RelationType();
    if (relation.empty())
        return;
    if (!target.GetExtention().empty()) {
        Add(std::make_unique<Rels::CRelationShip>(id, relation, target));
        return;
    }
    const std::wstring& text = target.GetPath();
    if (relation == L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject")
        Add(std::make_unique<Rels::CRelationShip>(id, relation, CFilePath(text + L".bin")));
    else if (relation == L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image")
        Add(std::make_unique<Rels::CRelationShip>(id, relation, CFilePath(text + L".wmf")));
}

void CRels::AddExternal(const RId& id, const NSCommon::smart_ptr<External>& external)
{
    Add(std::make_unique<Rels::CRelationShip>(id, external));
}

void CRels::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships";
    out.WriteAttribute(L"xmlns", kRelsNamespace);
    out += L">";
    for (const auto& relation : m_arRelations)
        relation->WriteXml(out);
    out += L"</Relationships>";
}

std::wstring CRels::toXML() const
{
    return XmlUtils::WrittenXml(*this);
}

bool CRels::Write(const CFilePath& ownerPath) const
{
    if (m_arRelations.empty())
        return true;
    const std::wstring path = FilePathText(RelsPath(ownerPath));
    const std::wstring folder = NSCommon::GetDirectoryFromPath(path);
    if (!folder.empty() && !NSCommon::CreateDirectories(folder))
        return false;
    return WriteXmlFile(path, *this);
}

namespace {

// Large enough that handing bytes to the file costs nothing against
// producing them, small against the parts it matters for.
constexpr size_t kXmlFileSpillBytes = size_t(1) << 20;

} // namespace

bool WriteXmlFile(const std::wstring& path, const std::function<bool(XmlUtils::CXmlSink&)>& write)
{
    NSCommon::CAtomicFile file;
    if (!file.Create(path))
        return false;
    XmlUtils::CXmlSink out;
    out.SpillTo([&file](std::string_view bytes) { return file.Write(bytes.data(), bytes.size()); },
                kXmlFileSpillBytes);
    return write(out) && out.FinishSpill() && file.Commit();
}

bool WriteTextFileUtf8(const std::wstring& path, const std::wstring& text)
{
    std::string bytes;
    NSCommon::EncodeWideToUtf8(text.data(), text.size(), bytes, false);
    return NSCommon::WriteAllBytes(path, bytes.data(), bytes.size());
}

bool WriteTextFileUtf8(const CFilePath& path, const std::wstring& text)
{
    return WriteTextFileUtf8(FilePathText(path), text);
}

} // namespace OOX
