#include "common/XmlWriter.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace XmlUtils {

namespace {

constexpr size_t kMaxChars = std::numeric_limits<size_t>::max() / sizeof(wchar_t);

// Moves the buffer to a block of newCapacity characters, keeping the first
// length characters.
void Reallocate(detail::WideBuffer& buffer, size_t newCapacity, size_t length)
{
    void* grown = std::realloc(buffer.get(), newCapacity * sizeof(wchar_t));
    if (grown) {
        (void)buffer.release(); // realloc took it over
        buffer.reset(static_cast<wchar_t*>(grown));
        return;
    }
    detail::WideBuffer fresh(static_cast<wchar_t*>(std::malloc(newCapacity * sizeof(wchar_t))));
    if (!fresh)
        throw std::bad_alloc();
    if (length)
        std::memcpy(fresh.get(), buffer.get(), length * sizeof(wchar_t));
    buffer = std::move(fresh);
}

} // namespace

// ---------------------------------------------------------------- CStringWriter

void CStringWriter::AddSize(size_t n)
{
    if (!m_buffer) {
        const size_t capacity = std::max<size_t>(n, 1000);
        if (capacity > kMaxChars)
            throw std::bad_alloc();
        Reallocate(m_buffer, capacity, 0);
        m_capacity = capacity;
        m_length = 0;
        return;
    }
    if (n > kMaxChars - m_length)
        throw std::bad_alloc();
    const size_t needed = m_length + n;
    if (needed <= m_capacity)
        return;
    size_t capacity = m_capacity;
    while (capacity < needed)
        capacity = capacity > kMaxChars / 2 ? kMaxChars : capacity * 2;
    Reallocate(m_buffer, capacity, m_length);
    m_capacity = capacity;
}

void CXmlSink::Truncate(size_t n)
{
    if (n < m_spilled) {
        m_failed = true;
        return;
    }
    m_bytes.resize(std::min(n - m_spilled, m_bytes.size()));
}

void CXmlSink::SpillTo(SpillTarget target, size_t threshold)
{
    m_spill = std::move(target);
    m_spillAt = m_spill ? std::max<size_t>(threshold, 1) : SIZE_MAX;
}

void CXmlSink::Spill()
{
    if (m_bytes.empty())
        return;
    if (!m_failed && !m_spill(m_bytes))
        m_failed = true;
    // After a failure the bytes are dropped all the same: the result is
    // lost anyway, and the sink must not grow without bound.
    m_spilled += m_bytes.size();
    m_bytes.clear();
}

bool CXmlSink::FinishSpill()
{
    if (m_spill)
        Spill();
    return !m_failed;
}

void CXmlSink::WriteEscaped(std::wstring_view text, NSCommon::XmlEscapeContext context)
{
    if (!text.empty())
        BeforeAppend();
    ForEachEscapedChunk(
        text,
        [this](const wchar_t* chunk, size_t length) { NSCommon::AppendWideAsUtf8(chunk, length, m_bytes); },
        context);
}

void CXmlSink::WriteAttribute(std::wstring_view name, std::wstring_view value)
{
    BeforeAppend();
    m_bytes += ' ';
    *this += name;
    m_bytes += "=\"";
    WriteEscaped(value, NSCommon::XmlEscapeContext::Attribute);
    m_bytes += '"';
}

std::wstring CXmlSink::ToWide() const
{
    return NSCommon::Utf8ToWide(m_bytes);
}

void CStringWriter::WriteString(const wchar_t* text, size_t count)
{
    if (!text || count == 0)
        return;
    AddSize(count);
    std::memcpy(m_buffer.get() + m_length, text, count * sizeof(wchar_t));
    m_length += count;
}

void CStringWriter::WriteEncodeXmlString(const wchar_t* text, NSCommon::XmlEscapeContext context)
{
    if (text)
        WriteEncodeXmlString(std::wstring_view(text), context);
}

void CStringWriter::WriteEncodeXmlString(std::wstring_view text, NSCommon::XmlEscapeContext context)
{
    ForEachEscapedChunk(
        text, [this](const wchar_t* chunk, size_t length) { WriteString(chunk, length); }, context);
}

// --------------------------------------------------------------- CXmlTextBuffer

void CXmlTextBuffer::AddSize(size_t n)
{
    const size_t step = std::max<size_t>(n, 1024);
    if (!m_buffer) {
        if (step > kMaxChars)
            throw std::bad_alloc();
        Reallocate(m_buffer, step, 0);
        m_capacity = step;
        m_length = 0;
        return;
    }
    if (n > kMaxChars - m_length)
        throw std::bad_alloc();
    const size_t needed = m_length + n;
    if (needed <= m_capacity)
        return;
    size_t capacity = m_capacity;
    while (capacity < needed)
        capacity = capacity > kMaxChars - step ? kMaxChars : capacity + step;
    Reallocate(m_buffer, capacity, m_length);
    m_capacity = capacity;
}

void CXmlTextBuffer::WriteString(const wchar_t* text, size_t count)
{
    if (!text || count == 0)
        return;
    AddSize(count);
    std::memcpy(m_buffer.get() + m_length, text, count * sizeof(wchar_t));
    m_length += count;
}

void CXmlTextBuffer::WriteINT(int32_t value)
{
    WriteString(NSCommon::IntToWide(value));
}

void CXmlTextBuffer::WriteUInt(uint32_t value)
{
    WriteString(NSCommon::IntToWide(value));
}

void CXmlTextBuffer::WriteEscapedString(std::wstring_view text, NSCommon::XmlEscapeContext context)
{
    ForEachEscapedChunk(
        text, [this](const wchar_t* chunk, size_t length) { WriteString(chunk, length); }, context);
}

void CXmlTextBuffer::StartNode(std::wstring_view name)
{
    AddCharSafe(L'<');
    WriteString(name);
}

void CXmlTextBuffer::WriteNodeEnd(std::wstring_view name)
{
    WriteString(L"</", 2);
    WriteString(name);
    AddCharSafe(L'>');
}

void CXmlTextBuffer::WriteAttribute(std::wstring_view name, std::wstring_view value)
{
    AddCharSafe(L' ');
    WriteString(name);
    WriteString(L"=\"", 2);
    WriteString(value);
    AddCharSafe(L'"');
}

void CXmlTextBuffer::WriteEscapedAttribute(std::wstring_view name, std::wstring_view value)
{
    AddCharSafe(L' ');
    WriteString(name);
    WriteString(L"=\"", 2);
    WriteEscapedString(value, NSCommon::XmlEscapeContext::Attribute);
    AddCharSafe(L'"');
}

void CXmlTextBuffer::WriteIntAttribute(std::wstring_view name, int32_t value)
{
    WriteAttribute(name, NSCommon::IntToWide(value));
}

void CXmlTextBuffer::WriteUIntAttribute(std::wstring_view name, uint32_t value)
{
    WriteAttribute(name, NSCommon::IntToWide(value));
}

void CXmlTextBuffer::Clear()
{
    m_buffer.reset();
    m_capacity = 0;
    m_length = 0;
}

} // namespace XmlUtils

// ------------------------------------------------------------ xml_stream_writer

xml_stream_writer::xml_stream_writer(std::wostream& stream, bool declaration)
    : m_stream(stream), m_firstElement(declaration)
{
}

void xml_stream_writer::close_pending_start_tag()
{
    if (m_open.empty())
        return;
    xml_element_scope* innermost = m_open.back();
    if (innermost->m_startTagOpen) {
        m_stream << L'>';
        innermost->m_startTagOpen = false;
    }
}

void xml_stream_writer::write_text(std::wstring_view text)
{
    close_pending_start_tag();
    xml_element_scope::write_escaped(m_stream, text, NSCommon::XmlEscapeContext::Text);
}

xml_element_scope::xml_element_scope(xml_stream_writer& writer, std::wstring_view name)
    : m_writer(writer), m_name(name)
{
    ++m_writer.m_level;
    m_writer.close_pending_start_tag();
    m_writer.m_firstElement = false;
    m_writer.m_stream << L'<' << m_name;
    m_writer.m_open.push_back(this);
}

xml_element_scope::~xml_element_scope()
{
    if (!m_writer.m_open.empty() && m_writer.m_open.back() == this) {
        m_writer.m_open.pop_back();
        if (m_startTagOpen)
            m_writer.m_stream << L"/>";
        else
            m_writer.m_stream << L"</" << m_name << L'>';
    }
    --m_writer.m_level;
}

void xml_element_scope::attr(std::wstring_view name, std::wstring_view value)
{
    if (!m_startTagOpen)
        return;
    std::wostream& out = m_writer.m_stream;
    out << L' ' << name << L"=\"";
    write_escaped(out, value, NSCommon::XmlEscapeContext::Attribute);
    out << L'"';
}

void xml_element_scope::add_attribute(std::wstring_view name, int value)
{
    attr(name, NSCommon::IntToWide(value));
}

std::wostream& xml_element_scope::content_stream()
{
    m_writer.close_pending_start_tag();
    return m_writer.m_stream;
}

void xml_element_scope::write_escaped(std::wostream& out, std::wstring_view value,
                                      NSCommon::XmlEscapeContext context)
{
    XmlUtils::ForEachEscapedChunk(
        value,
        [&out](const wchar_t* chunk, size_t length) {
            out.write(chunk, static_cast<std::streamsize>(length));
        },
        context);
}

void xml_element_scope::write_int_text(xml_stream_writer& writer, int64_t value)
{
    writer.write_text(NSCommon::IntToWide(value));
}

void xml_element_scope::write_narrow_text(xml_stream_writer& writer, std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    writer.write_text(wide);
}
