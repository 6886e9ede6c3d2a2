#pragma once
// Math records back to Office math: each record becomes an element of the
// math model, each structure collecting its parts as they come, and the
// whole zone or math paragraph is then written by the model, so its children
// stand in schema order whatever the order of the records (a subscript
// written base last still reads back base first) and every text is escaped
// by the model's one escaper.
//
// Records the reader does not list are passed over by their length, as is a
// property whose value has another size than its kind in the catalogue. A
// property record without a value gives its element without a value, which
// is what it was written from. Nesting is bounded by the record reader's one
// depth counter.
#include "editor_binary/document/DocumentFraming.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace NSEditorBinary {
namespace Document {

// Reads an ordinary run between the equations of a math paragraph (a body
// of length bytes) and appends its element to out.
using MathRunReader = std::function<int(int32_t length, std::wstring& out)>;

// The body of a math zone (paragraph false) or math paragraph record of
// length bytes, appended to out as its element whatever the result; returns
// the result of the records loop. The fonts named by run properties join
// usedFonts when given.
int ReadParagraphMath(CRecordReader& reader, bool paragraph, int32_t length, std::wstring& out,
                      const MathRunReader& runs, std::set<std::wstring>* usedFonts = nullptr);

// The items of the settings' math record (length bytes), appended to out as
// one m:mathPr whatever the result; returns the result of the records loop.
int ReadMathSettings(CRecordReader& reader, int32_t length, std::wstring& out);

} // namespace Document
} // namespace NSEditorBinary
