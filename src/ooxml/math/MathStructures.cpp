#include "ooxml/math/MathStructures.h"

#include <algorithm>

namespace OOX {
namespace Logic {

int32_t CMatrix::ColumnCount() const
{
    int32_t columns = 0;
    for (const auto& item : items)
        if (item && item->getType() == et_Logic_Mr)
            columns = std::max(columns, static_cast<const CMr&>(*item).argumentCount);
    return columns;
}

} // namespace Logic
} // namespace OOX
