#include "txt/TxtNumbering.h"

#include "common/NumberText.h"
#include "ooxml/word/Numbering.h"

#include <climits>

namespace TxtXml {
namespace {

// Labels come from untrusted numbers: letters and thousands of roman figures
// repeat, so a start value of two billion would make a label of millions of
// characters. Past this many repeats the number is written in decimal.
constexpr int kMaxRepeats = 32;

std::optional<int> DecimalValue(const NSCommon::nullable<ComplexTypes::Word::CDecimalNumber>& value)
{
    if (!value.IsInit() || !value->m_oVal.IsInit())
        return std::nullopt;
    return value->m_oVal->GetValue();
}

std::optional<int> LevelIndex(const NSCommon::nullable<SimpleTypes::CDecimalNumber<>>& value)
{
    if (!value.IsInit())
        return std::nullopt;
    return value->GetValue();
}

CNumberingLevel TakeLevel(const OOX::Numbering::CLvl& source)
{
    CNumberingLevel level;
    level.start = DecimalValue(source.m_oStart);
    if (source.m_oNumFmt.IsInit() && source.m_oNumFmt->m_oVal.IsInit())
        level.format = source.m_oNumFmt->m_oVal->ToString();
    if (source.m_oText.IsInit() && source.m_oText->m_sVal.IsInit())
        level.text = *source.m_oText->m_sVal;
    level.restart = DecimalValue(source.m_oLvlRestart);
    level.legal = source.m_oIsLgl.IsInit() && source.m_oIsLgl->m_oVal.ToBool();
    return level;
}

bool ValidLevel(const std::optional<int>& level)
{
    return level && *level >= 0 && *level < kNumberingLevels;
}

int SaturatingIncrement(int value)
{
    return value == INT_MAX ? value : value + 1;
}

} // namespace

std::wstring FormatLetters(int number, bool upper)
{
    if (number <= 0)
        return std::wstring();
    const int repeats = (number - 1) / 26 + 1;
    if (repeats > kMaxRepeats)
        return NSCommon::IntToWide(number);
    const wchar_t letter = static_cast<wchar_t>((upper ? L'A' : L'a') + (number - 1) % 26);
    return std::wstring(static_cast<std::size_t>(repeats), letter);
}

std::wstring FormatRoman(int number, bool upper)
{
    if (number <= 0)
        return std::wstring();
    if (number / 1000 > kMaxRepeats)
        return NSCommon::IntToWide(number);
    const wchar_t* ones = upper ? L"IXCM" : L"ixcm";
    const wchar_t* fives = upper ? L"VLD" : L"vld";
    std::wstring out;
    int rest = number % 1000;
    for (int position = 0; position < 3 && rest > 0; ++position, rest /= 10) {
        const int digit = rest % 10;
        const wchar_t one = ones[position];
        const wchar_t five = fives[position];
        const wchar_t ten = ones[position + 1];
        std::wstring figure;
        if (digit == 4)
            figure = {one, five};
        else if (digit == 9)
            figure = {one, ten};
        else if (digit >= 5)
            figure = five + std::wstring(static_cast<std::size_t>(digit - 5), one);
        else
            figure = std::wstring(static_cast<std::size_t>(digit), one);
        out.insert(0, figure);
    }
    out.insert(0, std::wstring(static_cast<std::size_t>(number / 1000), ones[3]));
    return out;
}

std::wstring FormatListNumber(int number, std::wstring_view format)
{
    if (format == L"none")
        return std::wstring();
    if (format == L"lowerLetter" || format == L"upperLetter")
        return FormatLetters(number, format == L"upperLetter");
    if (format == L"lowerRoman" || format == L"upperRoman")
        return FormatRoman(number, format == L"upperRoman");
    if (format == L"decimalZero" && number >= 0 && number < 10)
        return L"0" + NSCommon::IntToWide(number);
    return NSCommon::IntToWide(number);
}

bool IsXmlCharacter(wchar_t c)
{
    const uint32_t u = static_cast<uint32_t>(c);
    return u == 0x09 || u == 0x0A || u == 0x0D || (u >= 0x20 && u <= 0xFFFD && u != 0xFFFE);
}

void CTxtNumbering::Read(const OOX::Word::CNumbering& numbering)
{
    for (const auto& abstract : numbering.m_arrAbstractNum) {
        if (!abstract || !abstract->m_oAbstractNumId.IsInit())
            continue;
        CAbstractNumbering definition;
        for (const auto& source : abstract->m_arrLvl) {
            const auto index = source ? LevelIndex(source->m_oIlvl) : std::nullopt;
            if (ValidLevel(index) && !definition.levels[*index])
                definition.levels[*index] = TakeLevel(*source);
        }
        if (abstract->m_oNumStyleLink.IsInit() && abstract->m_oNumStyleLink->m_oVal.IsInit())
            definition.numStyleLink = *abstract->m_oNumStyleLink->m_oVal;
        m_abstracts.emplace(abstract->m_oAbstractNumId->GetValue(), std::move(definition));
    }
    for (const auto& num : numbering.m_arrNum) {
        const auto abstractId = num ? DecimalValue(num->m_oAbstractNumId) : std::nullopt;
        if (!num || !num->m_oNumId.IsInit() || !abstractId)
            continue;
        CNumberingInstance instance;
        instance.abstractId = *abstractId;
        for (const auto& override : num->m_arrLvlOverride) {
            const auto index = override ? LevelIndex(override->m_oIlvl) : std::nullopt;
            if (!ValidLevel(index))
                continue;
            if (const auto start = DecimalValue(override->m_oStartOverride))
                instance.startOverride[*index] = start;
            if (override->m_oLvl.IsInit())
                instance.levelOverride[*index] = TakeLevel(*override->m_oLvl);
        }
        m_instances.emplace(num->m_oNumId->GetValue(), std::move(instance));
    }
}

void CTxtNumbering::ResetCounters()
{
    m_counters.clear();
    for (auto& instance : m_instances)
        instance.second.overrideApplied.fill(false);
}

const CAbstractNumbering* CTxtNumbering::AbstractOf(const CNumberingInstance& instance,
                                                    const StyleLookup& styleNumId, int& abstractId) const
{
    auto found = m_abstracts.find(instance.abstractId);
    // A definition that only names a numbering style takes the definition of
    // the instance that style uses; the chain is short in real documents and
    // bounded here against loops.
    for (int hop = 0; hop < 8 && found != m_abstracts.end() && !found->second.numStyleLink.empty(); ++hop) {
        if (!styleNumId)
            break;
        const auto next = m_instances.find(styleNumId(found->second.numStyleLink));
        if (next == m_instances.end())
            break;
        const auto linked = m_abstracts.find(next->second.abstractId);
        if (linked == m_abstracts.end())
            break;
        found = linked;
    }
    if (found == m_abstracts.end())
        return nullptr;
    abstractId = found->first;
    return &found->second;
}

std::wstring CTxtNumbering::NextLabel(int numId, int level, const StyleLookup& styleNumId)
{
    if (!ValidLevel(level))
        return std::wstring();
    const auto instanceIt = m_instances.find(numId);
    if (instanceIt == m_instances.end())
        return std::wstring();
    CNumberingInstance& instance = instanceIt->second;
    int abstractId = 0;
    const CAbstractNumbering* definition = AbstractOf(instance, styleNumId, abstractId);
    if (definition == nullptr)
        return std::wstring();
    CListCounters& counters = m_counters[abstractId];

    auto levelAt = [&](int k) -> const CNumberingLevel* {
        if (instance.levelOverride[k])
            return &*instance.levelOverride[k];
        return definition->levels[k] ? &*definition->levels[k] : nullptr;
    };
    auto startOf = [&](int k) {
        if (instance.startOverride[k])
            return *instance.startOverride[k];
        const CNumberingLevel* l = levelAt(k);
        return l != nullptr && l->start ? *l->start : 1;
    };

    const CNumberingLevel* current = levelAt(level);
    if (current == nullptr)
        return std::wstring();

    if (instance.startOverride[level] && !instance.overrideApplied[level]) {
        instance.overrideApplied[level] = true;
        counters[level] = *instance.startOverride[level];
    } else {
        counters[level] = counters[level] ? SaturatingIncrement(*counters[level]) : startOf(level);
    }
    for (int k = level + 1; k < kNumberingLevels; ++k) {
        const CNumberingLevel* deeper = levelAt(k);
        const std::optional<int> restart = deeper != nullptr ? deeper->restart : std::nullopt;
        if (!restart || (*restart != 0 && level < *restart))
            counters[k].reset();
    }

    const std::wstring format = current->format.value_or(L"decimal");
    const std::wstring text = current->text.value_or(L"");
    if (format == L"bullet") {
        // A bullet of a symbol font is a private-use code that means nothing
        // as text; such bullets, like missing ones, become "*".
        const wchar_t first = text.empty() ? 0 : text[0];
        if (first != 0 && IsXmlCharacter(first) && !(first >= 0xE000 && first <= 0xF8FF) &&
            !(first >= 0xD800 && first <= 0xDFFF))
            return text + L" ";
        return L"* ";
    }

    std::wstring label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] >= L'1' && text[i + 1] <= L'9') {
            const int k = text[i + 1] - L'1';
            const CNumberingLevel* shown = levelAt(k);
            const int value = counters[k] ? *counters[k] : startOf(k);
            std::wstring shownFormat = shown != nullptr ? shown->format.value_or(L"decimal") : L"decimal";
            if (current->legal || shownFormat == L"bullet")
                shownFormat = L"decimal";
            label += FormatListNumber(value, shownFormat);
            ++i;
        } else {
            label += text[i];
        }
    }
    if (label.empty())
        return label;
    return label + L" ";
}

} // namespace TxtXml
