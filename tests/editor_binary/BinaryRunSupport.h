#pragma once
// What the conversion tests of the document binary share: the decoded stream
// of a binary dorvex wrote, and the fixture scripts that read packages.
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

} // namespace EditorTest
