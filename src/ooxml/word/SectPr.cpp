#include "ooxml/word/SectPr.h"

#include <utility>

namespace OOX {
namespace Logic {

CSectionProperty::CSectionProperty() = default;
CSectionProperty::CSectionProperty(const CSectionProperty& other) = default;
CSectionProperty::CSectionProperty(CSectionProperty&& other) noexcept = default;
CSectionProperty& CSectionProperty::operator=(CSectionProperty&& other) noexcept = default;
CSectionProperty::~CSectionProperty() = default;

CSectionProperty& CSectionProperty::operator=(const CSectionProperty& other)
{
    if (this != &other) {
        CSectionProperty copy(other);
        *this = std::move(copy);
    }
    return *this;
}

} // namespace Logic
} // namespace OOX
