#include "ooxml/word/Settings.h"

#include <type_traits>

namespace OOX {

namespace {

constexpr std::wstring_view kSchemaLibraryUri = L"http://schemas.openxmlformats.org/schemaLibrary/2006/main";

template <class T> void ReadSetting(NSCommon::nullable<T>& member, XmlUtils::CXmlLiteReader& reader)
{
    member = reader; // the last occurrence wins
}
template <class T> void ReadSetting(std::vector<T>& list, XmlUtils::CXmlLiteReader& reader)
{
    list.emplace_back(reader);
}

template <class T> void ClearSetting(NSCommon::nullable<T>& member)
{
    member.reset();
}
template <class T> void ClearSetting(std::vector<T>& list)
{
    list.clear();
}

std::wstring ElementName(ENamespace ns, const wchar_t* local)
{
    return QualifiedAttributeName(ns, local);
}

template <class T> void WriteValue(std::wstring& out, ENamespace ns, const wchar_t* local, const T& value)
{
    if constexpr (std::is_base_of<WritingElement, T>::value) {
        out += value.toXML();
    } else if constexpr (std::is_same<T, Settings::CEmpty>::value) {
        out += L"<" + ElementName(ns, local) + L"/>";
    } else {
        out += L"<" + ElementName(ns, local) + L" " + value.ToString() + L"/>";
    }
}

template <class T>
void WriteSetting(std::wstring& out, ENamespace ns, const wchar_t* local, const NSCommon::nullable<T>& member)
{
    if (member.IsInit())
        WriteValue(out, ns, local, *member);
}
template <class T>
void WriteSetting(std::wstring& out, ENamespace ns, const wchar_t* local, const std::vector<T>& list)
{
    for (const T& value : list)
        WriteValue(out, ns, local, value);
}

} // namespace

bool CSettings::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"settings");
}

void CSettings::ClearPart()
{
    ForEachSetting([](ENamespace, const wchar_t*, auto& member) { ClearSetting(member); });
    m_arrUnknown.clear();
}

void CSettings::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        const bool schemaLibrary = ReaderIsUri(reader, kSchemaLibraryUri, L"schemaLibrary");
        bool matched = false;
        ForEachSetting([&](ENamespace ns, const wchar_t* local, auto& member) {
            if (matched)
                return;
            const bool same =
                ns == ENamespace::Other ? schemaLibrary && name.local == local : name.Is(ns, local);
            if (!same)
                return;
            matched = true;
            ReadSetting(member, reader);
        });
        if (!matched)
            m_arrUnknown.emplace_back(reader);
    }
}

std::wstring CSettings::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:settings";
    m_oRootNamespaces.Write(out, {L"mc", L"o", L"r", L"m", L"v", L"w10", L"w", L"w14", L"sl"}, {L"w14"});
    out += L">";
    const_cast<CSettings&>(*this).ForEachSetting(
        [&out](ENamespace ns, const wchar_t* local, const auto& member) {
            WriteSetting(out, ns, local, member);
        });
    for (const CKeptElement& unknown : m_arrUnknown)
        out += unknown.toXML();
    out += L"</w:settings>";
    return out;
}

} // namespace OOX
