// Pictures load from the installed game folder, wherever the working folder is.
#include "data/game_folder.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "tests/platform/fake_backend.h"
#include "tests/support/unique_temp_folder.h"
#include "ui/load_image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Saves a small PNG into a scratch folder and asks LoadImage for it twice, first without and then
// inside a Service scope that installs that folder. The same name must fail and then load, so only
// the installed folder can account for the difference.
TEST(GameFolderLoading, LoadImageReadsFromTheInstalledFolder) {
    const UniqueTempFolder scratch("game_folder_loading");
    const fs::path root = scratch.path();
    fs::create_directories(root / "img");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xFF336699u);
    ASSERT_EQ(IMG_SavePNG(s, (root / "img" / "lamp.png").c_str()), 0);
    SDL_FreeSurface(s);

    KitGuard kit;
    ChangeWindowMode(1);
    ASSERT_EQ(DxInit(), 0);
    EXPECT_EQ(LoadImage("img\\lamp.png"), -1); // not in the working folder
    GameFolder folder(root.string());
    {
        Service<GameFolder>::Scope scope(folder);
        // The backslash in the name has to reach the file saved as img/lamp.png.
        EXPECT_NE(LoadImage("img\\lamp.png"), -1);
    }
    DxEnd();
}

} // namespace
