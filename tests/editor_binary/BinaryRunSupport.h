#pragma once
// What the conversion tests of the document binary share: the decoded stream
// of a binary dorvex wrote, the fixture scripts that read packages, and the
// trips of a package through the binary until it comes to a fixed point.
#include "../converter/EndToEndSupport.h"
#include "EditorTestFiles.h"
#include "editor_binary/stream/FileHead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace EditorTest {

// The stream of the document binary at path; a head that does not decode
// fails the test.
inline std::vector<uint8_t> DecodedDocumentBinary(const std::filesystem::path& path)
{
    const std::string text = EndToEndSupport::ReadText(path);
    NSEditorBinary::CDecodedEditorBinary binary;
    EXPECT_EQ(NSEditorBinary::DecodeEditorBinary(NSEditorBinary::EditorBinaryKind::Document,
                                                 reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                                 binary),
              NSEditorBinary::BinaryHeadStatus::Ok)
        << path;
    return binary.data;
}

// The output of tools/fixtures/script run by Debian's python3 with mode and
// file as its arguments.
inline std::string FixtureScript(const std::string& script, const std::string& mode,
                                 const std::filesystem::path& file, int* status = nullptr)
{
    return RunCommand(
        "/usr/bin/python3 " +
            EndToEndSupport::Quote(std::string(DORVEX_SOURCE_DIR) + "/tools/fixtures/" + script) + " " +
            mode + " " + EndToEndSupport::Quote(file.string()),
        status);
}

// The end-to-end tests of the document binary: dorvex run in a private
// folder.
class BinaryConversionTest : public EndToEndSupport::EndToEnd
{
protected:
    enum class LastPass { Binary, Docx };

    // DOCX to binary to DOCX, three times over, from source: the passes write
    // prefix + "1.bin", "back.docx", "2.bin", "back2.docx", "3.bin" (and
    // "back3.docx" when the last pass is back to DOCX). From the first
    // package on (which has the settings and styles the sources lack) the
    // binary is a fixed point: the second and third binaries are expected to
    // be the same. A failed pass ends the trips and fails the result, naming
    // the source and the pass.
    ::testing::AssertionResult ThroughBinaryThreeTimes(const std::string& source, const std::string& prefix,
                                                       LastPass last = LastPass::Binary)
    {
        std::vector<std::string> files = {source,           prefix + "1.bin",      prefix + "back.docx",
                                          prefix + "2.bin", prefix + "back2.docx", prefix + "3.bin"};
        if (last == LastPass::Docx)
            files.push_back(prefix + "back3.docx");
        for (std::size_t pass = 1; pass < files.size(); ++pass) {
            const EndToEndSupport::RunResult result = Run({files[pass - 1], files[pass]});
            if (result.status != 0)
                return ::testing::AssertionFailure()
                       << source << ": pass " << pass << " (" << files[pass - 1] << " to " << files[pass]
                       << ") ended with " << result.status << ": " << result.err;
        }
        EXPECT_EQ(DecodedDocumentBinary(m_dir / files[3]), DecodedDocumentBinary(m_dir / files[5]))
            << source << ": the binary is not a fixed point";
        return ::testing::AssertionSuccess();
    }
};

} // namespace EditorTest
