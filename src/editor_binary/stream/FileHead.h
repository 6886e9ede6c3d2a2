#pragma once
// The file form of an editor binary: an ASCII head "SIGNATURE;vVERSION;LENGTH;"
// followed at once by the base64 text of LENGTH bytes, with no line breaks
// and nothing after it.
#include "editor_binary/stream/BinaryStreamWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace NSEditorBinary {

namespace Base64Flags {
constexpr int NoPadding = 1;
constexpr int NoLineBreaks = 2;
} // namespace Base64Flags

// Characters the encoder produces for length bytes; -1 when length x 4 does
// not fit a LONG (or the length is negative).
int32_t Base64GetEncodedLength(int32_t length, int flags);
// Appends the padded base64 text of the bytes to out (no line breaks). False,
// with out unchanged, for a negative length or one whose text would not fit.
bool Base64Encode(const uint8_t* data, int32_t length, std::string& out);
// Decodes up to textLength characters (stopping at a NUL) with the common
// base64 decoder: characters outside the alphabet, "=" included, are skipped. On return
// *outputLength holds the bytes counted. False when text or outputLength is
// null, when output is null (count only), or when more bytes came than
// *outputLength allowed (the rest was counted but not stored).
bool Base64Decode(const char* text, std::size_t textLength, uint8_t* output, int32_t* outputLength);

enum class EditorBinaryKind {
    Document,     // "ZEZA", version 5
    Spreadsheet,  // "VUZA", version 2
    Presentation, // "DADI", version 1
};

std::string WriteDocumentHead(int32_t length);
std::string WriteSpreadsheetHead(int32_t length);
std::string WritePresentationHead(int32_t length);
std::string WriteBinaryHead(EditorBinaryKind kind, int32_t length);

// Head and base64 of length bytes; false (out unchanged) when encoding fails.
bool EncodeEditorBinary(EditorBinaryKind kind, const uint8_t* data, int32_t length, std::string& fileText);
// Encodes the finished stream and only then creates the file. False when the
// stream failed, encoding failed or the file cannot be written completely (a
// partly written file is removed).
bool WriteEditorBinaryFile(const std::wstring& path, EditorBinaryKind kind,
                           const CBinaryStreamWriter& writer);

enum class BinaryHeadStatus {
    Ok = 0,
    WrongSignature,
    MissingField, // a ";" or (presentation) a field is missing
    BadLength,    // negative, above the limit, or more than the base64 text can hold
    DecodeFailed, // the base64 text gives more bytes than the head declares
};
const char* BinaryHeadStatusText(BinaryHeadStatus status);

struct CDecodedEditorBinary
{
    std::vector<uint8_t> data; // the decoded bytes, exactly as many as were decoded
    std::string signature;
    std::string versionText; // as written, "v5" for instance
    // The version number of a document or spreadsheet head when it is not 0;
    // 0 otherwise. Parsed afresh for every file: nothing carries over from an
    // earlier conversion.
    int32_t recordedVersion = 0;
    // What the package writer is given: the recorded version, or 5 when the
    // head has none.
    int32_t packageVersion = 5;
};

// Parses the head and decodes the body. The declared length is checked before
// anything is allocated.
BinaryHeadStatus DecodeEditorBinary(EditorBinaryKind kind, const uint8_t* file, std::size_t size,
                                    CDecodedEditorBinary& out);

} // namespace NSEditorBinary
