// The cost of one battle frame at 320 x 240: the streak backdrop, the message window, eight
// enemy pictures (some tinted), the four party sprites, a hit animation on the whole enemy side
// and one on a single enemy, and the popups they raise, presented to a backend that does
// nothing. The pictures are the default game's, from build/game.
#include "battle/battle_core.h"
#include "battle/battle_images.h"
#include "battle/battle_screen.h"
#include "battle/effect_sheets.h"
#include "battle/enemy_graphics.h"
#include "bench/support/null_backend.h"
#include "data/data_scrambler.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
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

// Only the loop at the end is timed. It never calls core.frame, so the battle stays in the state
// set up beforehand and the figure covers drawing and presenting, not the rules.
void BM_BattleFrameEightEnemies(benchmark::State& run) {
    NullBackend backend;
    Service<Backend>::Scope backendScope(backend);
    resetKitContext();
    DxSetGraphMode(320, 240, 32, 60);
    const auto previous = std::filesystem::current_path();
    // The game folder becomes the working directory because GameFolder below is opened as ".", so
    // this must come before any table is loaded.
    std::filesystem::current_path(NL_GAME_DIR);
    if (DxInit() != 0) {
        run.SkipWithError("kit set-up failed");
        return;
    }
    DxSetTransparentColour(0, 0, 0);
    {
        // The inner block destroys the screen, the images and the service scopes before DxEnd
        // runs.
        EventFlags flags;
        SeededRandom random(3);
        GameState state(flags, random);
        const GameFolder folder(".");
        DataScrambler scrambler(folder);
        GameTableFiles files(scrambler, nullptr, folder, nullptr);
        loadTables(state, files);
        for (PartyMember& m : state.members) m[kMemberPresent] = 1;
        state.recomputeStats();

        MessageSystem messages;
        messages.setFont(0);
        WindowFrames frames;
        frames.load();
        HandCursor hand;
        hand.load();
        EnemyGraphics pictures;
        pictures.loadDefinitions();
        // Declared after the objects they refer to, the scopes end first when the block is left.
        Service<MessageSystem>::Scope messagesScope(messages);
        Service<WindowFrames>::Scope framesScope(frames);
        Service<HandCursor>::Scope handScope(hand);
        Service<EnemyGraphics>::Scope picturesScope(pictures);

        BattleEffects effects;
        effects.loadDefinitions();
        BattleImages images;
        images.load();
        BattleScreen screen(state, effects, images);
        Gauss gauss;
        gauss.seed(3);
        BattleAudio audio;
        BattleCore core(state, random, gauss, messages, screen, audio);
        // The core takes the screen as its view, so the screen has to exist first and learns of
        // the core only here.
        screen.attach(core);
        BattleParams params{};
        params.opening = 2;
        core.start(EnemyList{22, 23, 24, 25, 22, 23, 24, 25}, 1, params);
        core.setState(kStateApply);
        core.fighter(5).ailment(kPoisoned) = 1;
        core.fighter(7).ailment(kConfused) = 3;
        for (auto _ : run) {
            // Restarting is part of the timed work, spread over the frames between restarts. In
            // hitProgram, animation 15 ends at frame 9 and animation 0 at frame 7. From frame 4
            // on, 15 draws its main tile and three rising pieces.
            if (!screen.hitAnimationsRunning()) {
                // The results are filled in before the animations start, with a different number
                // for each enemy: fighter 6 gets 129.
                for (int f = kFirstEnemy; f < kFighterCount; ++f)
                    core.result(f) = TargetResult{0, 123 + f, 0, 0, f == 9, 0, 0, 0};
                screen.startHitAnimation(kEnemySideTarget, 15, BattleColour{255, 160, 64});
                screen.startHitAnimation(6, 0, BattleColour{});
            }
            screen.draw(false);
            DxScreenFlip();
        }
    }
    // Google Benchmark may call this function several times to settle the iteration count, so the
    // kit and the working directory are put back for the next call.
    DxEnd();
    resetKitContext();
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_BattleFrameEightEnemies)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
