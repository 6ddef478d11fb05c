/*
 * Tests the text-level commands of vtgtool: decode, encode, dump and roundtrip, plus how
 * unreadable files and random input are handled. The two-layer drawing kPlain is written both
 * encoded through WriteVtgFile and as raw plain text ending in CRLF, so each test can check one
 * form against the other. Most commands run in process through vtgtool::Run with string streams;
 * the garbage test runs the built program through std::system so that a crash shows up as an
 * abnormal exit instead of ending the test binary.
 */
#include "../vtgtool_commands.h"
#include "common/testing/temp_folder.h"
#include "drawing/clicks_text.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A two-layer drawing in plain text: "¤" and the other separators as bytes.
const std::string kPlain = "8<2\xA4"
                           "255\xA4"
                           "16777215\xA4"
                           "0\xA4"
                           "0\xA4\xA4"
                           "5,000\xA7"
                           "-2,000\xA4"
                           "Lion\xA3"
                           "0\xA3"
                           "1\xA4"
                           "3!1!4,500!6,000!gueules!255!0!0!0!0!0!0!0!0!0!0!!!!!!!!!!$\xA4"
                           "0\xA4"
                           "0!0!0!0\xA4"
                           "0\xA4"
                           "1\xA7"
                           "2\xA7"
                           "1\xA7"
                           "1\xA7"
                           "1\xA4"
                           "%Tr 1\xA4"
                           "Fides\xA4"
                           "Arial$40$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$0$0$0$0$0$0$$$$$\xA4"
                           "6\xA4"
                           "1\xA4"
                           "0\xA4"
                           "10\xA4"
                           "{10}\xA4"
                           "{(0\xA4"
                           "0)(0\xA4"
                           "0)(0\xA4"
                           "0)(10,5\xA4"
                           "0)(10\xA4"
                           "0)(10\xA4"
                           "0)}\xB5>"
                           "<1\xA4"
                           "0\xA4"
                           "0\xA4"
                           "0\xA4"
                           "0\xA4\xA4"
                           "0\xA4\xA4\xA4"
                           "0\xA4"
                           "0!0!0!0\xA4"
                           "0\xA4\xA4%>"
                           "#-1\xA3"
                           "Devise \xE0 l'\xE9"
                           "cu";

// Unlike the render tests, the output stream is captured too, since decode, encode and dump write
// their results there.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// input becomes the command's standard input, which encode reads.
ToolRun runInProcess(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = vtgtool::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

class VtgtoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        encoded_ = (dir_ / "lion.vtg").string();
        ASSERT_TRUE(drawing::WriteVtgFile(encoded_, kPlain));
        plain_ = (dir_ / "plain.vtg").string();
        // The plain copy ends in CRLF; the dump test expects reading it with --plain to give the
        // same JSON as the encoded file, so the line ending must not change the document.
        std::ofstream(plain_, std::ios::binary) << kPlain << "\r\n";
    }

    common::TempFolder folder_{"vtgtool"};
    fs::path dir_;
    std::string encoded_;
    std::string plain_;
};

} // namespace

TEST_F(VtgtoolTest, DecodeAndEncodeAreInverse) {
    // Decoding prints the plain text followed by a single newline.
    const ToolRun decoded = runInProcess({"decode", encoded_});
    EXPECT_EQ(decoded.status, 0);
    EXPECT_EQ(decoded.out, kPlain + "\n");
    // Encoding plain text read from standard input, even with a CRLF ending, must give exactly the
    // bytes WriteVtgFile wrote.
    const ToolRun encoded = runInProcess({"encode"}, kPlain + "\r\n");
    EXPECT_EQ(encoded.status, 0);
    std::ifstream file(encoded_, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(encoded.out, bytes.str());
}

TEST_F(VtgtoolTest, DumpPrintsTheDocumentAsJson) {
    const ToolRun normal = runInProcess({"dump", encoded_});
    ASSERT_EQ(normal.status, 0) << normal.err;
    const std::string& j = normal.out;
    // rfind with position 0 tests for a prefix; the second string shows the CP1252 accents of the
    // file coming out as UTF-8.
    EXPECT_EQ(j.rfind("{\"edition\":\"8\",\"strings\":[\"-1\",\"Devise à l'écu\",\"\"", 0), 0u) << j;
    EXPECT_NE(
        j.find("\"thickness\":2,\"selColor\":255,\"background\":16777215,\"ownColor\":0,\"reserved\":0"),
        std::string::npos);
    EXPECT_NE(j.find("\"settings\":[\"Lion\",\"0\",\"1\",\"\""), std::string::npos);
    EXPECT_NE(
        j.find("\"clicks\":[{\"kind\":3,\"scope\":1,\"x\":4.5,\"y\":6,\"name\":\"gueules\",\"color\":255,"
               "\"params\":[0,0,0,0,0,0,0,0,0,0],\"texts\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"\"]}]"),
        std::string::npos)
        << j;
    EXPECT_NE(j.find("\"style\":[\"Arial\",40,0,0,-1,0,16711680,0,0,0,0,0,10,0,0,400,0,0,0,0,0,0,0,\"\",\"\","
                     "\"\",\"\",\"\"]"),
              std::string::npos);
    EXPECT_NE(j.find("\"n\":6,\"m\":1,\"closed\":0,\"total\":10,\"lengths\":[10]"), std::string::npos);
    // Normal reading adds the layer offset (5, -2).
    EXPECT_NE(j.find("\"points\":[[5,-2],[5,-2],[5,-2],[15.5,-2],[15,-2],[15,-2]]"), std::string::npos) << j;
    // The second layer: no path, no clicks (s3 empty).
    EXPECT_NE(j.find("\"clicks\":[],\"paths\":[]}]}"), std::string::npos);

    const ToolRun raw = runInProcess({"dump", "--raw", encoded_});
    EXPECT_NE(raw.out.find("\"points\":[[0,0],[0,0],[0,0],[10.5,0],[10,0],[10,0]]"), std::string::npos);

    const ToolRun plain = runInProcess({"dump", "--plain", plain_});
    // Reading the plain file with --plain must give JSON identical to reading the encoded file.
    EXPECT_EQ(plain.out, normal.out);
}

// The copy is compared by its parsed model (paths, second string, parsed clicks), not byte for
// byte.
TEST_F(VtgtoolTest, RoundtripKeepsTheModel) {
    const std::string out = (dir_ / "copie.vtg").string();
    const ToolRun r = runInProcess({"roundtrip", encoded_, out});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto a = drawing::ReadDocumentText(*drawing::ReadVtgText(encoded_), {});
    const auto b = drawing::ReadDocumentText(*drawing::ReadVtgText(out), {});
    ASSERT_EQ(b.doc.layers.size(), 2u);
    EXPECT_EQ(b.doc.layers[0].paths, a.doc.layers[0].paths);
    EXPECT_EQ(b.doc.strings[1], a.doc.strings[1]);
    EXPECT_EQ(drawing::ReadClicksText(b.doc.layers[0].s[drawing::kClicksText]),
              drawing::ReadClicksText(a.doc.layers[0].s[drawing::kClicksText]));
}

TEST_F(VtgtoolTest, UnreadableFilesGiveOneLineAndStatusOne) {
    const std::string missing = (dir_ / "absent.vtg").string();
    // A missing file in each command, and a directory given as a drawing, must each fail with
    // status 1.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"decode", missing},
                                                 {"dump", missing},
                                                 {"dump", "--raw", missing},
                                                 {"roundtrip", missing, (dir_ / "x.vtg").string()},
                                                 {"dump", dir_.string()}}) {
        const ToolRun r = runInProcess(args);
        EXPECT_EQ(r.status, 1) << args[0];
        // For roundtrip the file named must be the missing input, not the output path, which is
        // the last argument.
        EXPECT_NE(r.err.find(args.back() == (dir_ / "x.vtg").string() ? missing : args.back()),
                  std::string::npos);
        // Exactly one line on the error stream, however deep the failure.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // An unknown command is a usage error, status 2.
    EXPECT_EQ(runInProcess({"frobnicate"}).status, 2);
}

TEST_F(VtgtoolTest, GarbageNeverCrashesTheProgram) {
    std::string garbage;
    // A fixed seed makes the same 20000 characters every run, so a failure can be repeated.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245 + 12345;
        // The pool holds the format's separators and digits so the parser reaches deep into its
        // structure instead of stopping at the first byte; sizeof pool - 1 leaves out the
        // terminating zero.
        const char pool[] = "8<>%\xB5\xA4$!\xA3\xA7#{}()0123456789,.-*";
        // The bits from 16 up are used because the low bits of this linear congruential generator
        // repeat with short periods.
        garbage += pool[(state >> 16) % (sizeof pool - 1)];
    }
    const fs::path file = dir_ / "garbage.vtg";
    std::ofstream(file, std::ios::binary) << garbage;
    for (const char* command : {"dump", "decode"}) {
        const std::string line =
            std::string(VTGTOOL_PATH) + " " + command + " " + file.string() + " >/dev/null 2>&1";
        const int status = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        // dump and decode must accept any input with status 0, printing what they can make of it.
        EXPECT_EQ(WEXITSTATUS(status), 0) << command;
    }
    const std::string line = std::string(VTGTOOL_PATH) + " roundtrip " + file.string() + " " +
                             (dir_ / "o.vtg").string() + " >/dev/null 2>&1";
    const int status = std::system(line.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // roundtrip may refuse garbage with status 1, but must still exit normally.
    EXPECT_LE(WEXITSTATUS(status), 1);
}
