// The colours text takes on the game's windows, as draw-brightness multipliers of the white
// glyphs. Each must read on both window pictures (the plain one and the highlighted one) at
// their lightest; the window art's content test holds them to that.
#pragma once

struct RgbMultiplier {
    int red, green, blue;
};

inline constexpr RgbMultiplier kTextPlain{255, 255, 255};
// A PP cost the actor can pay.
inline constexpr RgbMultiplier kTextAffordable{96, 224, 96};
// A command that cannot be chosen now, and a PP cost the actor cannot pay: dimmer than plain
// text, still readable.
inline constexpr RgbMultiplier kTextGreyed{168, 168, 168};
// The uses left of an ESP card: light blue, or cyan with the settings' bright ESP counts.
inline constexpr RgbMultiplier kEspCountDim{140, 190, 255};
inline constexpr RgbMultiplier kEspCountBright{0, 255, 255};
// The camp menu: items that can be used outside battle, the items that raise a level or the
// jump list, and the labels of the figures (HP, PP, the four stats).
inline constexpr RgbMultiplier kTextUsable{96, 224, 96};
inline constexpr RgbMultiplier kTextLevelItem{232, 172, 255};
inline constexpr RgbMultiplier kTextLabel{96, 224, 255};
