#include "ooxml/types/VmlPath.h"

#include "common/NumberText.h"

#include <cwctype>
#include <string_view>

namespace SimpleTypes {
namespace Vml {
namespace {

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool StartsOperand(wchar_t c)
{
    return IsDigit(c) || c == L'-' || c == L'+' || c == L'@' || c == L'#' || c == L'.';
}

// Reads the operand at text[pos] (a sign, digits, "@n", "#n"; a fraction
// part is read and dropped) and moves pos past it.
TVmlOperand ReadNumericOperand(std::wstring_view text, std::size_t& pos)
{
    TVmlOperand operand;
    if (text[pos] == L'@' || text[pos] == L'#') {
        operand.kind = text[pos] == L'@' ? vmloperandFormula : vmloperandAdjust;
        ++pos;
    }
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == L'-' || text[pos] == L'+'))
        ++pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    operand.value = NSCommon::ParseInt32(text.substr(start, pos - start));
    if (pos < text.size() && text[pos] == L'.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            ++pos;
    }
    return operand;
}

// The command that starts at text[pos]: two letters when they name one,
// else one letter.
bool ReadCommand(std::wstring_view text, std::size_t& pos, EVmlPathCommand& command)
{
    if (pos + 1 < text.size()) {
        if (auto two = NSCommon::ParseEnum<EVmlPathCommand>(text.substr(pos, 2))) {
            command = *two;
            pos += 2;
            return true;
        }
    }
    auto one = NSCommon::ParseEnum<EVmlPathCommand>(text.substr(pos, 1));
    ++pos;
    if (!one)
        return false;
    command = *one;
    return true;
}

} // namespace

std::wstring CVmlPath::FromString(const std::wstring& text)
{
    m_sText = text;
    m_arrCommands.clear();
    const std::wstring_view view(m_sText);
    TVmlPathCommand* current = nullptr;
    bool valueSinceSeparator = false; // an operand stands since the command or the last comma
    std::size_t pos = 0;
    while (pos < view.size()) {
        const wchar_t c = view[pos];
        if (IsLetter(c)) {
            if (current != nullptr && !valueSinceSeparator && !current->operands.empty())
                current->operands.emplace_back(); // "l21600," ends with an empty operand
            EVmlPathCommand command;
            if (ReadCommand(view, pos, command)) {
                m_arrCommands.push_back(TVmlPathCommand{command, {}});
                current = &m_arrCommands.back();
            } else {
                current = nullptr;
            }
            valueSinceSeparator = false;
        } else if (c == L',') {
            if (current != nullptr && !valueSinceSeparator)
                current->operands.emplace_back();
            valueSinceSeparator = false;
            ++pos;
        } else if (StartsOperand(c)) {
            const TVmlOperand operand = ReadNumericOperand(view, pos);
            if (current != nullptr)
                current->operands.push_back(operand);
            valueSinceSeparator = true;
        } else {
            ++pos; // blanks and anything else
        }
    }
    if (current != nullptr && !valueSinceSeparator && !current->operands.empty())
        current->operands.emplace_back();
    return m_sText;
}

std::wstring CVmlFormula::FromString(const std::wstring& text)
{
    m_sText = text;
    m_bValid = false;
    m_eOperation = vmlformulaVal;
    m_arrOperands.clear();

    std::vector<std::wstring_view> words;
    const std::wstring_view view(m_sText);
    std::size_t pos = 0;
    while (pos < view.size()) {
        while (pos < view.size() && std::iswspace(view[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < view.size() && !std::iswspace(view[pos]))
            ++pos;
        if (pos > start)
            words.push_back(view.substr(start, pos - start));
    }
    if (words.empty() || words.size() > kMaxOperands + 1)
        return m_sText;
    const auto operation = NSCommon::ParseEnum<EVmlFormulaOperation>(words[0]);
    if (!operation)
        return m_sText;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::wstring_view word = words[i];
        TVmlOperand operand;
        if (StartsOperand(word[0])) {
            std::size_t at = 0;
            operand = ReadNumericOperand(word, at);
            if (at != word.size())
                return m_sText; // "12ab" is no operand
        } else {
            operand.kind = vmloperandNamed;
            operand.name = std::wstring(word);
        }
        m_arrOperands.push_back(std::move(operand));
    }
    m_eOperation = *operation;
    m_bValid = true;
    return m_sText;
}

} // namespace Vml
} // namespace SimpleTypes
