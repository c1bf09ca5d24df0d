// The field scene's life: construction, start-up pictures, shutdown, the reset a new game asks
// for, and the services it reaches.
#include "field/field_scene.h"

#include "data/pack_codec.h"
#include "field/field_peers.h"
#include "field/field_scripts.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "platform/service.h"

namespace {

// Where the sparkle particles of a warp point start.
constexpr double kParticleStart[] = {10.6, 5.42, 19.5, -19.0, -7.1};
// Paired by index with kParticleStart. Both tables need at least kSparkleParticles entries, as the
// constructor reads that many from each.
constexpr double kParticleVelocity[] = {-0.25, -0.375, -1.175, -0.15, -0.9};

} // namespace

FieldScene::FieldScene()
    : codec_(std::make_unique<PackCodec>()), kitRandom_(std::make_unique<KitRandom>()),
      random_(kitRandom_.get()), occupancy_(kMapLayerTiles, 0) {
    nearby_.reserve(kNearbyMax);
    for (int i = 0; i < kSparkleParticles; ++i)
        particles_[static_cast<size_t>(i)] = {kParticleStart[i], kParticleVelocity[i]};
    for (RadarMark& m : marks_) m = {};
    drawList_.fill(-1);
}

// Defined here, where PackCodec and RandomSource are complete types, because the unique_ptr
// members need them to delete what they own.
FieldScene::~FieldScene() = default;

void FieldScene::startUp() {
    images_.load(*codec_);
}

void FieldScene::shutDown() {
    resetField();
    images_.removeTemporarySheet();
}

// The script is stopped before the map and actors it works on are cleared. jumpDirection_ and
// jumpVelocity_ keep their old values, which does no harm: startLongJump sets both before a jump
// begins.
void FieldScene::resetField() {
    if (FieldScripts* scripts = fieldPeers().scripts) scripts->stop();
    forgetMap();
    resetActors();
    effects_ = {};
    tint_ = {};
    menuRequest_ = false;
    jumpCounter_ = 0;
    jumpHeight_ = 0;
    jumpStepRunning_ = false;
    radarMode_ = 0;
    wipedOut_ = 0;
    entryScriptStarted_ = false;
    nearbyTimer_ = 0;
}

void FieldScene::setWalkingSprite(int graphic) {
    actors_[kPlayerActor].graphic = graphic;
}

void FieldScene::setRandom(RandomSource* random) {
    // The scene does not own a source passed in, so it must outlive its use here; null goes back
    // to the scene's own.
    random_ = random != nullptr ? random : kitRandom_.get();
}

uint8_t FieldScene::occupant(TilePos p) const {
    // Outside the map reads as nobody there. Cells lie row by row, so x 3, y 2 is cell 2 * 256 + 3
    // = 515.
    return p.insideMap() ? occupancy_[static_cast<size_t>(p.y * kMapSize + p.x)] : 0;
}

GameState& FieldScene::state() const {
    return Service<GameState>::get();
}

EventFlags& FieldScene::flags() const {
    return Service<EventFlags>::get();
}

RandomSource& FieldScene::random() const {
    return *random_;
}
