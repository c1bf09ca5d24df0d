// The whole game under the headless runner with a fixture town as map 33: start-up ends in a
// new game in the town, and the arrow keys walk the party through it.
#include "tests/field/field_art.h"
#include "tests/field/field_fixture.h"
#include "tests/support/run_command.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using namespace fixture_tile;

Surface loadShot(const fs::path& file) {
    Surface out;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    out = Surface(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.row(y), static_cast<uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return out;
}

// The leftmost x of row y showing colour c, or -1.
int firstColumnOf(const Surface& s, int y, uint32_t c) {
    for (int x = 0; x < s.width; ++x)
        if ((s.at(x, y) | 0xFF000000u) == c) return x;
    return -1;
}

TEST(FieldRun, TheGameStartsInTheTownAndTheArrowsWalkThroughIt) {
    TempGameDir dir;
    fs::copy(fs::path(NL_GAME_DIR) / "system", dir.root() / "system", fs::copy_options::recursive);
    {
        // Windowed, 32-bit colour, the picture as it is (not doubled), screen saver left alone.
        std::ofstream settings(dir.root() / "system/nlconfig.inf", std::ios::binary);
        settings << "TEST\r\n";
        for (int slot = 0; slot < 256; ++slot)
            settings << (slot == 0 || slot == 1 || slot == 5 || slot == 7 ? 1 : 0) << "\r\n";
    }
    field_art::writeFieldArt(dir);
    MapFile town = openMap("みなとまち");
    town.setTile(0, 120, 132, kWall); // a marker five tiles right of the start
    std::vector<uint8_t> packed;
    PackCodec().compress(writeMapFile(town), packed);
    dir.write("map/town.map", packed);
    dir.write("map/fixture.tls", writeTilesetFile(fixtureTileset()));
    std::ofstream(dir.root() / "script.txt") << "41 hold Right 12\n";

    const fs::path before = dir.root() / "before.png";
    const fs::path after = dir.root() / "after.png";
    const CommandResult run =
        runCommand(std::string(NIGHTLARK_RUN) + " --game " + dir.root().string() + " --script " +
                   (dir.root() / "script.txt").string() +
                   " --frames 90 --shot 40:" + before.string() + " --shot 90:" + after.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("mode=0"), std::string::npos) << run.output;

    const Surface first = loadShot(before);
    const Surface last = loadShot(after);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(last.empty());
    const uint32_t wall = field_art::tileColour(kWall);
    // At rest on tile (115, 132) the marker is five tiles right of the player's tile.
    EXPECT_EQ(firstColumnOf(first, 120, wall), 152 + 5 * 16);
    EXPECT_EQ(first.at(160, 100) | 0xFF000000u, field_art::kPersonGrey) << "the leader";
    // Three steps right and the camera's look-ahead move the marker at least three tiles left.
    const int moved = firstColumnOf(last, 120, wall);
    ASSERT_NE(moved, -1);
    EXPECT_LE(moved, 152 + 5 * 16 - 48);
}

} // namespace
