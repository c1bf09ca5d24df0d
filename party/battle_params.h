// What a caller hands to a battle start (song, opening style, retry, ...), and the eight enemy
// ids of a scripted group. Kept in the state layer so every scene can name them.
#pragma once

#include <array>
#include <cstdint>

struct BattleParams {
    int32_t song = 0;        // the battle's song; 0 = the map's battle song
    int32_t songAfter = 0;   // with a song of its own: the song played when the battle ends
    int32_t opening = 0;     // opening style of the backdrop: 0 plain, 1 red, 2 streaks, 3 orange
    int32_t startSound = 0;  // the sound of the start; 0 = the usual one
    int32_t retry = 0;       // not 0: this start is the retry after a defeat
    int32_t storyDefeat = 0; // 1: a defeat leads to the closing sequence, without the retry

    // A script's battle command: its words 0..13 in order (the words of no meaning to the
    // battle are dropped); a script never asks for a retry.
    static BattleParams fromScriptWords(const int32_t* words) {
        BattleParams p;
        p.song = words[0];
        p.songAfter = words[1];
        p.opening = words[3];
        p.startSound = words[4];
        p.storyDefeat = words[6];
        return p;
    }
    bool operator==(const BattleParams&) const = default;
};
using EnemyList = std::array<int32_t, 8>;
