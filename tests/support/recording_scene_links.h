// Scene links for tests: every hand-over is written down as a short line ("battle", "title 0",
// "shop", ...) with the values it carried, and nothing else happens, so a scene runs alone.
// Nothing is printed either, so fuzzing and benchmarks run quietly.
#pragma once

#include "party/scene_links.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RecordingSceneLinks : public SceneLinks {
public:
    std::vector<std::string> calls;
    // What the last battle start carried.
    EnemyList enemies{};
    int32_t useList = -1;
    BattleParams params{};
    // What the last shop sold.
    std::array<int32_t, 8> shopItems{};

    // How many times a hand-over was asked for.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void startBattle(const EnemyList& e, int32_t u, const BattleParams& p) override {
        enemies = e;
        useList = u;
        params = p;
        calls.push_back("battle");
    }
    void openCampMenu() override { calls.push_back("camp menu"); }
    void openShop(const std::array<int32_t, 8>& items) override {
        shopItems = items;
        calls.push_back("shop");
    }
    void openCrafting() override { calls.push_back("crafting"); }
    void openRepair() override { calls.push_back("repair"); }
    void openRecords() override { calls.push_back("records"); }
    void returnToField() override { calls.push_back("field"); }
    void closeCampMenu() override { calls.push_back("menu closed"); }
    void longJump(int map, int x, int y) override {
        calls.push_back("long jump " + std::to_string(map) + " " + std::to_string(x) + " " +
                        std::to_string(y));
    }
    void openTitle(int form) override { calls.push_back("title " + std::to_string(form)); }
    void startNewGame() override { calls.push_back("new game"); }
    void openLoadList() override { calls.push_back("load list"); }
    void loadSlot(int slot) override { calls.push_back("load " + std::to_string(slot)); }
    void runEnding(int value) override { calls.push_back("ending " + std::to_string(value)); }
};
