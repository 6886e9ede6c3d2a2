#pragma once
// List labels of a DOCX converted to plain text: the numbering part's model
// taken as its abstract definitions (by w:abstractNumId) and instances (by
// w:numId), and the counters that turn each numbered paragraph into its label
// text. Where the model keeps several definitions of one identifier (or of one
// level), the first counts.
//
// As in a word processor, the counters belong to the abstract definition:
// instances that share one continue one list. An instance that overrides the
// start of a level (w:startOverride) restarts that level at the new value the
// first time a paragraph uses the instance at that level; a w:lvl inside
// w:lvlOverride replaces the definition's level for that instance. A level
// starts at its start value, counts on across intervening paragraphs, and
// restarts when a higher level is used (w:lvlRestart can narrow or stop
// that). Every %N of a level text is formatted with the number format of
// level N - 1.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace OOX {
namespace Word {
class CNumbering;
} // namespace Word
} // namespace OOX

namespace TxtXml {

constexpr int kNumberingLevels = 9;

// "a".."z", "aa".., as list letters count; empty for 0 and below.
std::wstring FormatLetters(int number, bool upper);
// Roman figures; thousands as repeated "m"; empty for 0 and below.
std::wstring FormatRoman(int number, bool upper);
// The number in a w:numFmt format (decimal for formats without a rule of
// their own); empty for "none".
std::wstring FormatListNumber(int number, std::wstring_view format);
// True for the characters XML 1.0 text may hold (a surrogate counts, as one
// half of a pair).
bool IsXmlCharacter(wchar_t c);

struct CNumberingLevel
{
    std::optional<int> start;
    std::optional<std::wstring> format; // w:numFmt
    std::optional<std::wstring> text;   // w:lvlText
    std::optional<int> restart;         // w:lvlRestart
    bool legal = false;                 // w:isLgl
};

struct CAbstractNumbering
{
    std::array<std::optional<CNumberingLevel>, kNumberingLevels> levels;
    std::wstring numStyleLink; // the definition lives in a numbering style
};

struct CNumberingInstance
{
    int abstractId = 0;
    std::array<std::optional<int>, kNumberingLevels> startOverride;
    std::array<std::optional<CNumberingLevel>, kNumberingLevels> levelOverride;
    // The start override of the level has been applied.
    std::array<bool, kNumberingLevels> overrideApplied{};
};

// The running values of a list; nullopt until the level is first used (or
// after it was restarted).
using CListCounters = std::array<std::optional<int>, kNumberingLevels>;

class CTxtNumbering
{
public:
    // Takes the definitions and instances of the numbering part's model
    // (added to what is held; the first of an identifier counts).
    void Read(const OOX::Word::CNumbering& numbering);

    // The label of a paragraph of instance numId at level (with its one
    // trailing blank), advancing the counters; empty when there is none.
    // styleNumId resolves a numStyleLink: the numbering instance a numbering
    // style names, or 0.
    using StyleLookup = std::function<int(const std::wstring& styleId)>;
    std::wstring NextLabel(int numId, int level, const StyleLookup& styleNumId = StyleLookup());

    std::map<int, CAbstractNumbering> m_abstracts; // by w:abstractNumId
    std::map<int, CNumberingInstance> m_instances; // by w:numId
    std::map<int, CListCounters> m_counters;       // by w:abstractNumId

    // Every list starts again (overrides apply anew).
    void ResetCounters();

private:
    // The definition an instance uses and its identifier.
    const CAbstractNumbering* AbstractOf(const CNumberingInstance& instance, const StyleLookup& styleNumId,
                                         int& abstractId) const;
};

} // namespace TxtXml
