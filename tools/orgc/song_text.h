// The readable note text that the game's songs are written in, compiled to org song files.
//
//   # comment to the end of the line
//   wait 110               tick length in ms
//   loop 0 256             ticks where the song loops back to, and where it jumps from
//                          (default: 0 and the end of the longest track)
//   track 0 wave 12        a melody track (0-7) on waveform 0-99
//   track 1 wave 40 pipi tune 1003    short bursts instead of held tones; detune
//   track 8 drum 2         a drum track (8-15) playing drum sample 0-11
//
// Inside a track: o4 sets the octave (0-7), < and > step it; l4 the default length in ticks;
// v200 the volume (0-254); p6 the pan (0 left, 6 centre, 12 right); c d e f g a b play a note,
// followed by + or # (sharp) or - (flat) and an optional length (c+2); r is a rest; x hits the
// drum with key k (k27 sets it: the sample plays at k x 800 + 100 samples per second);
// [ ... ]3 repeats three times; | is a bar line and does nothing.
#pragma once

#include <string>

#include "music/song.h"

struct SongTextResult {
    bool ok = false;
    std::string error; // "line N: what" when not ok
    Song song;
};

SongTextResult compileSongText(const std::string& text);
