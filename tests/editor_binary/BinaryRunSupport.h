#pragma once
// What the conversion tests of the document binary share: the decoded stream
// of a binary dorvex wrote, the fixture scripts that read packages, and the
// trips of a package through the binary until it comes to a fixed point.
#include "../converter/EndToEndSupport.h"
#include "EditorTestFiles.h"
#include "editor_binary/stream/FileHead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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

    // What an oracle script prints in one mode for a file, and a text that
    // its print of the source must hold (so that an empty view cannot pass).
    struct OracleView
    {
        std::string mode;
        std::string marker;
    };

    // Every fixture folder/NAME.docx through the binary three times (see
    // above); the package made back has its properties in schema order (the
    // script's "order" mode prints "checked"), the script reads the same
    // package view from it as from the source, and LibreOffice's flat ODT of
    // both shows the same fodt view.
    void ExpectFixturesComeBack(const std::string& folder, const std::vector<std::string>& names,
                                const std::string& script, const OracleView& package, const OracleView& fodt)
    {
        std::string convert = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                              " && timeout 300 soffice --headless -env:UserInstallation=file://" +
                              (m_dir / "profile").string() + " --convert-to fodt --outdir fodt";
        for (const std::string& name : names) {
            const std::string source = std::string(DORVEX_TEST_DATA) + "/" + folder + "/" + name + ".docx";
            ASSERT_TRUE(ThroughBinaryThreeTimes(source, name + "-"));

            int status = -1;
            const std::string order = FixtureScript(script, "order", m_dir / (name + "-back.docx"), &status);
            EXPECT_EQ(status, 0) << name << ": " << order;
            EXPECT_EQ(order, "checked\n") << name;

            const std::string view = FixtureScript(script, package.mode, source);
            EXPECT_NE(view.find(package.marker), std::string::npos) << view;
            EXPECT_EQ(FixtureScript(script, package.mode, m_dir / (name + "-back.docx")), view) << name;

            std::filesystem::copy_file(source, m_dir / (name + ".docx"));
            convert += " " + name + ".docx " + name + "-back.docx";
        }
        std::system((convert + " >/dev/null 2>&1").c_str());
        for (const std::string& name : names) {
            const std::filesystem::path original = m_dir / "fodt" / (name + ".fodt");
            const std::filesystem::path back = m_dir / "fodt" / (name + "-back.fodt");
            ASSERT_TRUE(std::filesystem::exists(original) && std::filesystem::exists(back)) << name;
            const std::string view = FixtureScript(script, fodt.mode, original);
            EXPECT_NE(view.find(fodt.marker), std::string::npos) << view;
            EXPECT_EQ(FixtureScript(script, fodt.mode, back), view) << name;
        }
    }
};

} // namespace EditorTest
