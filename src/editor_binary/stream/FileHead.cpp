#include "editor_binary/stream/FileHead.h"

#include "common/Base64.h"
#include "common/File.h"
#include "common/NativePath.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace NSEditorBinary {

namespace {

struct KindInfo
{
    const char* signature;
    int32_t version;
};

KindInfo InfoOf(EditorBinaryKind kind)
{
    switch (kind) {
    case EditorBinaryKind::Document:
        return {"ZEZA", 5};
    case EditorBinaryKind::Spreadsheet:
        return {"VUZA", 2};
    case EditorBinaryKind::Presentation:
        return {"DADI", 1};
    }
    return {"ZEZA", 5};
}

} // namespace

int32_t Base64GetEncodedLength(int32_t length, int flags)
{
    if (length < 0 || length > std::numeric_limits<int32_t>::max() / 4)
        return -1;
    int64_t result = static_cast<int64_t>(length) * 4 / 3;
    if (!(flags & Base64Flags::NoPadding))
        result += length % 3;
    const int64_t onLine = result % 76;
    if (onLine % 4 != 0)
        result += 4 - onLine % 4;
    if (!(flags & Base64Flags::NoLineBreaks))
        result += 2 * (result / 76 + 1);
    return result > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(result);
}

bool Base64Encode(const uint8_t* data, int32_t length, std::string& out)
{
    const int32_t encoded = Base64GetEncodedLength(length, Base64Flags::NoLineBreaks);
    if (encoded < 0 || (length > 0 && !data))
        return false;
    out += NSCommon::Base64Encode(data, static_cast<std::size_t>(length));
    return true;
}

bool Base64Decode(const char* text, std::size_t textLength, uint8_t* output, int32_t* outputLength)
{
    if (!text || !outputLength)
        return false;
    const std::vector<unsigned char> bytes = NSCommon::Base64Decode(std::string_view(text, textLength));
    const bool fits = output && bytes.size() <= static_cast<std::size_t>(std::max<int32_t>(*outputLength, 0));
    if (fits && !bytes.empty())
        std::memcpy(output, bytes.data(), bytes.size());
    *outputLength =
        static_cast<int32_t>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int32_t>::max()));
    return fits;
}

std::string WriteBinaryHead(EditorBinaryKind kind, int32_t length)
{
    const KindInfo info = InfoOf(kind);
    return std::string(info.signature) + ";v" + NSCommon::IntToString(info.version) + ";" +
           NSCommon::IntToString(length) + ";";
}

std::string WriteDocumentHead(int32_t length)
{
    return WriteBinaryHead(EditorBinaryKind::Document, length);
}

std::string WriteSpreadsheetHead(int32_t length)
{
    return WriteBinaryHead(EditorBinaryKind::Spreadsheet, length);
}

std::string WritePresentationHead(int32_t length)
{
    return WriteBinaryHead(EditorBinaryKind::Presentation, length);
}

bool EncodeEditorBinary(EditorBinaryKind kind, const uint8_t* data, int32_t length, std::string& fileText)
{
    if (length < 0 || length > kMaxBinarySize)
        return false;
    std::string text = WriteBinaryHead(kind, length);
    if (!Base64Encode(data, length, text))
        return false;
    fileText = std::move(text);
    return true;
}

bool WriteEditorBinaryFile(const std::wstring& path, EditorBinaryKind kind, const CBinaryStreamWriter& writer)
{
    if (!writer.IsOk())
        return false;
    std::string text;
    if (!EncodeEditorBinary(kind, writer.GetBuffer(), writer.GetPosition(), text))
        return false; // nothing created
    if (NSCommon::WriteAllBytes(path, text.data(), text.size()))
        return true;
    std::string native;
    if (NSCommon::ToNativePathChecked(path, native))
        std::remove(native.c_str());
    return false;
}

const char* BinaryHeadStatusText(BinaryHeadStatus status)
{
    switch (status) {
    case BinaryHeadStatus::Ok:
        return "ok";
    case BinaryHeadStatus::WrongSignature:
        return "the editor binary has the wrong signature";
    case BinaryHeadStatus::MissingField:
        return "the head of the editor binary is incomplete";
    case BinaryHeadStatus::BadLength:
        return "the editor binary declares an impossible length";
    case BinaryHeadStatus::DecodeFailed:
        return "the base64 text of the editor binary holds more than its head declares";
    }
    return "unknown head status";
}

BinaryHeadStatus DecodeEditorBinary(EditorBinaryKind kind, const uint8_t* file, std::size_t size,
                                    CDecodedEditorBinary& out)
{
    out = CDecodedEditorBinary();
    const std::string_view text(reinterpret_cast<const char*>(file), file ? size : 0);
    std::size_t versionStart = 0;
    if (kind == EditorBinaryKind::Presentation) {
        const std::size_t first = text.find(';');
        if (first == std::string_view::npos || first == 0)
            return BinaryHeadStatus::MissingField;
        out.signature = std::string(text.substr(0, first));
        versionStart = first + 1;
    } else {
        const std::string_view signature = InfoOf(kind).signature;
        if (text.size() <= 4 || text.substr(0, 4) != signature)
            return BinaryHeadStatus::WrongSignature;
        out.signature = std::string(signature);
        versionStart = 5; // the character after the signature is taken to be the separator
    }
    const std::size_t second = text.find(';', versionStart);
    if (second == std::string_view::npos)
        return BinaryHeadStatus::MissingField;
    const std::size_t third = text.find(';', second + 1);
    if (third == std::string_view::npos)
        return BinaryHeadStatus::MissingField;
    const std::string_view version = text.substr(versionStart, second - versionStart);
    const std::string_view lengthText = text.substr(second + 1, third - second - 1);
    if (kind == EditorBinaryKind::Presentation && (version.empty() || lengthText.empty()))
        return BinaryHeadStatus::MissingField;
    out.versionText = std::string(version);
    if (kind != EditorBinaryKind::Presentation && !version.empty()) {
        const int64_t number = NSCommon::ParseInteger(version.substr(1), std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max());
        if (number != 0) {
            out.recordedVersion = static_cast<int32_t>(number);
            out.packageVersion = out.recordedVersion;
        }
    }

    // The claim is checked against what the base64 text can hold before
    // anything is allocated.
    const int64_t declared = NSCommon::ParseInteger(lengthText, -1, int64_t(kMaxBinarySize) + 1);
    const std::size_t bodyLength = text.size() - (third + 1);
    const uint64_t bound = static_cast<uint64_t>(bodyLength) * 3 / 4 + 3;
    if (declared < 0 || declared > kMaxBinarySize || static_cast<uint64_t>(declared) > bound)
        return BinaryHeadStatus::BadLength;
    // Decoded in place of a copy: the text bounds what it can give.
    std::vector<unsigned char> decoded = NSCommon::Base64Decode(text.substr(third + 1));
    if (decoded.size() > static_cast<uint64_t>(declared))
        return BinaryHeadStatus::DecodeFailed;
    out.data = std::move(decoded);
    return BinaryHeadStatus::Ok;
}

} // namespace NSEditorBinary
