// nlmap as modders and the content build run it: files compiled, decompiled and compiled again
// are the same bytes, references are written relative to the Tiled file, and every failure
// exits non-zero with a message naming the file.
#include "data/pack_codec.h"
#include "tests/data/test_files.h"
#include "tests/support/run_command.h"
#include "tools/nlmap/tiled_convert.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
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
    // Its tileset is written where the map refers to it, from cove.tls beside the map; this
    // folder has no img/tiles_cove.png, which is said.
    EXPECT_TRUE(folder.exists("sets/cove.tsj"));
    EXPECT_NE(map.output.find("tiles_cove.png is not there, so Tiled shows no tiles"),
              std::string::npos)
        << map.output;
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

// What a modder opens first: a map decompiled out of a game folder into a folder of their own
// comes with its tileset, whose image is the game folder's own (so Tiled shows the tiles), and
// with its events named after their sections in the map's script.
TEST_F(NlmapTest, DecompiledMapComesWithItsTilesetAndItsEventNames) {
    std::filesystem::create_directories(folder.file("game/map"));
    ASSERT_EQ(run("compile '" + fixture("cove.tmj") + "' game/map/cove.map").status, 0);
    ASSERT_EQ(run("compile '" + fixture("cove.tsj") + "' game/map/cove.tls").status, 0);
    folder.write("game/img/tiles_cove.png", {0x89, 'P', 'N', 'G'});
    // The script as the game keeps it, flipped: sections 10 and 20 named, the rest not.
    std::vector<uint8_t> script;
    for (const char c : std::string("*0\n@61,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n*10 baker\n+1\nA\n"
                                    "*20   the door  \n+1\nB\n*30\nC\n"))
        script.push_back(static_cast<uint8_t>(c ^ 0xA7));
    folder.write("game/map/cove.scr", script);
    std::filesystem::create_directories(folder.file("work"));

    const auto first = run("decompile game/map/cove.map work/cove.tmj");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, "");
    const json tmj = readJson("work/cove.tmj");
    EXPECT_EQ(tmj["tilesets"][0]["source"], "cove.tsj");
    ASSERT_TRUE(folder.exists("work/cove.tsj"));
    // Tiled resolves the image from the tileset's folder: it must be the game's image.
    const std::string image = readJson("work/cove.tsj")["image"];
    EXPECT_EQ(image, "../game/img/tiles_cove.png");
    EXPECT_TRUE(std::filesystem::equivalent(folder.file("work") / image,
                                            folder.file("game/img/tiles_cove.png")));

    std::map<int, std::string> names;
    for (const json& layer : tmj["layers"]) {
        if (layer["type"] != "objectgroup") continue;
        for (const json& obj : layer["objects"]) {
            for (const json& p : obj["properties"])
                if (p["name"] == "event") names[p["value"].get<int>()] = obj["name"];
        }
    }
    EXPECT_EQ(names,
              (std::map<int, std::string>{{1, "baker"}, {2, "the door"}, {512, "event 512"}}));

    // Both compile back to the game's bytes.
    ASSERT_EQ(run("compile work/cove.tmj again.map").status, 0);
    ASSERT_EQ(run("compile work/cove.tsj again.tls").status, 0);
    EXPECT_EQ(folder.read("again.map"), folder.read("game/map/cove.map"));
    EXPECT_EQ(folder.read("again.tls"), folder.read("game/map/cove.tls"));

    // A tileset already there may hold the modder's work: it is kept, and that is said.
    writeText("work/cove.tsj", "{\"mine\": true}");
    const auto again = run("decompile game/map/cove.map work/cove.tmj");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.output.find("work/cove.tsj is there already and is kept"), std::string::npos)
        << again.output;
    EXPECT_EQ(readJson("work/cove.tsj"), json::parse("{\"mine\": true}"));

    // Without its tileset file the map is still written, and what is missing is named.
    std::filesystem::remove(folder.file("game/map/cove.tls"));
    std::filesystem::remove(folder.file("work/cove.tsj"));
    const auto lost = run("decompile game/map/cove.map work/cove.tmj");
    EXPECT_EQ(lost.status, 0);
    EXPECT_NE(lost.output.find("cove.tls is not there, so"), std::string::npos) << lost.output;
    EXPECT_FALSE(folder.exists("work/cove.tsj"));
}

// The README's way in, over the built game: the town decompiled anywhere opens with the tiles
// of the game folder and events named as in its script.
TEST_F(NlmapTest, TheTownDecompiledFromTheGameFolderShowsItsTiles) {
    const std::filesystem::path game = NL_GAME_DIR;
    if (!std::filesystem::exists(game / "map" / "town.map"))
        GTEST_SKIP() << "the default game has not been built";
    const auto r = run("decompile '" + (game / "map" / "town.map").string() + "' town.tmj");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "");
    const std::string image = readJson("town.tsj")["image"];
    ASSERT_TRUE(std::filesystem::exists(folder.file(image))) << image;
    EXPECT_TRUE(std::filesystem::equivalent(folder.file(image), game / "img" / "tiles_town.png"));
    EXPECT_NE(readJson("town.tmj").dump().find("\"name\":\"old man\""), std::string::npos);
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
