#include "ooxml/word/SettingsElements.h"

#include "common/XmlNode.h"

namespace OOX {

namespace Settings {

// ------------------------------------------------------------------ CCompat

namespace {

using COptionMember = NSCommon::nullable<CValText> CCompat::*;

// The member of the option row of a local name (null: not an option).
class OptionFinder
{
public:
    explicit OptionFinder(std::wstring_view local) : m_local(local) {}

    template <class... A> void Attribute(A&&...) {}
    void Child(ENamespace, const wchar_t* local, COptionMember member, unsigned = 0)
    {
        if (found == nullptr && m_local == local)
            found = member;
    }
    template <class... A> void Child(A&&...) {}
    template <class... A> void Children(A&&...) {}
    template <class... A> void Unknown(A&&...) {}
    void Repeated(RepeatedChild) {}

    COptionMember found = nullptr;

private:
    std::wstring_view m_local;
};

COptionMember FindOption(std::wstring_view localName)
{
    OptionFinder finder(localName);
    CCompat::Schema(finder);
    return finder.found;
}

} // namespace

const std::wstring* CCompat::Option(std::wstring_view localName) const
{
    static const std::wstring kTrue = L"true";
    const COptionMember member = FindOption(localName);
    if (member == nullptr || !(this->*member).IsInit())
        return nullptr;
    const NSCommon::nullable_string& value = (this->*member)->m_oVal;
    return value.IsInit() ? value.GetPointer() : &kTrue;
}

void CCompat::SetOption(std::wstring_view localName, bool value)
{
    const COptionMember member = FindOption(localName);
    if (member == nullptr)
        return;
    NSCommon::nullable<CValText>& option = this->*member;
    if (!option.IsInit())
        option.Init();
    option->m_oVal = std::wstring(value ? L"true" : L"false");
}

} // namespace Settings
} // namespace OOX
