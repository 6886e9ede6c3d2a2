#include "txt/TxtNumbering.h"

#include "common/NumberText.h"
#include "common/XmlLiteReader.h"
#include "ooxml/types/WritingElement.h"

#include <climits>

namespace TxtXml {
namespace {

using OOX::ENamespace;

// Labels come from untrusted numbers: letters and thousands of roman figures
// repeat, so a start value of two billion would make a label of millions of
// characters. Past this many repeats the number is written in decimal.
constexpr int kMaxRepeats = 32;

std::optional<std::wstring> AttributeValue(XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local)
{
    std::optional<std::wstring> value;
    OOX::ForEachAttribute(reader, [&](const OOX::XmlName& name, const std::wstring& text) {
        if (name.Is(ns, local))
            value = text;
    });
    return value;
}

std::optional<int> IntAttribute(XmlUtils::CXmlLiteReader& reader, ENamespace ns, std::wstring_view local)
{
    const auto text = AttributeValue(reader, ns, local);
    if (!text)
        return std::nullopt;
    NSCommon::NumberScan scan;
    const int32_t value = NSCommon::ParseInt32(*text, &scan);
    if (!scan.hasDigits)
        return std::nullopt;
    return value;
}

std::optional<int> ValAttribute(XmlUtils::CXmlLiteReader& reader)
{
    return IntAttribute(reader, ENamespace::W, L"val");
}

bool OnOffValue(XmlUtils::CXmlLiteReader& reader)
{
    const auto text = AttributeValue(reader, ENamespace::W, L"val");
    return !text || (*text != L"0" && *text != L"false" && *text != L"off");
}

bool ReaderIs(const XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    return OOX::ReaderName(reader).Is(ENamespace::W, local);
}

// Children of the element the reader stands on, by a callback that must read
// or leave each child (the loop goes on at the child's depth).
template <class F> void ForEachChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild();
}

CNumberingLevel ReadLevel(XmlUtils::CXmlLiteReader& reader)
{
    CNumberingLevel level;
    ForEachChild(reader, [&] {
        if (ReaderIs(reader, L"start"))
            level.start = ValAttribute(reader);
        else if (ReaderIs(reader, L"numFmt"))
            level.format = AttributeValue(reader, ENamespace::W, L"val");
        else if (ReaderIs(reader, L"lvlText"))
            level.text = AttributeValue(reader, ENamespace::W, L"val");
        else if (ReaderIs(reader, L"lvlRestart"))
            level.restart = ValAttribute(reader);
        else if (ReaderIs(reader, L"isLgl"))
            level.legal = OnOffValue(reader);
    });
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

bool CTxtNumbering::ReadXml(const char* data, std::size_t size)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(data, size) || !reader.ReadNextElement())
        return false;
    if (!ReaderIs(reader, L"numbering"))
        return false;
    ForEachChild(reader, [&] {
        if (ReaderIs(reader, L"abstractNum")) {
            const auto id = IntAttribute(reader, ENamespace::W, L"abstractNumId");
            CAbstractNumbering definition;
            ForEachChild(reader, [&] {
                if (ReaderIs(reader, L"lvl")) {
                    const auto level = IntAttribute(reader, ENamespace::W, L"ilvl");
                    CNumberingLevel read = ReadLevel(reader);
                    if (ValidLevel(level) && !definition.levels[*level])
                        definition.levels[*level] = std::move(read);
                } else if (ReaderIs(reader, L"numStyleLink")) {
                    definition.numStyleLink = AttributeValue(reader, ENamespace::W, L"val").value_or(L"");
                }
            });
            // The first definition of an identifier counts, as for styles.
            if (id)
                m_abstracts.emplace(*id, std::move(definition));
        } else if (ReaderIs(reader, L"num")) {
            const auto id = IntAttribute(reader, ENamespace::W, L"numId");
            CNumberingInstance instance;
            bool hasAbstract = false;
            ForEachChild(reader, [&] {
                if (ReaderIs(reader, L"abstractNumId")) {
                    const auto value = ValAttribute(reader);
                    hasAbstract = value.has_value();
                    instance.abstractId = value.value_or(0);
                } else if (ReaderIs(reader, L"lvlOverride")) {
                    const auto level = IntAttribute(reader, ENamespace::W, L"ilvl");
                    ForEachChild(reader, [&] {
                        if (!ValidLevel(level))
                            return;
                        if (ReaderIs(reader, L"startOverride"))
                            instance.startOverride[*level] = ValAttribute(reader);
                        else if (ReaderIs(reader, L"lvl"))
                            instance.levelOverride[*level] = ReadLevel(reader);
                    });
                }
            });
            if (id && hasAbstract)
                m_instances.emplace(*id, std::move(instance));
        }
    });
    return !reader.HasError();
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
