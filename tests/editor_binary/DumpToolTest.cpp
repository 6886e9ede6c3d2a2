// The dump tool is the independent check of the framing that every later
// writer of editor binaries runs on its output: it must pass what the stream
// writer produces and catch each kind of framing fault.
#include "EditorBinaryDump.h"
#include "editor_binary/stream/BinaryStreamWriter.h"
#include "editor_binary/stream/FileHead.h"

#include "common/File.h"
#include "common/NativePath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace NSEditorBinary;

namespace {

class DumpTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/dorvex-dump-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        std::remove((m_folder + "/Editor.bin").c_str());
        rmdir(m_folder.c_str());
    }

    // The tool on a file of the given content.
    int Run(const std::string& content, const std::string& options = "", std::string* report = nullptr)
    {
        const std::string path = m_folder + "/Editor.bin";
        EXPECT_TRUE(NSCommon::WriteAllBytes(NSCommon::FromNativePath(path), content.data(), content.size()));
        return RunEditorBinaryDump(path, report, options);
    }

    std::string m_folder;
};

// A document binary laid out as the document writer lays it out: main table,
// signature section at 640, a Document section with nested items and an
// empty Other section.
std::vector<uint8_t> DocumentBinary()
{
    CBinaryStreamWriter w;
    w.WriteBYTE(3);
    w.WriteBYTE(0);
    w.WriteLONG(640);
    w.WriteZero(640 - w.GetPosition());
    w.WriteBYTE(0); // the signature: one property, kind 4, LONG 5
    w.WriteBYTE(4);
    w.WriteLONG(5);
    const int32_t document = w.GetPosition();
    w.Skip(4);
    w.StartRecord(0); // a paragraph
    w.StartRecord(1);
    w.WriteStringRaw(L"Hello");
    w.EndRecord();
    w.StartRecord(2);
    w.EndRecord();
    w.EndRecord();
    const int32_t other = w.GetPosition();
    w.WriteLONG(0);
    const int32_t end = w.GetPosition();
    w.SetPosition(document);
    w.WriteLONG(other - document - 4);
    w.SetPosition(6);
    w.WriteBYTE(6);
    w.WriteLONG(document);
    w.WriteBYTE(7);
    w.WriteLONG(other);
    w.SetPosition(end);
    return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
}

std::vector<uint8_t> PresentationBinary()
{
    struct Count
    {
        void toDADI(CBinaryStreamWriter& w) const
        {
            w.WriteBYTE(0xFA);
            w.WriteIntAttribute(0, 1);
            w.WriteBYTE(0xFB);
        }
    };
    CBinaryStreamWriter w;
    w.WriteZero(150);
    w.StartMainRecord(255);
    w.WriteLONG(0x50505459);
    w.WriteLONG(0);
    w.StartMainRecord(24);
    w.WriteLONG(2);
    w.WriteRecord(0, Count());
    w.WriteRecord(0, Count());
    w.StartMainRecord(40);
    w.WriteRecord(40, Count());
    w.StartMainRecord(44);
    w.StartRecord(44);
    w.EndRecord();
    EXPECT_TRUE(w.WriteMainTable());
    return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
}

std::string Encoded(EditorBinaryKind kind, const std::vector<uint8_t>& data)
{
    std::string text;
    EXPECT_TRUE(EncodeEditorBinary(kind, data.data(), static_cast<int32_t>(data.size()), text));
    return text;
}

void PutLong(std::vector<uint8_t>& data, std::size_t at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST_F(DumpTool, PassesWhatTheWriterProduces)
{
    EXPECT_EQ(Run(Encoded(EditorBinaryKind::Document, DocumentBinary())), 0);
    EXPECT_EQ(Run(Encoded(EditorBinaryKind::Presentation, PresentationBinary())), 0);
    const std::vector<uint8_t> bare = DocumentBinary();
    EXPECT_EQ(Run(std::string(bare.begin(), bare.end()), "--raw ZEZA"), 0);
    EXPECT_EQ(Run(Encoded(EditorBinaryKind::Spreadsheet, {1, 2, 3})), 0);
}

struct BrokenCase
{
    const char* what;
    bool presentation;
    const char* fault;                                     // a part of the fault the tool must report
    std::function<void(std::vector<uint8_t>&)> breakBytes; // before encoding
    std::function<void(std::string&)> breakText;           // after encoding
};

const BrokenCase kBrokenCases[] = {
    {"section length one too long", false, "at offset",
     [](auto& d) { PutLong(d, 646, static_cast<int32_t>(d.size()) - 650); }, nullptr},
    {"item length inside a section off", false, "items do not fill", [](auto& d) { d[651]++; }, nullptr},
    {"a byte after the last section", false, "1 bytes after the last section",
     [](auto& d) { d.push_back(0); }, nullptr},
    {"gap before a section", false, "at offset 647, expected 646", [](auto& d) { PutLong(d, 7, 647); },
     nullptr},
    {"entry count past the table", false, "do not fit", [](auto& d) { d[0] = 200; }, nullptr},
    {"signature section wrong", false, "signature section", [](auto& d) { d[642] = 4; }, nullptr},
    {"cut binary", false, "runs past the end", [](auto& d) { d.resize(660); }, nullptr},
    {"head declares more", false, "base64 characters where", nullptr,
     [](auto& t) { t.replace(t.find(";", 5) + 1, 3, "999"); }},
    {"text after the base64", false, "base64 characters where", nullptr, [](auto& t) { t += "AAAA"; }},
    {"line break in the base64", false, "outside the alphabet", nullptr, [](auto& t) { t.insert(30, "\n"); }},
    {"no length field", false, "fewer than three", nullptr,
     [](auto& t) { t = "ZEZA;v5;" + t.substr(t.find(";", 8) + 1); }},
    {"unknown signature", false, "unknown signature", nullptr, [](auto& t) { t[0] = 'X'; }},
    {"presentation: record length off", true, "records do not fill",
     [](auto& d) { d[d.size() - 5 - 10 + 1]++; }, nullptr},
    {"presentation: count off", true, "count 3 but 2 records", [](auto& d) { PutLong(d, 158, 3); }, nullptr},
    {"presentation: byte after the table entries", true, "not zero", [](auto& d) { d[149] = 1; }, nullptr},
    {"presentation: trailing byte", true, "records do not fill", [](auto& d) { d.push_back(0); }, nullptr},
};

TEST_F(DumpTool, CatchesFramingFaults)
{
    for (const BrokenCase& c : kBrokenCases) {
        std::vector<uint8_t> data = c.presentation ? PresentationBinary() : DocumentBinary();
        if (c.breakBytes)
            c.breakBytes(data);
        std::string text =
            Encoded(c.presentation ? EditorBinaryKind::Presentation : EditorBinaryKind::Document, data);
        if (c.breakText)
            c.breakText(text);
        std::string report;
        EXPECT_EQ(Run(text, "", &report), 1) << c.what;
        EXPECT_NE(report.find(c.fault), std::string::npos) << c.what << "\n" << report;
    }
}

TEST_F(DumpTool, UnreadableFileIsAUsageError)
{
    std::string report;
    EXPECT_EQ(RunEditorBinaryDump(m_folder + "/missing.bin", &report), 2);
    EXPECT_NE(report.find("cannot read"), std::string::npos) << report;
}

} // namespace
