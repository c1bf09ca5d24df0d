// The simulator: one battle core with both sides on automatic, the party restored before each
// battle so every battle starts from the same state.
#include "battle/battle_simulator.h"

#include "party/game_state.h"
#include "party/gauss.h"
#include "party/random_source.h"
#include "party/stored_text.h"
#include "ui/message_system.h"

#include <cstring>
#include <memory>

namespace {

// The parts of the game state a battle writes back, kept to put them back.
struct PartySnapshot {
    // Full copies by value, so a battle can change the live state freely without touching what
    // restore() puts back.
    std::array<PartyMember, kPositions> members;
    std::array<AilmentFlags, kPositions> ailments;
    std::array<std::array<EquipSlot, kSlotsPerPosition>, kPositions> equipment;
    std::array<BagEntry, kBagEntries> bag;
    std::array<EspEntry, kEspEntries> espStock;
    std::array<int32_t, kProgressWords> progress;

    explicit PartySnapshot(const GameState& s)
        : members(s.members), ailments(s.ailments), equipment(s.equipment), bag(s.bag),
          espStock(s.espStock), progress(s.progress) {}
    // Writes back these six arrays and nothing else: encounterGroup and the state's own Gauss
    // carry on from one battle to the next.
    void restore(GameState& s) const {
        s.members = members;
        s.ailments = ailments;
        s.equipment = equipment;
        s.bag = bag;
        s.espStock = espStock;
        s.progress = progress;
    }
};

// Hands every message of the battle being logged to the log.
class LoggingView : public BattleView {
public:
    std::function<void(const std::string&)> log;
    bool active = false;
    // The active test comes first, so later battles skip the decoding. The test of log is needed
    // because calling an empty std::function throws.
    void messageChanged(const char* codes) override {
        if (active && log) log(decodeStoredText(codes));
    }
};

} // namespace

BattleSimulator::BattleSimulator(GameState& state) : state_(state) {}

SimulationReport BattleSimulator::run(const SimulationSetup& setup,
                                      const std::function<void(const std::string&)>& log) {
    SimulationReport report;
    // With members = 2, positions 0 and 1 become present and the others, up to kPositions, absent.
    // The stats are recomputed before the snapshot, so every restore brings back finished figures.
    if (setup.members > 0) {
        for (int p = 0; p < kPositions; ++p)
            state_.members[static_cast<size_t>(p)][kMemberPresent] = p < setup.members ? 1 : 0;
        state_.recomputeStats();
    }
    if (setup.mapId >= 0) state_.progress[kMapId] = setup.mapId;
    // Taken after the party size and map are set, since restore() would otherwise undo them before
    // the first battle. They therefore stay in the game state when run() returns.
    const PartySnapshot snapshot(state_);
    for (int p = 0; p < kPartyFighters; ++p)
        if (state_.members[static_cast<size_t>(p)].present())
            report.names[static_cast<size_t>(p)] = decodeStoredText(encodeStoredText(
                GameState::characterName(state_.members[static_cast<size_t>(p)][kMemberCharId])));

    // Seeded once before the loop and not per battle, so the battles draw on along one sequence
    // and differ from each other.
    SeededRandom random(setup.seed);
    Gauss gauss;
    gauss.seed(setup.seed);
    state_.gauss().seed(setup.seed);
    auto messages = std::make_unique<MessageSystem>();
    LoggingView view;
    view.log = log;
    BattleAudio audio;
    // Declared after everything it is given, so it is destroyed before the objects it works with.
    auto core = std::make_unique<BattleCore>(state_, random, gauss, *messages, view, audio);
    core->setAutoParty(true);
    core->setAutoAdvance(true);
    core->buildEspDropLists();

    const bool scripted = setup.mapId < 0;
    for (int b = 0; b < setup.battles; ++b) {
        snapshot.restore(state_);
        // Set before start(), which already produces the appearance message.
        view.active = b == 0;
        // A refused start means there were no enemies. The loop ends, and report.battles counts
        // only battles that really began.
        if (!core->start(setup.group, scripted ? 1 : 0, BattleParams{})) break;
        ++report.battles;
        for (int frames = 0; frames < setup.frameLimit && core->running(); ++frames) {
            core->frame(BattleButtons{});
            // Stops at the defeat itself, because the retry prompt moves only on buttons and none
            // are pressed here.
            if (core->state() == kStateDefeat || core->state() == kStateRetryPrompt) break;
        }
        const BattleTally& tally = core->tally();
        for (int p = 0; p < kPartyFighters; ++p) {
            report.damageTaken[static_cast<size_t>(p)] += tally.damageTaken[static_cast<size_t>(p)];
            if (core->fighter(p).present() && core->fighter(p).fainted())
                ++report.faints[static_cast<size_t>(p)];
        }
        for (int e = kFirstEnemy; e < kFighterCount; ++e)
            report.enemyDamageTaken += tally.damageTaken[static_cast<size_t>(e)];
        const bool ended =
            !core->running() || core->state() == kStateDefeat || core->state() == kStateRetryPrompt;
        if (ended) {
            report.cycles += core->cycle();
            report.actions += tally.actions;
        }
        // Defeat is tested before running(), as the loop leaves a lost battle while the core may
        // still be running, and it would otherwise count as a draw.
        if (core->state() == kStateDefeat || core->state() == kStateRetryPrompt) {
            ++report.losses;
        } else if (core->running()) {
            ++report.draws;
        } else if (core->fled()) {
            ++report.escapes;
        } else {
            ++report.wins;
            report.moneyFound += core->moneyFound();
        }
    }
    snapshot.restore(state_);
    return report;
}
