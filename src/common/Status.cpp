#include "common/Status.h"

namespace NSCommon {

const char* StatusCodeText(StatusCode code)
{
    switch (code) {
    case StatusCode::Ok:
        return "ok";
    case StatusCode::NotFound:
        return "not found";
    case StatusCode::CannotRead:
        return "cannot read";
    case StatusCode::CannotWrite:
        return "cannot write";
    case StatusCode::NotWellFormed:
        return "not well-formed";
    case StatusCode::UnknownEncoding:
        return "unknown encoding";
    case StatusCode::NoMainDocument:
        return "no main document";
    case StatusCode::BadFormat:
        return "broken file structure";
    case StatusCode::TooLarge:
        return "too large";
    case StatusCode::Unsupported:
        return "not supported";
    case StatusCode::PasswordNeeded:
        return "password needed";
    case StatusCode::PasswordWrong:
        return "wrong password";
    case StatusCode::OutOfMemory:
        return "out of memory";
    case StatusCode::Internal:
        return "internal error";
    }
    return "unknown failure";
}

std::string Status::Message() const
{
    std::string text;
    if (!m_where.empty())
        text = m_where + ": ";
    if (m_line > 0)
        text += "line " + std::to_string(m_line) + ": ";
    else if (m_offset >= 0)
        text += "offset " + std::to_string(m_offset) + ": ";
    text += StatusCodeText(m_code);
    if (!m_detail.empty())
        text += ": " + m_detail;
    return text;
}

} // namespace NSCommon
