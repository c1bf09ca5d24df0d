// The script language: what a modder writes becomes the exact lines the game reads, every
// script file comes back out unchanged, and each thing the game would misread is refused with
// its line.
#include "data/data_scrambler.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"
#include "tools/nlscript/script_commands.h"
#include "tools/nlscript/script_language.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

// Both helpers convert byte for byte, zeros included, so binary script files compare at their full
// length.
std::string asText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> asBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string command(const std::string& head) { // pads a command line to its fifteen values
    std::string line = head;
    // Each value follows one comma, so commas count values: "@61,5" has 1 and gets 14 zeros, a
    // bare "@11" gets 15. A head that already has fifteen is left alone.
    const auto commas = std::count(head.begin(), head.end(), ',');
    for (auto i = commas; i < 15; ++i) line += ",0";
    return line;
}

TEST(ScriptLanguage, CompilesToTheLinesTheGameReads) {
    // The source mixes what must vanish (the comment, the indent, the name after *12) with what
    // must be translated. @code passes its number and values through as they are, and @empty
    // becomes an empty line.
    const auto result = script::compileScript("# the baker\n"
                                              "*0\n"
                                              "  @music 5\n"
                                              "*12 baker\n"
                                              "+1\n"
                                              "「パンを＿どうぞ。\n"
                                              "@give material 3 count 1 flag 40\n"
                                              "@warp 34 10 20 facing left\n"
                                              "@flag 41 off\n"
                                              "@step actor self facing up speed 2\n"
                                              "@battle kind 1 style 2 final 1\n"
                                              "@code 120 7 0 9\n"
                                              "@empty\n");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list here.
    ASSERT_TRUE(result.ok()) << result.diagnostics.front().message;
    // Values land in fixed positions whatever their order in the source: "material 3 count 1 flag
    // 40" becomes 40,3,2,1. Words become numbers, such as left = 3, up = 1, off = 0 and self = -1.
    const std::string expected =
        "*0\n" + command("@61,5") + "\n*12 baker\n+1\n" +
        "\x42\x3B\xCC\xE5\x96\x01\x3A\x77\x66\x3A\x72\x3D\n" + // 「パンを＿どうぞ。 as glyph codes
        command("@82,40,3,2,1") + "\n" + command("@20,34,10,20,3") + "\n" + command("@24,41,0") +
        "\n" + command("@31,-1,1,2") + "\n" + command("@124,1,0,0,0,2,0,0,1") + "\n" +
        command("@120,7,0,9") + "\n\n";
    EXPECT_EQ(asText(result.text), expected);
}

TEST(ScriptLanguage, RefusesWhatTheGameWouldMisread) {
    struct Case {
        const char* source;
        int line;
        const char* says;
    } cases[] = {
        {"*1\n@wait 3\n@ここから\n", 3, "unknown command"},
        {"*1\n著のことば\n", 2, "read as a command"},
        {"*1\n漢字\n", 2, "cannot draw"},
        {"*1\nあ{42}い\n", 2, "would end"},
        {"*1\n@warp 1 2 3 facing north\n", 2, "down, up, right, left"},
        {"*1\n@wait\n", 0, ""}, // a wait without frames is a wait of 0: fine
        {"*1\n@flag 4 on value off\n", 2, "twice"},
        {"*x\n", 1, "label is a number"},
        {"*1\n@give flag 3\n", 2, "needs what it gives"},
        // The font has capitals only, and these signs would be blank cells or 著.
        {"*1\nあ\nHELLO abc\n", 3, "no small letters: \"a\" would show as \"A\""},
        {"*1\n(ABC)\n", 2, "cannot draw \"(\": the game would show a blank"},
        {"*1\nA ~ B\n", 2, "cannot draw \"~\""},
        {"*1\nA$\n", 2, "cannot draw \"$\""},
        {"*1\nA@B\n", 2, "would show 著"},
        {"*1\nA_B＿C!?.,-\n", 0, ""}, // blanks and signs the font has
        {"*1\n@wrap 1 2 3\n", 2, "unknown command @wrap (did you mean @warp?)"},
        {"*1\n@warp 1 2 3 facin left\n", 2, "does not take \"facin\" (did you mean facing?)"},
        {"*1\n@xyzzy\n", 2, "unknown command @xyzzy"},
    };
    for (const auto& c : cases) {
        const auto result = script::compileScript(c.source);
        if (c.line == 0) {
            EXPECT_TRUE(result.ok()) << c.source;
            continue;
        }
        ASSERT_FALSE(result.ok()) << c.source;
        // Just the first diagnostic is compared, so a case may cause further ones without failing.
        EXPECT_EQ(result.diagnostics.front().line, c.line) << c.source;
        EXPECT_NE(result.diagnostics.front().message.find(c.says), std::string::npos)
            << c.source << " said: " << result.diagnostics.front().message;
    }

    // The limit is checked from both sides: 196 glyphs on a line are refused and 195 pass. A line
    // of 195 is already long enough for the 159-character warning, but warnings do not change
    // ok().
    const auto tooLong = script::compileScript("*1\n" + std::string(196, 'A') + "\n");
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.diagnostics.front().line, 2);
    EXPECT_TRUE(script::compileScript("*1\n" + std::string(195, 'A') + "\n").ok());

    // 253 commands under one label fit, and one more is too many.
    std::string longSection = "*5\n";
    for (int i = 0; i < 253; ++i) longSection += "@wait 1\n";
    EXPECT_TRUE(script::compileScript(longSection).ok());
    const auto cut = script::compileScript(longSection + "@wait 1\n*6\n");
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.diagnostics.front().line, 1);
}

// What the game would do other than meant, though it can read it: warned about with the line.
TEST(ScriptLanguage, WarnsAboutWhatThePlayerWouldNotSeeAsMeant) {
    // The opening bracket takes a cell too: 1 + 25 kana = 26, exactly the width of the window. One
    // more character decides the cases built on it.
    const std::string row26 = "「アイウエオカキクケコサシスセソタチツテトナニヌネノ"; // 26 cells
    struct Case {
        std::string source;
        // 0 means that no diagnostic of any kind may appear, which is stricter than in the test
        // above, where ok() is enough.
        int line;
        const char* says; // empty: no warning at all
    };
    // Each limit has a passing neighbour beside the failing case. The sign ￥ breaks the line, so
    // three of them give 4 lines, which fit, and four give 5. A full stop may hang in cell 27, but
    // ハ may not.
    const Case cases[] = {
        {"*1\n@warp 34 10\n", 2, "@warp has no y: the game reads 0 there (it takes map x y)"},
        {"*1\n@flag 40\n", 2, "@flag has no value"},
        {"*1\n@harvest timer 1 material 2\n", 2, "@harvest has no amount, regrow"},
        {"*1\n@shop\n", 2, "@shop names no item"},
        {"*1\n@warp 34 10 20\n@flag 40 on\n@shop 5\n@portrait 3\n", 0, ""},
        {"*5 cat\n+2\nニャー\n*6\n+1\nワン\n", 1, "*5 has sub-sections but no +1"},
        {"*7 door\n@warp 34 10 20\n", 0, ""}, // a section for stepping on needs no +1
        {"*1\n+1\n" + row26 + "\n", 0, ""},
        {"*1\n+1\n" + row26 + "。\n", 0, ""}, // closing punctuation may stand in cell 27
        {"*1\n+1\n" + row26 + "ハ\n", 3, "wider than the message window (26 characters"},
        {"*1\n+1\nア￥イ￥ウ￥エ\n", 0, ""},
        {"*1\n+1\nア￥イ￥ウ￥エ￥オ\n", 3, "takes 5 lines; the message window shows 4"},
        {"*1\n+1\n" + std::string(160, 'A') + "\n", 3, "keeps 159 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto result = script::compileScript(c.source);
        // Warnings leave ok() true, so this must hold for the cases that expect one as well.
        EXPECT_TRUE(result.ok()) << result.diagnostics.front().message;
        if (c.line == 0) {
            // Reports every unexpected warning with its line and text instead of one bare failure.
            for (const auto& d : result.diagnostics) ADD_FAILURE() << d.line << ": " << d.message;
            continue;
        }
        ASSERT_FALSE(result.diagnostics.empty());
        // Separates a warning from an error that happens to have the same wording.
        EXPECT_FALSE(result.diagnostics.front().error);
        EXPECT_EQ(result.diagnostics.front().line, c.line);
        EXPECT_NE(result.diagnostics.front().message.find(c.says), std::string::npos)
            << result.diagnostics.front().message;
    }

    // With the map: a section an event is talked to needs its +1, whatever else it holds.
    const std::set<int> used = {3, 4}, talked = {3};
    const auto mapped =
        script::compileScript("*3 sign\n@flag 5 on\n*4 mat\n@flag 6 on\n", &used, &talked);
    ASSERT_EQ(mapped.diagnostics.size(), 1u);
    EXPECT_EQ(mapped.diagnostics[0].line, 1);
    EXPECT_NE(mapped.diagnostics[0].message.find("*3 has no +1: talking to its event does nothing"),
              std::string::npos);
}

TEST(ScriptLanguage, WarnsAboutLabelsNoEventUses) {
    // The two sets differ in both directions: 14 is in the script but not used, 13 is used but not
    // in the script.
    const std::set<int> used = {12, 13};
    const auto result = script::compileScript("*0\n*12\n*14\n", &used);
    EXPECT_TRUE(result.ok()); // warnings only
    // Exactly two: *0 is not in the used set either, yet it must not be reported.
    ASSERT_EQ(result.diagnostics.size(), 2u);
    EXPECT_NE(result.diagnostics[0].message.find("*14 is used by no event"), std::string::npos);
    EXPECT_NE(result.diagnostics[1].message.find("label 13"), std::string::npos);
}

// Decompiling any bytes and compiling the text again gives the bytes back.
TEST(ScriptLanguage, EveryScriptFileRoundTrips) {
    // Hand-picked awkward files: empty, CRLF line ends, a command with too few values, no final
    // newline, bytes that are not text. The last one needs its explicit length because a plain
    // literal would stop at the first zero; 9 also takes in the literal's closing zero.
    std::vector<std::string> files = {
        "",
        "*0\n" + command("@11") + "\n",
        "*1\r\n@11,0\n+2 x \n\n@raw\n" + command("@82,1,2,7,0,0,9") + "\n",
        "no newline at the end",
        "#\x01\x05 \x7d\x7d\n*\x93\x8c\n*3\x82\xa0\n@61,5,0\n\x40\x40\n",
        std::string("*7\n\x00\x2a\x2b\x0d\n", 9),
    };
    // The fixed seed makes the same files on every run, so a failure can be repeated.
    std::mt19937 gen(7);
    // Characters that have a meaning in scripts, so that random files often come close to valid
    // syntax. The zero is appended separately because it would end the literal.
    const std::string alphabet = std::string("*+@,-0123456789\n\r \x01\x05{}") + '\0';
    for (int n = 0; n < 300; ++n) {
        std::string soup;
        const int length = static_cast<int>(gen() % 120);
        // About one byte in three can have any value; the others come from the alphabet.
        for (int i = 0; i < length; ++i)
            soup += (gen() % 3 == 0) ? static_cast<char>(gen()) : alphabet[gen() % alphabet.size()];
        files.push_back(soup);
        // Also tries a well-formed command line, numbered 0 to 129, in front of the same random
        // bytes. Each round thus adds two files, 600 in all.
        files.push_back(command("@" + std::to_string(static_cast<int>(gen() % 130))) + "\n" + soup);
    }
    // The guarantee runs from file to text to file. The text in between may take any form as long
    // as it compiles without an error and gives back the same bytes.
    for (const auto& file : files) {
        const std::string text = script::decompileScript(asBytes(file));
        const auto again = script::compileScript(text);
        ASSERT_TRUE(again.ok()) << text << "\n" << again.diagnostics.front().message;
        ASSERT_EQ(asText(again.text), file) << text;
    }
}

TEST(ScriptLanguage, DecompiledCommandsReadAsWords) {
    const std::string file = "*12\n" + command("@82,40,3,2,1") + "\n" + command("@86,1,1") + "\n" +
                             command("@101,2,0") + "\n" + command("@71,5,6") + "\n";
    // Padding zeros are dropped, but a zero with a meaning is kept as a word: the second value of
    // @101 reads "missing". Values that have names are written with them, while @shop simply lists
    // its numbers.
    EXPECT_EQ(script::decompileScript(asBytes(file)),
              "*12\n@give material 3 flag 40 count 1\n@member shiba join\n"
              "@stop-if-card yellow missing\n@shop 5 6\n");
}

// A value word that is also the name of a value would be read as the name: "@stop-if-card gold
// has" must mean the card is owned, not a missing value after "has".
TEST(ScriptLanguage, NoValueWordIsAlsoAValueName) {
    for (const auto& command : script::commandTable()) {
        for (const auto& value : command.values) {
            // A value without a name has no key that could be mistaken for a word.
            if (value.key == nullptr) continue;
            // Compares with every value of the command, the named one included, so a value may not
            // have its own name among its words either.
            for (const auto& other : command.values)
                EXPECT_FALSE(script::wordValue(other.words, value.key).has_value())
                    << "@" << command.name << " names a value \"" << value.key << "\"";
        }
    }
}

class NlscriptTool : public ::testing::Test {
protected:
    CommandResult nlscript(const std::string& args) {
        return runCommand("cd '" + dir.string() + "' && '" NLSCRIPT_PATH "' " + args);
    }
    // Must stay declared before dir: members are initialised in declaration order, and dir takes
    // its path from this one.
    UniqueTempFolder scratch{"nlscript"};
    std::filesystem::path dir = scratch.path();
};

TEST_F(NlscriptTool, CompilesFlippedAndDecompilesBack) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(dir / "town.txt") << "*0\n@music 5\n*1\nこんにちは\n";
    ASSERT_EQ(nlscript("compile town.txt town.scr").status, 0);
    std::ifstream in(dir / "town.scr", std::ios::binary);
    const std::vector<uint8_t> flipped(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(flipped.empty());
    // The tool writes the script with its bytes XORed with kFlipByte, so undoing that on the first
    // byte must give the * of the first label.
    EXPECT_EQ(flipped[0] ^ kFlipByte, '*');

    ASSERT_EQ(nlscript("decompile town.scr back.txt").status, 0);
    std::ifstream back(dir / "back.txt");
    const std::string text(std::istreambuf_iterator<char>(back), {});
    EXPECT_EQ(text, "*0\n@music 5\n\n*1\nこんにちは\n");
}

TEST_F(NlscriptTool, FailuresNameTheFileAndExitNonZero) {
    std::ofstream(dir / "bad.txt") << "*1\n@jump 3\n";
    auto result = nlscript("compile bad.txt out.scr");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("bad.txt:2: error: unknown command @jump"), std::string::npos)
        << result.output;
    // A script with an error must not leave an output behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.scr"));

    result = nlscript("decompile missing.scr out.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("missing.scr"), std::string::npos);
    // An unknown verb is a usage error and gives 2, unlike the failed conversions above, which
    // give 1.
    EXPECT_EQ(nlscript("frobnicate a b").status, 2);
}

// Warnings name the file and line; --strict, as the default game is built, makes them errors.
TEST_F(NlscriptTool, WarningsNameTheLineAndStrictRefusesThem) {
    std::ofstream(dir / "warp.txt") << "*0\n@music 5\n*1\n@warp 34 10\n";
    auto result = nlscript("compile warp.txt warp.scr");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("warp.txt:4: warning: @warp has no y"), std::string::npos)
        << result.output;
    // Without --strict a warning does not stop the output from being written.
    EXPECT_TRUE(std::filesystem::exists(dir / "warp.scr"));

    // The same source under a new output name, because warp.scr already exists and could not show
    // that nothing was written.
    result = nlscript("compile warp.txt strict.scr --strict");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("warp.txt:4: warning: @warp has no y"), std::string::npos);
    EXPECT_NE(result.output.find("warnings are errors (--strict), strict.scr not written"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "strict.scr"));
    EXPECT_EQ(nlscript("decompile warp.scr back.txt --strict").status, 2);
}

} // namespace
