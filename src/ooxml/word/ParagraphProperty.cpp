#include "ooxml/word/ParagraphProperty.h"

#include <utility>

namespace OOX {
namespace Logic {

CParagraphProperty::CParagraphProperty() = default;
CParagraphProperty::CParagraphProperty(const CParagraphProperty& other) = default;
// Copy first, then take the copy over: the source may be owned by this
// object (the inner set of its own revision).
CParagraphProperty& CParagraphProperty::operator=(const CParagraphProperty& other)
{
    if (this != &other) {
        CParagraphProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}
CParagraphProperty::CParagraphProperty(CParagraphProperty&& other) noexcept = default;
CParagraphProperty& CParagraphProperty::operator=(CParagraphProperty&& other) noexcept = default;
CParagraphProperty::~CParagraphProperty() = default;

CParagraphProperty CParagraphProperty::Merge(const CParagraphProperty& first,
                                             const CParagraphProperty& second)
{
    return MergeSchema(first, second);
}

} // namespace Logic
} // namespace OOX
