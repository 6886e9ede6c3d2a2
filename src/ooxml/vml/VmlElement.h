#pragma once
// The base of the VML sub-element classes: the schema (attributes and
// children) plus the attributes the schema does not name, kept as read and
// written back after the named ones, so nothing a producer puts on a VML
// element is lost. The same base as the word parts' element classes.
#include "ooxml/word/WordPartSupport.h"

namespace OOX {
namespace Vml {

using WordPart::CKeptAttribute;
template <class Derived> using CVmlElement = WordPart::CPartElement<Derived>;

} // namespace Vml
} // namespace OOX
