#include "ooxml/word/RunProperty.h"

#include <utility>

namespace OOX {
namespace Logic {

CRunProperty::CRunProperty() = default;
CRunProperty::CRunProperty(const CRunProperty& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CRunProperty& CRunProperty::operator=(const CRunProperty& other)
{
    if (this != &other) {
        CRunProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CRunProperty::CRunProperty(CRunProperty&& other) noexcept = default;
CRunProperty& CRunProperty::operator=(CRunProperty&& other) noexcept = default;
CRunProperty::~CRunProperty() = default;

namespace {

// Tells whether every row of the schema is empty.
struct EmptyRows
{
    const CRunProperty& self;
    bool empty = true;

    template <class M> void Attribute(ENamespace, const wchar_t*, M CRunProperty::*member, unsigned = 0)
    {
        empty = empty && !(self.*member).IsInit();
    }
    template <class M> void Child(ENamespace, const wchar_t*, M CRunProperty::*member, unsigned = 0)
    {
        empty = empty && !(self.*member).IsInit();
    }
    template <class M> void Children(ENamespace, const wchar_t*, M CRunProperty::*member, unsigned = 0)
    {
        empty = empty && (self.*member).empty();
    }
    void Unknown(std::vector<CRawElement> CRunProperty::*member, unsigned = 0, UnknownRank = nullptr)
    {
        empty = empty && (self.*member).empty();
    }
    void Repeated(RepeatedChild) {}
};

} // namespace

bool CRunProperty::IsEmpty() const
{
    if (inRevision)
        return false;
    EmptyRows rows{*this};
    Schema(rows);
    return rows.empty;
}

const CRunProperty* CRunProperty::SharedEmpty()
{
    // Never destroyed: holders may outlive static destruction.
    static const CRunProperty* const empty = new CRunProperty();
    return empty;
}

int CRunProperty::ExtensionRank(const XmlName& name)
{
    static const wchar_t* const kW14Order[] = {L"glow",     L"shadow",     L"reflection",    L"textOutline",
                                               L"textFill", L"scene3d",    L"props3d",       L"ligatures",
                                               L"numForm",  L"numSpacing", L"stylisticSets", L"cntxtAlts"};
    if (name.ns == ENamespace::W14)
        for (int i = 0; i < static_cast<int>(sizeof(kW14Order) / sizeof(kW14Order[0])); ++i)
            if (name.local == kW14Order[i])
                return i;
    return 100;
}

CRunProperty CRunProperty::Merge(const CRunProperty& first, const CRunProperty& second)
{
    return MergeSchema(first, second);
}

} // namespace Logic
} // namespace OOX
