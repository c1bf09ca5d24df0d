// The sixteen words a caller hands to a battle start (song, opening style, retry, ...), and the
// eight enemy ids of a scripted group. Kept in the state layer so every scene can name them.
#pragma once

#include <array>
#include <cstdint>

using BattleParams = std::array<int32_t, 16>;
using EnemyList = std::array<int32_t, 8>;
