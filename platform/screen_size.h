// The logical screen every picture of the game is drawn on; the doubled display shows it at
// twice this size.
#pragma once

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
