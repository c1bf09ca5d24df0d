// Keeps the game's layers in order: every quoted include of a game folder is read from the
// sources and checked against the layer it lives in, so an upward include or a scene that
// reaches into another scene fails here, whoever writes it.
#include "tests/support/unique_temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. A folder may include its own layer and any layer below; scenes are one layer
// but must never include each other, so each scene is told apart by its folder.
enum class Layer { Platform, Data, Ui, Music, State, Scene, App };

struct Place {
    Layer layer;
    std::string scene; // which scene, for the scene layer
};

// The folder of a path relative to the source root decides its place; nullopt = not a game layer.
std::optional<Place> placeOf(const std::string& relative) {
    auto startsWith = [&](const char* prefix) { return relative.rfind(prefix, 0) == 0; };
    if (startsWith("platform/")) return Place{Layer::Platform, {}};
    if (startsWith("data/")) return Place{Layer::Data, {}};
    if (startsWith("ui/")) return Place{Layer::Ui, {}};
    if (startsWith("music/")) return Place{Layer::Music, {}};
    if (startsWith("party/")) return Place{Layer::State, {}};
    if (startsWith("field/")) return Place{Layer::Scene, "field"};
    if (startsWith("battle/")) return Place{Layer::Scene, "battle"};
    if (startsWith("menu/")) return Place{Layer::Scene, "menu"};
    if (startsWith("title/")) return Place{Layer::Scene, "title"};
    if (startsWith("app/")) return Place{Layer::App, {}};
    return std::nullopt;
}

const char* layerName(Layer layer) {
    static const char* names[] = {"platform", "data", "ui", "music", "state", "scene", "app"};
    return names[static_cast<int>(layer)];
}

// Why an include from one place to another is not allowed, or empty when it is.
std::string refusal(const Place& from, const Place& to) {
    if (to.layer > from.layer) {
        return std::string("includes the ") + layerName(to.layer) + " layer from the " +
               layerName(from.layer) + " layer below it";
    }
    if (from.layer == Layer::Scene && to.layer == Layer::Scene && from.scene != to.scene) {
        return "scene " + from.scene + " includes scene " + to.scene +
               " (scenes hand over through the scene links)";
    }
    return {};
}

struct Violation {
    std::string where;
    std::string why;
};

std::vector<Violation> findViolations(const fs::path& root, const std::vector<std::string>& folders,
                                      const std::vector<std::string>& extraAllowed = {}) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Violation> found;
    for (const auto& folder : folders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            const auto from = placeOf(relative);
            if (!from) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, includeLine)) continue;
                const std::string target = match[1];
                const auto to = placeOf(target);
                if (!to) continue;
                std::string why = refusal(*from, *to);
                for (const auto& allowed : extraAllowed)
                    if (allowed == relative + " -> " + target) why.clear();
                if (!why.empty())
                    found.push_back({relative + ":" + std::to_string(number) + ": " + target, why});
            }
        }
    }
    return found;
}

const std::vector<std::string> kGameFolders = {"platform", "data",   "ui",   "music", "party",
                                               "field",    "battle", "menu", "title", "app"};

TEST(Layering, GameFoldersIncludeOnlyTheirOwnLayerAndBelow) {
    const auto violations = findViolations(NL_SOURCE_DIR, kGameFolders);
    std::ostringstream report;
    for (const auto& v : violations) report << v.where << "  " << v.why << "\n";
    EXPECT_TRUE(violations.empty()) << report.str();
}

TEST(Layering, SettingsDialogStandsAlone) {
    // NL_CONFIG is its own program: it may share the lowest layers, never the game's scenes.
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<std::string> bad;
    const fs::path root = fs::path(NL_SOURCE_DIR) / "config_tool";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine)) continue;
            const auto to = placeOf(match[1]);
            if (to && to->layer > Layer::Data)
                bad.push_back(entry.path().filename().string() + ": " + match[1].str());
        }
    }
    std::ostringstream report;
    for (const auto& b : bad) report << b << "\n";
    EXPECT_TRUE(bad.empty()) << report.str();
}

// The checker itself: a scratch tree with good includes and four bad ones.
TEST(Layering, CheckerCatchesUpwardAndSidewaysIncludes) {
    const UniqueTempFolder scratch("layering");
    const fs::path root = scratch.path();
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("party/game_state.h", "#include \"ui/input.h\"\n#include \"field/map.h\"\n");
    write("field/field_scene.cpp", "#include \"battle/battle_scene.h\"\n#include \"party/x.h\"\n");
    write("ui/prompt_box.cpp", "  #  include \"app/globals.h\"\n");
    write("menu/shop.cpp", "#include \"title/title_scene.h\"\n#include \"ui/input.h\"\n");
    write("title/title_scene.cpp", "#include \"party/game_state.h\"\n");
    const auto violations = findViolations(root, kGameFolders);

    std::vector<std::string> where;
    for (const auto& v : violations) where.push_back(v.where);
    std::sort(where.begin(), where.end());
    EXPECT_EQ(where, (std::vector<std::string>{"field/field_scene.cpp:1: battle/battle_scene.h",
                                               "menu/shop.cpp:1: title/title_scene.h",
                                               "party/game_state.h:2: field/map.h",
                                               "ui/prompt_box.cpp:1: app/globals.h"}));
}

} // namespace
