// nlmap as modders and the content build run it: files compiled, decompiled and compiled again
// are the same bytes, references are written relative to the Tiled file, and every failure
// exits non-zero with a message naming the file.
#include "data/pack_codec.h"
#include "tests/data/test_files.h"
#include "tests/support/run_command.h"
#include "tools/nlmap/tiled_convert.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using nlohmann::json;

std::string fixture(const std::string& name) {
    return std::string(NL_TEST_FIXTURES) + "/maps/" + name;
}

class NlmapTest : public ::testing::Test {
protected:
    CommandResult run(const std::string& args) {
        return runCommand("cd '" + folder.root() + "' && '" NLMAP_PATH "' " + args);
    }
    json readJson(const std::string& relative) {
        const auto bytes = folder.read(relative);
        return json::parse(std::string(bytes.begin(), bytes.end()));
    }
    void writeText(const std::string& relative, const std::string& text) {
        folder.write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    ScratchFolder folder;
};

TEST_F(NlmapTest, CompiledDecompiledAndCompiledAgainIsTheSameFile) {
    ASSERT_EQ(run("compile '" + fixture("cove.tmj") + "' cove.map").status, 0);
    ASSERT_EQ(run("compile '" + fixture("cove.tsj") + "' cove.tls").status, 0);

    // The map file is stored compressed; expanded it is the compiled map.
    PackCodec codec;
    std::vector<uint8_t> plain;
    ASSERT_EQ(codec.expand(folder.read("cove.map"), plain), kPackOk);
    std::ifstream in(fixture("cove.tmj"));
    std::stringstream text;
    text << in.rdbuf();
    Findings f;
    EXPECT_EQ(plain, writeMapFile(*compileTiledMap(json::parse(text.str()), f)));
    EXPECT_EQ(folder.read("cove.tls").size(), kTilesetFileBytes);

    std::filesystem::create_directories(folder.file("maps"));
    std::filesystem::create_directories(folder.file("sets"));
    const auto map = run("decompile cove.map maps/cove.tmj --tileset sets/cove.tsj");
    EXPECT_EQ(map.status, 0);
    EXPECT_EQ(map.output, "");
    const auto set = run("decompile cove.tls sets/cove.tsj --image img/tiles_cove.png");
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(readJson("maps/cove.tmj")["tilesets"][0]["source"], "../sets/cove.tsj");
    EXPECT_EQ(readJson("sets/cove.tsj")["image"], "../img/tiles_cove.png");

    ASSERT_EQ(run("compile maps/cove.tmj again.map").status, 0);
    ASSERT_EQ(run("compile sets/cove.tsj again.tls").status, 0);
    EXPECT_EQ(folder.read("again.map"), folder.read("cove.map"));
    EXPECT_EQ(folder.read("again.tls"), folder.read("cove.tls"));

    // Without --tileset the map names the tileset after its tileset file.
    ASSERT_EQ(run("decompile cove.map plain.tmj").status, 0);
    EXPECT_EQ(readJson("plain.tmj")["tilesets"][0]["source"], "cove.tsj");
}

// The build step the content build uses compiled the fixtures into the build folder.
TEST_F(NlmapTest, TheBuildStepCompilesTiledFiles) {
    ASSERT_EQ(run("compile '" + fixture("cove.tmj") + "' cove.map").status, 0);
    ASSERT_EQ(run("compile '" + fixture("cove.tsj") + "' cove.tls").status, 0);
    auto built = [](const char* name) {
        std::ifstream in(std::string(NL_FIXTURE_MAPS) + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(built("cove.map"), folder.read("cove.map"));
    EXPECT_EQ(built("cove.tls"), folder.read("cove.tls"));
}

TEST_F(NlmapTest, DecompilingWhatTheCompilerRefusesWarns) {
    MapFile map;
    map.setTile(0, 7, 9, 600); // beyond the tileset
    map.setTilesetName("a.tls");
    map.setScriptName("a.scr");
    PackCodec codec;
    std::vector<uint8_t> packed;
    codec.compress(writeMapFile(map), packed);
    folder.write("odd.map", packed);
    const auto r = run("decompile odd.map odd.tmj");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("nlmap: odd.map: warning: it will not compile: layer \"ground\": "
                            "the tile at (7, 9) is tile number 600, outside 0..511"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("odd.tmj: does not compile back to the same bytes"), std::string::npos);
    EXPECT_TRUE(folder.exists("odd.tmj"));
}

TEST_F(NlmapTest, FailuresNameTheFileAndExitNonZero) {
    writeText("bad.tmj", "{ \"width\": 256, ");
    std::ifstream in(fixture("cove.tmj"));
    std::stringstream text;
    text << in.rdbuf();
    json refused = json::parse(text.str());
    refused["layers"][2]["objects"][0]["x"] = 5000;
    writeText("refused.tmj", refused.dump());
    writeText("empty.tsj", "{}");
    folder.write("damaged.map", {9, 0, 0, 0, 0xFF, 0xFF});
    folder.write("short.tls", std::vector<uint8_t>(100, 0));
    std::vector<uint8_t> small;
    PackCodec().compress(std::vector<uint8_t>(10, 1), small);
    folder.write("small.map", small);

    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"compile missing.tmj out.map", 1, "nlmap: cannot read 'missing.tmj'"},
        {"compile bad.tmj out.map", 1, "nlmap: bad.tmj: not valid JSON (line 1 column 17)"},
        {"compile refused.tmj out.map", 1,
         "nlmap: refused.tmj: event 1 \"baker\": position (312, 123) is outside the map"},
        {"compile refused.tmj out.map", 1, "nlmap: refused.tmj: refused, out.map not written"},
        {"compile empty.tsj out.tls", 1, "nlmap: empty.tsj: tileset: tilewidth must be 16"},
        {"compile '" NL_TEST_FIXTURES "/maps/cove.tsj' no_folder/out.tls", 1,
         "cannot write 'no_folder/out.tls'"},
        {"compile '" NL_TEST_FIXTURES "/maps/cove.tmj' /dev/full", 1, "cannot write '/dev/full'"},
        {"decompile damaged.map out.tmj", 1, "nlmap: damaged.map: not a map file"},
        {"decompile small.map out.tmj", 1,
         "nlmap: small.map: not a map file: it expands to 10 bytes, not 664332"},
        {"decompile short.tls out.tsj", 1, "nlmap: short.tls: not a tileset file: 100 bytes"},
        {"compile notes.txt out.map", 2, "is neither a Tiled map (.tmj) nor a Tiled tileset"},
        {"decompile damaged.map out.json", 2, "must end in .tmj (a map) or .tsj (a tileset)"},
        {"decompile damaged.map out.tmj --image a.png", 2, "--image belongs to a tileset"},
        {"compile a.tmj b.map --tileset x.tsj", 2, "belong to decompile"},
        {"", 2, "no verb given"},
        {"squash a b", 2, "unknown verb 'squash'"},
        {"compile a.tmj", 2, "expected an input and an output file"},
        {"compile a.tmj b.map --fast", 2, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_FALSE(folder.exists("out.map") || folder.exists("out.tls") ||
                     folder.exists("out.tmj") || folder.exists("out.tsj"));
    }
    const auto help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("nlmap compile IN.tmj OUT.map"), std::string::npos);
}

} // namespace
