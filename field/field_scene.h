// The field scene: the current map with its 513 actors, entering maps, the field frame with
// the player's control and the people walking about, and drawing the map around the camera
// with its effects, tint, radar and camera-mode indicator. One object lives for the whole run
// (Service<FieldScene>); it reaches the game state, flags, input and the other scenes through
// their services and the scene links.
#pragma once

#include "field/field_actor.h"
#include "field/field_camera.h"
#include "field/field_images.h"
#include "field/field_map.h"
#include "field/field_types.h"
#include "party/game_links.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class PackCodec;
class RandomSource;
class GameState;
class EventFlags;

// One field effect: a counter (0 = off) and the tile it plays on.
struct FieldEffect {
    int16_t counter = 0;
    TilePos at;
};

constexpr int kEffectSlots = 64;
constexpr int kEffectWarp = 0;
constexpr int kEffectBreak = 1;
constexpr int kEffectTelepathy = 2;
constexpr int kEffectFloorFlash = 3;

// Special actor graphics: the warp sparkle (a step onto it warps) and the plain sparkle.
constexpr int kGraphicWarpSparkle = 600;
constexpr int kGraphicSparkle = 601;

struct RadarMark {
    int x = -1; // tiles / 4
    int y = -1;
    int kind = 0;
};

struct ScreenTint {
    int red = 0, green = 0, blue = 0, alpha = 0; // alpha 0 = off
};

class FieldScene final : public FieldLink {
public:
    static constexpr int kNearbyMax = 64;
    static constexpr int kFrameTimers = 32;
    static constexpr int kMarksMax = 64;
    static constexpr int kSparkleParticles = 5;

    FieldScene();
    ~FieldScene() override;
    FieldScene(const FieldScene&) = delete;
    FieldScene& operator=(const FieldScene&) = delete;

    // ---- Start-up and shutdown ---------------------------------------------------------------
    // Loads the field pictures and the character sheet (expanded to its temporary file).
    void startUp();
    // Clears the field and deletes the expanded character sheet.
    void shutDown();

    // ---- Maps ------------------------------------------------------------------------------
    // The only way into a map: loads it (unless it is the one already loaded), places the
    // player, starts the cut-in and leaves the entry script to the next frame.
    void enterMap(int mapNumber, TilePos at, int facing, bool keepFlags);
    // Re-evaluates which page of every event is in force (firstTime: place the actors too).
    void activatePages(bool firstTime);
    void buildBlockMap();
    // Forgets the loaded names, so the next enterMap reloads everything.
    void forgetMap();

    // ---- Field play --------------------------------------------------------------------------
    // The field's frame (the field mode). When the frame's script entered another map, the
    // new map's first step runs at once too, so the frame shows the new map with its entry
    // script started.
    void frame();
    // Whether actor a, just given a velocity, may start its step; stops it otherwise.
    void stepCheck(int a);
    void stopActor(int a);
    // One scripted step with no collision check (facing < 0 keeps the facing, speedClass < 0
    // the actor's own speed).
    void scriptStep(int a, int facing, int speedClass);
    // The actor the player talks to (kind 0) or bumps into (kind 1), -1 when none.
    int findTalkTarget(int kind) const;

    // ---- Camera and drawing ------------------------------------------------------------------
    void resetCamera();
    void updateCamera();
    // Draws the map, the actors, the effects, the tint and the edge panels (also used as a
    // backdrop by message windows and battles).
    void draw();
    void startEffect(int slot, int value);
    void setTint(int red, int green, int blue, int alpha);
    void rebuildMarks();
    void turnCameraLook(int direction);
    void drawRadar();
    void drawCameraModeIndicator();

    // ---- What the game state asks of the field -----------------------------------------------
    void resetField() override;
    void setWalkingSprite(int graphic) override;
    int floorDamage() const override { return map_.floorDamage(); }
    void setFloorWipeOut(int value) override { wipedOut_ = value; }
    int partyX() const override { return actors_[0].x; }
    int partyY() const override { return actors_[0].y; }
    std::string placeName() const override { return map_.file.displayName(); }

    // ---- State others read -------------------------------------------------------------------
    const FieldMap& map() const { return map_; }
    FieldActor& actor(int a) { return actors_[static_cast<size_t>(a)]; }
    const FieldActor& actor(int a) const { return actors_[static_cast<size_t>(a)]; }
    FieldCamera& camera() { return camera_; }
    const FieldCamera& camera() const { return camera_; }
    const FieldEffect& effect(int slot) const { return effects_[static_cast<size_t>(slot)]; }
    const ScreenTint& tint() const { return tint_; }
    // The display name as glyph codes, for the camp menu.
    const std::string& displayNameCodes() const { return displayNameCodes_; }
    const std::string& loadedMapName() const { return loadedMap_; }
    bool entryScriptStarted() const { return entryScriptStarted_; }
    bool menuRequested() const { return menuRequest_; }
    int radarMode() const { return radarMode_; }
    int radarCrossSize() const { return crossSize_; }
    int jumpCounter() const { return jumpCounter_; }
    double jumpHeight() const { return jumpHeight_; }
    bool telepathyOn() const { return effects_[kEffectTelepathy].counter != 0; }
    const std::vector<int>& nearby() const { return nearby_; }
    uint8_t occupant(TilePos p) const;
    const std::array<RadarMark, kMarksMax>& marks() const { return marks_; }
    const FieldImages& images() const { return images_; }
    // The 16 words handed to a random battle (all zero).

    // Tests and benchmarks choose the chance numbers; the game uses the kit's.
    void setRandom(RandomSource* random);

private:
    // Loading (field_loading.cpp).
    bool loadMap(const std::string& name, bool keepFlags);
    bool readMap(const std::string& name, MapFile& out) const;
    void loadTileset(const std::string& name);
    void activatePage(int e, int page, bool firstTime);
    void resetActors();

    // Field play (field_frame.cpp, field_movement.cpp).
    void rebuildNearby();
    void rebuildOccupancy();
    void playerControl();
    void randomWalking();
    void animateTiles();
    void animateActors();
    void moveActor(int a);
    void endPlayerStep();
    void arriveAt(int a);
    void startLongJump();
    void longJumpStep();
    void countEncounterStep();
    void startScript(int label, int subSection, int actor);
    bool scriptRunning() const;
    void wipedOutToTitle();

    // Drawing (field_drawing.cpp).
    void drawGround();
    void drawActors();
    void drawActor(int a);
    void drawOverlay();
    void drawEffects();
    void drawSparkle(int x, int y, int image);
    ScreenPoint actorScreenPoint(const FieldActor& actor) const;

    GameState& state() const;
    EventFlags& flags() const;
    RandomSource& random() const;

    FieldMap map_;
    std::array<FieldActor, kActorCount> actors_{};
    FieldImages images_;
    FieldCamera camera_;
    std::unique_ptr<PackCodec> codec_;
    std::unique_ptr<RandomSource> kitRandom_;
    RandomSource* random_ = nullptr;

    std::string loadedMap_;
    std::string loadedTileset_;
    std::string loadedImage_;
    std::string displayNameCodes_;

    std::vector<int> nearby_;
    int nearbyTimer_ = 0;
    std::vector<uint8_t> occupancy_;
    std::array<uint8_t, kFrameTimers> frameTimers_{};
    // One step of play: buttons, walking, animation, drawing and the script's frame.
    void step();

    bool entryScriptStarted_ = false;
    int wipedOut_ = 0;
    bool menuRequest_ = false;
    int jumpCounter_ = 0;
    int jumpDirection_ = 0;
    double jumpHeight_ = 0;
    double jumpVelocity_ = 0;
    bool jumpStepRunning_ = false; // the player's current step is part of a long jump
    int radarMode_ = 0;

    std::array<FieldEffect, kEffectSlots> effects_{};
    struct Particle {
        double position;
        double velocity;
    };
    std::array<Particle, kSparkleParticles> particles_{};
    ScreenTint tint_;
    int blinkPhase_ = 1;
    std::array<RadarMark, kMarksMax> marks_{};
    int pulse_ = 0;
    int crossSize_ = 2;
    int crossFrames_ = 0;

    // The draw list: 18 rows x 17 columns around the camera, two planes, two slots a cell.
    static constexpr int kGridRows = 18;
    static constexpr int kGridColumns = 17;
    std::array<int16_t, 2 * kGridRows * kGridColumns * 2> drawList_{};
};
