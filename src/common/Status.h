#pragma once
// The result of a reader, a writer or a conversion step: what failed, where,
// and why, as one value. Success carries nothing. The texts of the causes
// come from one table (StatusCodeText), so the same cause reads the same in
// every message.
//
// A failure names the file or the package part it is about ("word/
// document.xml", a destination path), and where it is known, the line of an
// XML part or the byte offset in a binary file. Message() gives the one line
// the converter prints on standard error:
//   "word/document.xml: line 12: not well-formed"
#include <cstdint>
#include <string>
#include <utility>

namespace NSCommon {

enum class StatusCode : int {
    Ok = 0,
    NotFound,        // the file or part does not exist
    CannotRead,      // it exists but cannot be opened or read
    CannotWrite,     // a file or folder cannot be created, written or renamed
    NotWellFormed,   // XML that does not parse
    UnknownEncoding, // a text encoding the system does not know
    NoMainDocument,  // a package without the part its type needs
    BadFormat,       // a file whose structure is broken
    TooLarge,        // above a size or count limit
    Unsupported,     // a valid input this build cannot convert
    PasswordNeeded,  // encrypted, and no password given
    PasswordWrong,   // encrypted, and the password does not open it
    OutOfMemory,     // an allocation failed
    Internal,        // a fault of the converter itself (an exception)
};

// The cause as the message says it ("not well-formed", ...).
const char* StatusCodeText(StatusCode code);

class Status
{
public:
    Status() = default; // success
    explicit Status(StatusCode code, std::string where = {}, std::string detail = {})
        : m_code(code), m_where(std::move(where)), m_detail(std::move(detail))
    {
    }

    static Status Ok() { return Status(); }

    bool ok() const { return m_code == StatusCode::Ok; }
    StatusCode code() const { return m_code; }
    // The file or part the failure is about (UTF-8; may be empty).
    const std::string& where() const { return m_where; }
    // 1-based line of a text part; 0 when unknown.
    int64_t line() const { return m_line; }
    // Byte offset in a binary file; -1 when unknown.
    int64_t offset() const { return m_offset; }
    // What the code's text alone does not say (may be empty).
    const std::string& detail() const { return m_detail; }

    Status& AtLine(int64_t line)
    {
        m_line = line;
        return *this;
    }
    Status& AtOffset(int64_t offset)
    {
        m_offset = offset;
        return *this;
    }
    // Names the file or part when the failure does not name one yet (an
    // inner reader knows the line, its caller the part).
    Status& In(const std::string& where)
    {
        if (m_where.empty())
            m_where = where;
        return *this;
    }

    // "where: line N: cause: detail", parts left out when unknown.
    std::string Message() const;

private:
    StatusCode m_code = StatusCode::Ok;
    std::string m_where;
    std::string m_detail;
    int64_t m_line = 0;
    int64_t m_offset = -1;
};

} // namespace NSCommon
