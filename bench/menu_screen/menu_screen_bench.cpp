// The cost of one camp menu frame at 320 x 240, with the default game's windows, font and hand:
// the party overview with four members (one fainted, one ill), and the bag list scrolled past
// its first screen with every entry filled. Each frame runs as the scene runs it (page, input,
// hand and texts, boxes) and is presented to a backend that does nothing.
#include "bench/support/null_backend.h"
#include "data/data_scrambler.h"
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/scene_links.h"
#include "party/table_loader.h"
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/service.h"
#include "ui/hand_cursor.h"
#include "ui/message_system.h"
#include "ui/window_frames.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Walking sprites as a plain 16 x 32 picture: the character sheet is packed and the field
// unpacks it into a fixed temporary file; a sprite costs what any picture of its size does.
class PlainSprites : public WalkingSprites {
public:
    explicit PlainSprites(int image) : image_(image) {}
    int sprite(int, int) const override { return image_; }

private:
    int image_;
};

enum class Page { Overview, ScrolledBag };

void runMenuFrames(benchmark::State& run, Page page) {
    NullBackend backend;
    Service<Backend>::Scope backendScope(backend);
    resetKitContext();
    DxSetGraphMode(320, 240, 32, 60);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(NL_GAME_DIR);
    if (DxInit() != 0) {
        run.SkipWithError("kit set-up failed");
        return;
    }
    DxSetTransparentColour(0, 0, 0);
    {
        EventFlags flags;
        SeededRandom random(3);
        GameState state(flags, random);
        const GameFolder folder(".");
        DataScrambler scrambler(folder);
        GameTableFiles files(scrambler, nullptr, folder, nullptr);
        loadTables(state, files);
        for (PartyMember& m : state.members) m[kMemberPresent] = 1;
        state.ailments[1].bytes[kAilmentFainted] = 1;
        state.ailments[2].bytes[kAilmentPoisoned] = 1;
        for (int i = 0; i < kBagUsed; ++i)
            state.bag[static_cast<size_t>(i)] = {static_cast<int16_t>(1 + i % 23), 3};
        state.recomputeStats();

        MessageSystem messages;
        messages.setFont(0);
        WindowFrames frames;
        frames.load();
        HandCursor hand;
        hand.load();
        Service<MessageSystem>::Scope messagesScope(messages);
        Service<WindowFrames>::Scope framesScope(frames);
        Service<HandCursor>::Scope handScope(hand);

        PlainSprites sprites(DxMakeImage(16, 32, 0));
        MenuScreen screen(state, sprites);
        screen.loadStartUp();
        SceneLinks links;
        MenuAudio audio;
        MenuView view;
        MenuCore core(state, links, audio, view);
        core.openFromField("");
        MenuInput none;
        if (page == Page::ScrolledBag) {
            MenuInput in;
            in.buttons.down = true;
            core.input(in); // アイテム
            in.buttons = MenuButtons{};
            in.buttons.confirm = true;
            core.input(in);
            in.buttons = MenuButtons{};
            in.buttons.pageDown = true;
            core.input(in);
            core.input(in);
        }
        for (auto _ : run) {
            screen.drawPage(core);
            core.input(none);
            screen.drawCursor(core);
            core.updateTexts();
            screen.drawTextBoxes(core);
            core.tick();
            DxScreenFlip();
        }
    }
    DxEnd();
    resetKitContext();
    std::filesystem::current_path(previous);
}

void BM_MenuOverviewFourMembers(benchmark::State& run) {
    runMenuFrames(run, Page::Overview);
}
BENCHMARK(BM_MenuOverviewFourMembers)->Unit(benchmark::kMicrosecond);

void BM_MenuBagScrolled(benchmark::State& run) {
    runMenuFrames(run, Page::ScrolledBag);
}
BENCHMARK(BM_MenuBagScrolled)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
