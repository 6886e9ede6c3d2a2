#pragma once
// The schema's child order of the property elements, taken from Debian's
// python3-docx at test time (docx_tag_seq.py reads the _tag_seq tuples of its
// element classes), so an order test compares against an independent source
// rather than the code's own child list.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DorvexTest {

// Class name ("CT_PPr") to its children in order ("w:pStyle", ...); empty
// when python3-docx could not be read. Loaded once per process.
inline const std::map<std::string, std::vector<std::wstring>>& DocxTagSequences()
{
    static const std::map<std::string, std::vector<std::wstring>> sequences = [] {
        std::map<std::string, std::vector<std::wstring>> read;
        const std::string command =
            "/usr/bin/python3 '" + std::string(DORVEX_SOURCE_DIR) + "/tests/ooxml/word/docx_tag_seq.py'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        if (!pipe)
            return read;
        std::string output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
            output.append(buffer, n);
        std::size_t start = 0;
        while (start < output.size()) {
            std::size_t end = output.find('\n', start);
            if (end == std::string::npos)
                end = output.size();
            std::vector<std::string> words;
            std::size_t at = start;
            while (at < end) {
                const std::size_t blank = std::min(output.find(' ', at), end);
                if (blank > at)
                    words.push_back(output.substr(at, blank - at));
                at = blank + 1;
            }
            if (words.size() > 1) {
                auto& sequence = read[words[0]];
                for (std::size_t i = 1; i < words.size(); ++i)
                    sequence.emplace_back(words[i].begin(), words[i].end()); // the names are ASCII
            }
            start = end + 1;
        }
        return read;
    }();
    return sequences;
}

// Rank of each child name: `before` (names of one rank given together in an
// inner list), then the class's sequence, then `after`.
inline std::map<std::wstring, int> SchemaRanks(const std::string& className,
                                               const std::vector<std::vector<std::wstring>>& before = {},
                                               const std::vector<std::wstring>& after = {})
{
    std::map<std::wstring, int> ranks;
    const auto found = DocxTagSequences().find(className);
    if (found == DocxTagSequences().end())
        return ranks;
    int rank = 0;
    for (const auto& group : before) {
        for (const std::wstring& name : group)
            ranks[name] = rank;
        ++rank;
    }
    for (const std::wstring& name : found->second)
        ranks.emplace(name, rank++);
    for (const std::wstring& name : after)
        ranks.emplace(name, rank++);
    return ranks;
}

// The written children of the main namespace follow the ranks; children of
// other namespaces (kept extensions) are not ranked by python-docx and are
// passed over.
inline ::testing::AssertionResult FollowsSchemaOrder(const std::vector<std::wstring>& names,
                                                     const std::map<std::wstring, int>& ranks)
{
    if (ranks.empty())
        return ::testing::AssertionFailure() << "no child order from python3-docx (docx_tag_seq.py)";
    int last = -1;
    std::wstring lastName;
    for (const std::wstring& name : names) {
        if (name.compare(0, 2, L"w:") != 0)
            continue;
        const auto rank = ranks.find(name);
        if (rank == ranks.end())
            return ::testing::AssertionFailure()
                   << std::string(name.begin(), name.end()) << " is not in the schema";
        if (rank->second < last)
            return ::testing::AssertionFailure() << std::string(name.begin(), name.end()) << " written after "
                                                 << std::string(lastName.begin(), lastName.end());
        last = rank->second;
        lastName = name;
    }
    return ::testing::AssertionSuccess();
}

} // namespace DorvexTest
