#pragma once
// Writers of XML text: the UTF-8 sink of the element and part writers
// (XmlUtils::CXmlSink), a growable wide buffer with an escaping append
// (XmlUtils::CStringWriter), the text buffer at the head of the presentation
// writer (XmlUtils::CXmlTextBuffer, grown in steps rather than doubled) and a
// writer that streams elements into a wide output stream (xml_stream_writer
// with its element scopes).
//
// Wide text holds UTF-16 code units. Every escaping append writes & < > as
// entities (and " in attribute values), keeps well-formed surrogate pairs, and turns
// each code unit that XML does not allow (control characters other than tab,
// line feed and carriage return, a lone surrogate, U+FFFE, U+FFFF) into one
// blank, so the output is always well-formed. CR is written as &#13; and, in
// attribute values, TAB and LF as &#9; and &#10;, so that a reader's
// normalisation keeps them. Appends that do not know where their text goes
// use the attribute form, which is right in content as well.
#include "common/WideString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace XmlUtils {

namespace detail {
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using WideBuffer = std::unique_ptr<wchar_t, FreeDeleter>;
} // namespace detail

// Calls sink(const wchar_t* chunk, size_t length) for each chunk of the
// escaped form of the text (see the header comment and EscapeXmlText): TAB,
// LF and CR as the context needs; units XML does not allow become blanks, or
// nothing with drop set.
template <class Sink>
void ForEachEscapedChunk(std::wstring_view text, Sink&& sink,
                         NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute,
                         bool drop = false);

// The one sink that element and part writers write into: the XML text as
// UTF-8 in a growable byte buffer, so a part is produced once, in the form
// it is stored in. Markup appended with += is taken as it is (the writer
// built it from names and escaped values); WriteEscaped escapes.
//
// A sink may spill: once it holds a given number of bytes, the next append
// first hands what it holds to the spill target (a file, say) and starts
// over, so a large part is never held whole. size() still counts every byte
// written. Truncate can go back only over bytes not yet spilled; as an
// append that adds nothing never spills, going back over the one append
// made since a size was taken always works (writers take a size before an
// element's '>' and go back to it when nothing followed).
class CXmlSink
{
public:
    // Takes the bytes spilled; false when they could not be kept.
    using SpillTarget = std::function<bool(std::string_view bytes)>;

    CXmlSink() = default;
    CXmlSink(const CXmlSink&) = delete;
    CXmlSink& operator=(const CXmlSink&) = delete;

    CXmlSink& operator+=(std::wstring_view markup)
    {
        if (!markup.empty())
            BeforeAppend();
        NSCommon::AppendWideAsUtf8(markup.data(), markup.size(), m_bytes);
        return *this;
    }
    CXmlSink& operator+=(const wchar_t* markup) { return *this += std::wstring_view(markup); }
    CXmlSink& operator+=(const std::wstring& markup) { return *this += std::wstring_view(markup); }
    CXmlSink& operator+=(wchar_t c)
    {
        BeforeAppend();
        if (static_cast<uint32_t>(c) < 0x80)
            m_bytes += static_cast<char>(c);
        else
            NSCommon::AppendWideAsUtf8(&c, 1, m_bytes);
        return *this;
    }
    // Bytes that are UTF-8 markup already.
    void AppendUtf8(std::string_view bytes)
    {
        if (!bytes.empty())
            BeforeAppend();
        m_bytes.append(bytes);
    }

    // The text escaped for where it goes (see ForEachEscapedChunk).
    void WriteEscaped(std::wstring_view text,
                      NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute);
    // One blank and name="value", the value escaped.
    void WriteAttribute(std::wstring_view name, std::wstring_view value);

    // Every byte written, spilled ones included.
    size_t size() const { return m_spilled + m_bytes.size(); }
    bool empty() const { return size() == 0; }
    // Drops what was written after the first n bytes. Going back over
    // spilled bytes cannot be done: the sink fails then (see Failed).
    void Truncate(size_t n);

    // Spills what is held whenever threshold bytes (at least one) are held.
    void SpillTo(SpillTarget target, size_t threshold);
    // Spills what is still held; false when this or any spill failed.
    bool FinishSpill();
    // True after a spill failed or a Truncate went back over spilled bytes.
    bool Failed() const { return m_failed; }

    // The bytes held (those not spilled).
    const std::string& Bytes() const { return m_bytes; }
    // Hands the bytes over; the sink is empty afterwards.
    std::string Release()
    {
        std::string bytes = std::move(m_bytes);
        m_bytes.clear();
        return bytes;
    }
    // The text as wide text, for callers that need it.
    std::wstring ToWide() const;

private:
    void BeforeAppend()
    {
        if (m_bytes.size() >= m_spillAt)
            Spill();
    }
    void Spill();

    std::string m_bytes;
    SpillTarget m_spill;
    size_t m_spillAt = SIZE_MAX;
    size_t m_spilled = 0;
    bool m_failed = false;
};

// What writer.WriteXml(sink) writes, as wide text (the toXML of the writers).
template <class Writer> std::wstring WrittenXml(const Writer& writer)
{
    CXmlSink out;
    writer.WriteXml(out);
    return out.ToWide();
}

// Growable wide text with an escaping append. Grows from 1000 characters by
// doubling, so large parts are built with few allocations.
class CStringWriter
{
public:
    CStringWriter() = default;
    CStringWriter(const CStringWriter&) = delete;
    CStringWriter& operator=(const CStringWriter&) = delete;

    // Makes room for n more characters.
    void AddSize(size_t n);

    void WriteString(const wchar_t* text, size_t count);
    void WriteString(std::wstring_view text) { WriteString(text.data(), text.size()); }
    void AddChar(wchar_t c) { WriteString(&c, 1); }

    // Appends the zero-terminated text escaped (entities, blanks for units XML
    // does not allow, surrogate pairs kept).
    void WriteEncodeXmlString(const wchar_t* text,
                              NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute);
    // The same for a text that may hold zero units: all of it is taken.
    void WriteEncodeXmlString(std::wstring_view text,
                              NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute);

    std::wstring GetData() const { return std::wstring(m_buffer.get() ? m_buffer.get() : L"", m_length); }
    size_t GetCurSize() const { return m_length; }
    size_t GetCapacity() const { return m_capacity; }
    // Empties the text, keeping the buffer for reuse.
    void ClearNoAttack() { m_length = 0; }

private:
    detail::WideBuffer m_buffer;
    size_t m_capacity = 0;
    size_t m_length = 0; // the cursor is m_buffer + m_length
};

// The wide text buffer that the presentation and drawing models' XML writer
// (CXmlTextWriter) is built on: it grows by at least 1024 characters at a
// time, and offers the node and attribute helpers that do not depend on the
// drawing model.
class CXmlTextBuffer
{
public:
    CXmlTextBuffer() = default;
    CXmlTextBuffer(const CXmlTextBuffer&) = delete;
    CXmlTextBuffer& operator=(const CXmlTextBuffer&) = delete;

    void AddSize(size_t n);

    void WriteString(const wchar_t* text, size_t count);
    void WriteString(std::wstring_view text) { WriteString(text.data(), text.size()); }
    void AddCharSafe(wchar_t c) { WriteString(&c, 1); }
    void WriteINT(int32_t value);
    void WriteUInt(uint32_t value);
    // Escaped as CStringWriter::WriteEncodeXmlString does.
    void WriteEscapedString(std::wstring_view text,
                            NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute);

    // "<" and the name.
    void StartNode(std::wstring_view name);
    // ">".
    void EndAttributes() { AddCharSafe(L'>'); }
    // "</", the name and ">".
    void WriteNodeEnd(std::wstring_view name);
    // A blank, the name, "=" and the value in double quotes, the value as given.
    void WriteAttribute(std::wstring_view name, std::wstring_view value);
    // The same with the value escaped.
    void WriteEscapedAttribute(std::wstring_view name, std::wstring_view value);
    void WriteIntAttribute(std::wstring_view name, int32_t value);
    void WriteUIntAttribute(std::wstring_view name, uint32_t value);
    void WriteBoolAttribute(std::wstring_view name, bool value) { WriteAttribute(name, value ? L"1" : L"0"); }

    std::wstring GetXmlString() const
    {
        return std::wstring(m_buffer.get() ? m_buffer.get() : L"", m_length);
    }
    size_t GetCurSize() const { return m_length; }
    size_t GetCapacity() const { return m_capacity; }
    // Empties the text, keeping the buffer: later appends overwrite it.
    void ClearNoAttack() { m_length = 0; }
    // Frees the buffer.
    void Clear();

private:
    detail::WideBuffer m_buffer;
    size_t m_capacity = 0;
    size_t m_length = 0;
};

} // namespace XmlUtils

class xml_element_scope;

// Writes elements straight into a wide output stream. Elements are opened and
// closed by xml_element_scope objects, which must nest (they are meant to be
// locals): the innermost one is the last of the stack.
class xml_stream_writer
{
public:
    // The declaration flag tells the caller's wish for an XML declaration; it
    // is kept and cleared when the first element is opened.
    xml_stream_writer(std::wostream& stream, bool declaration);
    xml_stream_writer(const xml_stream_writer&) = delete;
    xml_stream_writer& operator=(const xml_stream_writer&) = delete;

    // Writes ">" when the innermost open element's start tag is still open.
    void close_pending_start_tag();

    // Closes a pending start tag and writes the text escaped as content.
    void write_text(std::wstring_view text);

    std::wostream& stream() { return m_stream; }
    int level() const { return m_level; }
    bool first_element_pending() const { return m_firstElement; }

private:
    friend class xml_element_scope;
    int m_level = 0;
    std::wostream& m_stream;
    bool m_firstElement;
    std::deque<xml_element_scope*> m_open;
};

class xml_element_scope
{
public:
    xml_element_scope(xml_stream_writer& writer, std::wstring_view name);
    ~xml_element_scope();
    xml_element_scope(const xml_element_scope&) = delete;
    xml_element_scope& operator=(const xml_element_scope&) = delete;

    // An attribute: a blank, the name, "=", the value escaped in double
    // quotes. Written only while this element's start tag is still open; once
    // content was written an attribute would break the markup, so it is left
    // out.
    void attr(std::wstring_view name, std::wstring_view value);
    void add_attribute(std::wstring_view name, const wchar_t* value)
    {
        attr(name, value ? std::wstring_view(value) : std::wstring_view());
    }
    void add_attribute(std::wstring_view name, int value);

    // Closes the pending start tag and returns the stream for raw content.
    std::wostream& content_stream();
    // Element text, escaped.
    void text(std::wstring_view value) { m_writer.write_text(value); }

    // Writes the value escaped into the stream: the five markup characters as
    // entities, units that XML does not allow as blanks, surrogate pairs kept.
    static void write_escaped(std::wostream& out, std::wstring_view value,
                              NSCommon::XmlEscapeContext context = NSCommon::XmlEscapeContext::Attribute);

    static void write_int_text(xml_stream_writer& writer, int64_t value);
    static void write_narrow_text(xml_stream_writer& writer, std::string_view text);

private:
    friend class xml_stream_writer;
    xml_stream_writer& m_writer;
    std::wstring m_name;
    bool m_startTagOpen = true;
};

// ---------------------------------------------------------------------------

namespace XmlUtils {

namespace detail {
inline bool IsHighSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
inline bool IsLowSurrogate(uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}
} // namespace detail

template <class Sink>
void ForEachEscapedChunk(std::wstring_view text, Sink&& sink, NSCommon::XmlEscapeContext context, bool drop)
{
    static const wchar_t blank = L' ';
    static const wchar_t replacement = 0xFFFD;
    const bool inAttribute = context == NSCommon::XmlEscapeContext::Attribute;
    const wchar_t* p = text.data();
    const size_t n = text.size();
    size_t runStart = 0; // characters that go out unchanged are passed in runs
    auto flush = [&](size_t end) {
        if (end > runStart)
            sink(p + runStart, end - runStart);
    };
    for (size_t i = 0; i < n; ++i) {
        const uint32_t u = static_cast<uint32_t>(p[i]);
        if (u >= 0x20 && u < 0xD800 && u != L'&' && u != L'<' && u != L'>' && (u != L'"' || !inAttribute))
            continue;
        if ((u >= 0xE000 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0x10FFFF))
            continue;
        if ((u == 0x09 || u == 0x0A) && !inAttribute)
            continue;
        if (detail::IsHighSurrogate(u) && i + 1 < n &&
            detail::IsLowSurrogate(static_cast<uint32_t>(p[i + 1]))) {
            ++i; // a well-formed pair stays
            continue;
        }
        flush(i);
        runStart = i + 1;
        switch (u) {
        case L'&':
            sink(L"&amp;", 5);
            break;
        case L'<':
            sink(L"&lt;", 4);
            break;
        case L'>':
            sink(L"&gt;", 4);
            break;
        case L'"':
            sink(L"&quot;", 6);
            break;
        case 0x09:
            sink(L"&#9;", 4);
            break;
        case 0x0A:
            sink(L"&#10;", 5);
            break;
        case 0x0D:
            sink(L"&#13;", 5);
            break;
        default:
            if (detail::IsHighSurrogate(u) || detail::IsLowSurrogate(u))
                sink(&replacement, 1); // a lone surrogate: the character is lost, its place is not
            else if (!drop)
                sink(&blank, 1); // not allowed in XML
            break;
        }
    }
    flush(n);
}

} // namespace XmlUtils
