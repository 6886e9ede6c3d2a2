#pragma once
// Relationships of one part: the list read from and written to its
// relationship part ("_rels/<name>.rels"), and the identifiers that parts use
// to point at each other.
#include "common/File.h"
#include "common/FilePath.h"
#include "common/SmartPtr.h"
#include "common/XmlWriter.h"
#include "ooxml/package/FileType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace XmlUtils {
class CXmlLiteReader;
class CXmlNode;

// "<" name " " attributes " />".
std::wstring CreateEmptyNode(const std::wstring& name, const std::wstring& attributes);

class CAttributeList
{
public:
    // Appends one blank, the name, "=" and the value in double quotes. The
    // value is escaped: it usually comes from a document.
    static void Write(std::wstring& attributes, const std::wstring& name, const std::wstring& value);
};
} // namespace XmlUtils

namespace OOX {

class External;

// "rId" followed by a canonical decimal number that fits 32 bits is held as
// the number (so a new identifier can follow the highest one); anything else
// is kept as its text, so it is written back exactly as the parts refer to it.
class RId
{
public:
    RId() = default;
    explicit RId(uint32_t number) : m_number(number) {}
    explicit RId(const std::wstring& text);

    std::wstring ToString() const;
    RId next() const { return RId(m_number + 1); }
    uint32_t GetNumber() const { return m_number; }
    const std::wstring& GetText() const { return m_text; }
    bool operator==(const RId& other) const { return m_number == other.m_number && m_text == other.m_text; }
    bool operator!=(const RId& other) const { return !(*this == other); }

private:
    uint32_t m_number = 0;
    std::wstring m_text;
};

namespace Rels {

class CRelationShip
{
public:
    CRelationShip() = default;
    explicit CRelationShip(XmlUtils::CXmlLiteReader& reader) { fromXML(reader); }
    // Relationship of a part written by this program. Blanks of the target
    // become "_" (the writer names the file the same way).
    CRelationShip(const RId& id, const std::wstring& type, const CFilePath& target);
    CRelationShip(const RId& id, const NSCommon::smart_ptr<External>& external);
    virtual ~CRelationShip() = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader);
    void fromXML(const XmlUtils::CXmlNode& node);
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;
    int getType() const { return 3; }

    RId rId() const { return m_rId; }
    std::wstring Type() const { return m_type; }
    CFilePath Target() const { return m_target; }
    // The target exactly as written in the relationship part (internal
    // targets are resolved from it, not from the normalised path).
    const std::wstring& TargetText() const { return m_targetText; }
    bool IsExternal() const { return m_targetMode && *m_targetMode == L"External"; }
    const std::optional<std::wstring>& TargetMode() const { return m_targetMode; }

private:
    void SetTarget(const std::wstring& text);

    RId m_rId;
    CFilePath m_target;
    std::wstring m_targetText;
    std::wstring m_type;
    std::optional<std::wstring> m_targetMode;
};

} // namespace Rels

class CRels
{
public:
    CRels() = default;
    CRels(const CRels&) = delete;
    CRels& operator=(const CRels&) = delete;

    // "word\document.xml" -> "word\_rels\document.xml.rels"; a path ending in
    // a separator (the package folder) -> "<folder>\_rels\.rels".
    static CFilePath RelsPath(const CFilePath& partPath);

    // Appends the relationships of the part. True when there is no
    // relationship part or it was read; false when one is there but cannot
    // be read, is not a relationship part, or lists more relationships than
    // any real document has (the list then keeps what came before).
    bool Read(const CFilePath& partPath);

    std::unique_ptr<Rels::CRelationShip> GetRel(const RId& id) const;
    // Adds the relationship of a part that was just written under target
    // (relative to the owner). Unknown types add nothing; a target without
    // extension gets ".bin" (OLE objects) or ".wmf" (pictures), else nothing.
    void Registration(const RId& id, const FileType& type, const CFilePath& target);
    void AddExternal(const RId& id, const NSCommon::smart_ptr<External>& external);
    void Add(std::unique_ptr<Rels::CRelationShip> relation) { m_arRelations.push_back(std::move(relation)); }

    // Writes the relationship part of the owner (folders made as needed)
    // when the list is not empty. False when it could not be written.
    bool Write(const CFilePath& ownerPath) const;
    void WriteXml(XmlUtils::CXmlSink& out) const;
    std::wstring toXML() const;

    void Clear() { m_arRelations.clear(); }
    std::vector<std::unique_ptr<Rels::CRelationShip>> m_arRelations;
};

// Writes the whole text as UTF-8 without byte-order mark (every character,
// a zero included); false when the file could not be created or written.
bool WriteTextFileUtf8(const std::wstring& path, const std::wstring& text);
bool WriteTextFileUtf8(const CFilePath& path, const std::wstring& text);
// Writes what write(sink) writes as the whole file, through the one atomic
// file writer, handing the bytes to the file every few megabytes rather than
// holding the part whole; false (and the file that was there untouched) when
// any of it failed, write itself included (it returns false then).
bool WriteXmlFile(const std::wstring& path, const std::function<bool(XmlUtils::CXmlSink&)>& write);
// The same for what the writer's WriteXml writes.
template <class W> bool WriteXmlFile(const std::wstring& path, const W& writer)
{
    return WriteXmlFile(path, std::function<bool(XmlUtils::CXmlSink&)>([&writer](XmlUtils::CXmlSink& out) {
                            writer.WriteXml(out);
                            return true;
                        }));
}

// Most relationships one part may list.
constexpr std::size_t kMaxRelationshipsPerPart = 100000;

} // namespace OOX
