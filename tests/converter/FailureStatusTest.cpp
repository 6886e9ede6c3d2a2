// A failed run ends with one line on standard error that names the part or
// file and the cause, the documented status, and nothing left on disk: no
// destination, no work folder, no staged output.
#include "EndToEndSupport.h"

#include <unistd.h>

using namespace EndToEndSupport;

namespace {

std::string TextToDocxParams(const std::string& source, const std::string& destination, int encoding)
{
    return "<m_sFileFrom>" + source + "</m_sFileFrom><m_sFileTo>" + destination +
           "</m_sFileTo><m_nFormatFrom>69</m_nFormatFrom><m_nFormatTo>65</m_nFormatTo>"
           "<m_nCsvTxtEncoding>" +
           std::to_string(encoding) + "</m_nCsvTxtEncoding>";
}

std::string DocxToTextParams(const std::string& source, const std::string& destination, int encoding)
{
    return "<m_sFileFrom>" + source + "</m_sFileFrom><m_sFileTo>" + destination +
           "</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>69</m_nFormatTo>"
           "<m_nCsvTxtEncoding>" +
           std::to_string(encoding) + "</m_nCsvTxtEncoding>";
}

TEST_F(EndToEnd, FailuresGiveOneLineStatusAndNoLeftovers)
{
    // A package whose main document is cut off in the middle of an element.
    const fs::path unpacked = m_dir / "unpacked";
    ASSERT_EQ(std::system(("unzip -qq " + Quote(std::string(DORVEX_TEST_DATA) + "/txt/docx/flow.docx") +
                           " -d " + Quote(unpacked.string()))
                              .c_str()),
              0);
    const std::string document = ReadText(unpacked / "word/document.xml");
    WriteText(unpacked / "word/document.xml", document.substr(0, document.size() / 2) + "<w:p");
    ASSERT_EQ(std::system(("cd " + Quote(unpacked.string()) + " && zip -qrX ../corrupt.docx .").c_str()), 0);
    fs::remove_all(unpacked);
    WriteText(m_dir / "in.txt", "one line\n");
    fs::create_directories(m_dir / "out.docx");
    const std::vector<std::string> inputs = {"corrupt.docx", "in.txt", "out.docx", "p.xml"};

    struct Case
    {
        const char* what;
        std::string params;
        std::string env;
        std::string err;
    };
    const Case cases[] = {
        {"corrupt part", DocxToTextParams("corrupt.docx", "out.txt", 65001), "",
         "word/document.xml: not well-formed\n"},
        {"unknown encoding of the source", TextToDocxParams("in.txt", "new.docx", 12345), "",
         "in.txt: unknown encoding: code 12345\n"},
        // The staged output's private name never shows: the failure names the destination.
        {"unknown encoding of the destination", DocxToTextParams("corrupt.docx", "new.txt", 12345), "",
         "new.txt: unknown encoding: code 12345\n"},
        {"destination folder missing", TextToDocxParams("in.txt", "missing/new.docx", 65001), "",
         "missing/new.docx: cannot write: the destination folder does not exist\n"},
        {"destination is a folder", TextToDocxParams("in.txt", "out.docx", 65001), "",
         "out.docx: cannot write: the output could not be put in place: Is a directory\n"},
        {"out of memory in the step", TextToDocxParams("in.txt", "new.docx", 65001),
         "DORVEX_FAULT_INJECT=bad_alloc:step", "in.txt: out of memory\n"},
        {"out of memory at the start", TextToDocxParams("in.txt", "new.docx", 65001),
         "DORVEX_FAULT_INJECT=bad_alloc:start", "p.xml: out of memory\n"},
        {"any other exception", TextToDocxParams("in.txt", "new.docx", 65001),
         "DORVEX_FAULT_INJECT=exception:step", "in.txt: internal error: injected fault at step\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteParams("p.xml", c.params);
        const RunResult r = Run({"p.xml"}, c.env);
        EXPECT_EQ(r.status, 80);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        // The inputs alone: no destination, no work folder, no staged output.
        EXPECT_EQ(Listing(m_dir), inputs);
        EXPECT_TRUE(fs::is_empty(m_dir / "out.docx"));
    }

    // A folder the user may not write to (the superuser may write anywhere).
    if (geteuid() != 0) {
        fs::create_directories(m_dir / "locked");
        fs::permissions(m_dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        WriteParams("p.xml", TextToDocxParams("in.txt", "locked/new.docx", 65001));
        const RunResult r = Run({"p.xml"});
        EXPECT_EQ(r.status, 80);
        EXPECT_EQ(r.err, "locked/new.docx: cannot write: the destination folder is not writable\n");
        EXPECT_TRUE(fs::is_empty(m_dir / "locked"));
        fs::permissions(m_dir / "locked", fs::perms::owner_all);
    }
}

} // namespace
