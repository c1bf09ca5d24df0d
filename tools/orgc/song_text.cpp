// Compiler from the note text to the in-memory song.
#include "tools/orgc/song_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

// One sounding note with its settings frozen at the moment it was read, so a later v, p or k
// changes only the notes after it. Position is an absolute tick from the start of the track; a
// rest leaves no event, only a gap between positions.
struct Event {
    int position;
    int key;
    int length;
    int volume;
    int pan;
};

// Running state of one track. It lives as long as the compiler does, so notes for a track may be
// spread over several lines, and a second track line with the same number carries on from the old
// cursor, octave and volume.
struct TrackState {
    bool used = false;
    int octave = 4;
    int length = 4;
    int volume = 200;
    int pan = 6;
    int drumKey = 27;
    // Tick at which the next note starts; rests move it too, so it ends up as the track's full
    // length.
    int cursor = 0;
    std::vector<Event> events;
};

// Compiles a text in one pass. run() offers each line to header(), which handles wait, loop and
// track lines, and passes anything else to body(), which adds events to the track selected last.
// Only after the last line are the events copied into the song. State builds up in the members, so
// an object serves for one run() only.
class Compiler {
public:
    SongTextResult run(const std::string& text);

private:
    bool fail(const std::string& what) {
        // Only the first message is kept, so an error from deep inside nested repeats is not
        // overwritten on the way out. The constant false lets callers write return fail(...).
        if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + what;
        return false;
    }
    bool header(const std::string& line);
    bool body(const std::string& text, int nesting = 0);
    bool readNumber(const std::string& s, size_t& i, int& value);
    bool addNote(TrackState& t, int key, int length);

    SongTextResult result_;
    std::string error_;
    int line_ = 0;
    int track_ = -1;
    // Shared by all tracks and lines and not reset between them, so the budget covers the whole
    // text.
    long long steps_ = 0;
    bool loopSet_ = false;
    TrackState tracks_[kSongTracks];
};

// Repeats are expanded as they are read, so what they may cost is bounded: a track stops at
// its note capacity and at the last tick a song position holds, and everything else a repeat
// can do without notes or ticks (octave steps, settings, rests of nothing) by a step budget far
// above any real song.
constexpr int kMaxRepeatDepth = 32;
constexpr long long kMaxSteps = 20'000'000;
constexpr int kMaxPosition = 0x7FFFFFFF - 255;

// Reads decimal digits at i and moves i past them. Without a digit it returns false and leaves
// both i and value alone, which lets callers preset a default. A huge number sticks at 2147483647
// instead of wrapping round into a valid range.
bool Compiler::readNumber(const std::string& s, size_t& i, int& value) {
    size_t j = i;
    long long number = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
        // Anything past the largest int is out of every range the text allows.
        number = std::min<long long>(number * 10 + (s[j] - '0'), 0x7FFFFFFF);
        ++j;
    }
    if (j == i) return false;
    value = static_cast<int>(number);
    i = j;
    return true;
}

// Appends a note at the cursor and moves the cursor past it; a negative key is a rest and only
// moves the cursor.
bool Compiler::addNote(TrackState& t, int key, int length) {
    // The length is subtracted from the limit rather than added to the cursor, so the test itself
    // cannot overflow an int.
    if (t.cursor > kMaxPosition - length)
        return fail("the track runs past the last tick a song holds");
    if (key >= 0) {
        if (t.events.size() >= static_cast<size_t>(kNoteCapacity)) {
            return fail("track " + std::to_string(track_) + " has more than " +
                        std::to_string(kNoteCapacity) + " notes");
        }
        t.events.push_back({t.cursor, key, length, t.volume, t.pan});
    }
    t.cursor += length;
    return true;
}

// Returns false both for a line that is no header and for a bad header; run() tells them apart by
// whether an error was recorded.
bool Compiler::header(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    Song& song = result_.song;
    if (word == "wait") {
        int wait = 0;
        if (!(in >> wait) || wait < 1 || wait > 2000) return fail("wait needs 1-2000 ms");
        song.wait = static_cast<uint16_t>(wait);
    } else if (word == "loop") {
        int start = 0, end = 0;
        if (!(in >> start >> end) || start < 0 || end <= start) return fail("loop START END");
        song.repeatStart = start;
        song.repeatEnd = end;
        loopSet_ = true;
    } else if (word == "track") {
        int t = -1;
        if (!(in >> t) || t < 0 || t >= kSongTracks) return fail("track 0-15");
        track_ = t;
        tracks_[t].used = true;
        SongTrack& track = song.tracks[t];
        std::string key;
        // Settings may come in any order until the line ends; when one is repeated, the last value
        // stays.
        while (in >> key) {
            int value = 0;
            if (key == "pipi") {
                track.pipi = 1;
            } else if ((key == "wave" || key == "drum" || key == "tune") && (in >> value)) {
                if (key == "wave" && (t >= kMelodyTracks || value < 0 || value >= kWaveforms)) {
                    return fail("wave 0-99 on tracks 0-7");
                }
                if (key == "drum" && (t < kMelodyTracks || value < 0 || value >= kDrumKinds)) {
                    return fail("drum 0-11 on tracks 8-15");
                }
                if (key == "tune") {
                    track.finetune = static_cast<uint16_t>(value);
                } else {
                    track.waveNumber = static_cast<uint8_t>(value);
                }
            } else {
                return fail("unknown track setting '" + key + "'");
            }
        }
    } else {
        return false; // not a header line
    }
    return true;
}

// Compiles one line of notes, or the inside of one repeat by calling itself. Octave, length and
// the other settings live in the track, not in the call, so they carry from one pass to the next:
// from octave 4, [c>]3 plays c in octaves 4, 5 and 6.
bool Compiler::body(const std::string& text, int nesting) {
    if (track_ < 0) return fail("notes before the first track line");
    if (nesting > kMaxRepeatDepth) {
        return fail("repeats nested more than " + std::to_string(kMaxRepeatDepth) + " deep");
    }
    TrackState& t = tracks_[track_];
    size_t i = 0;
    while (i < text.size()) {
        if (++steps_ > kMaxSteps) return fail("the repeats expand to more than the song can hold");
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
            ++i;
            continue;
        }
        if (c == '[') {
            // Find the matching bracket and its count, then compile the inside that often.
            int depth = 0;
            // Counting depth finds the partner of the outer bracket: in [c[d]2e]3 the first ] only
            // brings depth from 2 to 1, and the inside becomes c[d]2e. The search sees a single
            // line, so a repeat must close on the line where it opens.
            size_t j = i;
            for (; j < text.size(); ++j) {
                if (text[j] == '[') ++depth;
                if (text[j] == ']' && --depth == 0) break;
            }
            if (j >= text.size()) return fail("[ without ]");
            size_t k = j + 1;
            // Stays 2 when no number follows the bracket. A count of 0 skips the inside without
            // compiling it.
            int count = 2;
            readNumber(text, k, count);
            const std::string inside = text.substr(i + 1, j - i - 1);
            for (int n = 0; n < count; ++n) {
                // Each pass costs a step of its own, since an empty inside such as []999999999
                // would otherwise spend none.
                if (++steps_ > kMaxSteps) {
                    return fail("the repeats expand to more than the song can hold");
                }
                if (!body(inside, nesting + 1)) return false;
            }
            i = k;
            continue;
        }
        ++i;
        int value = 0;
        switch (c) {
        case '<':
            t.octave = std::max(0, t.octave - 1);
            break;
        case '>':
            t.octave = std::min(7, t.octave + 1);
            break;
        case 'o':
        case 'l':
        case 'v':
        case 'p':
        case 'k':
            if (!readNumber(text, i, value)) return fail(std::string("a number after ") + c);
            if (c == 'o') {
                if (value > 7) return fail("octave 0-7");
                t.octave = value;
            } else if (c == 'l') {
                if (value < 1 || value > 255) return fail("length 1-255");
                t.length = value;
            } else if (c == 'v') {
                if (value > 254) return fail("volume 0-254");
                t.volume = value;
            } else if (c == 'p') {
                if (value > 12) return fail("pan 0-12");
                t.pan = value;
            } else {
                if (value > 254) return fail("drum key 0-254");
                t.drumKey = value;
            }
            break;
        case 'c':
        case 'd':
        case 'e':
        case 'f':
        case 'g':
        case 'a':
        case 'b':
        case 'r':
        case 'x': {
            static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
            // Remains -1 for r, which addNote takes as a rest; rests are allowed on melody and
            // drum tracks alike.
            int key = -1;
            if (c >= 'a' && c <= 'g') {
                if (track_ >= kMelodyTracks) return fail("notes go on melody tracks; use x");
                int semitone = kSemitone[c - 'a'];
                if (i < text.size() && (text[i] == '+' || text[i] == '#'))
                    ++semitone, ++i;
                else if (i < text.size() && text[i] == '-')
                    --semitone, ++i;
                key = t.octave * 12 + semitone;
                // An accidental can step outside the octaves: o0 c- gives -1, which would
                // otherwise pass as a rest, and o7 b+ gives 84 + 12 = 96. In range, o4 c+ is 48 +
                // 1 = 49.
                if (key < 0 || key > 95) return fail("note out of range");
            } else if (c == 'x') {
                if (track_ < kMelodyTracks) return fail("x is for drum tracks");
                key = t.drumKey;
            }
            int length = t.length;
            // A number here applies to this note alone; the track's default length is unchanged.
            if (readNumber(text, i, value)) {
                if (value < 1 || value > 255) return fail("length 1-255");
                length = value;
            }
            if (!addNote(t, key, length)) return false;
            break;
        }
        default:
            // The index has already moved on, so i - 1 is the offending character, shown in its
            // original case.
            return fail(std::string("unexpected '") + text[i - 1] + "'");
        }
    }
    return true;
}

SongTextResult Compiler::run(const std::string& text) {
    result_.song.reset();
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++line_;
        const size_t hash = raw.find('#');
        std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!error_.empty()) break;
        // An empty error_ after a false return means the line was not a header, so it is read as
        // notes.
        if (!header(line) && error_.empty()) body(line);
        if (!error_.empty()) break;
    }
    if (!error_.empty()) {
        // ok is still false here, and the song may already hold settings from earlier header
        // lines.
        result_.error = error_;
        return result_;
    }
    int end = 0;
    for (int n = 0; n < kSongTracks; ++n) {
        const TrackState& t = tracks_[n];
        // Trailing rests count, so a track can be padded with r to push the default loop end
        // later.
        end = std::max(end, t.cursor);
        SongTrack& track = result_.song.tracks[n];
        track.noteCount = static_cast<uint16_t>(t.events.size());
        for (size_t i = 0; i < t.events.size(); ++i) {
            SongNote& note = track.notes[i];
            note.position = t.events[i].position;
            // The narrowing casts keep the value: body() limits keys, volumes and lengths to 255
            // at most and pan to 12.
            note.key = static_cast<uint8_t>(t.events[i].key);
            note.length = static_cast<uint8_t>(t.events[i].length);
            note.volume = static_cast<uint8_t>(t.events[i].volume);
            note.pan = static_cast<uint8_t>(t.events[i].pan);
        }
    }
    if (!loopSet_) {
        result_.song.repeatStart = 0;
        // At least 1, so that the loop end stays after its start even in a song without notes or
        // rests.
        result_.song.repeatEnd = std::max(end, 1);
    }
    result_.ok = true;
    return result_;
}

} // namespace

SongTextResult compileSongText(const std::string& text) {
    Compiler compiler;
    return compiler.run(text);
}
