// The kit's sound operations: sound effects loaded from wave files into memory, and the sound
// device that the music player creates its own buffers and its timer on. Also how an
// executable starts the sound side: live (SDL audio output, real-time timer thread) or
// offline (mixed following the headless runner's virtual clock).
#pragma once

#include <cstdint>
#include <string>

namespace audio {
class Mixer;
class TimerSource;
} // namespace audio

// What DxGetDirectSound hands over: the mixer to create sound buffers on and the source of
// the periodic timer that drives the music.
struct DxSoundDevice {
    audio::Mixer* mixer = nullptr;
    audio::TimerSource* timers = nullptr;
};

constexpr int kDxPlayBackground = 1; // play once, return at once
constexpr int kDxPlayLoop = 3;       // loop until stopped

// Loads a wave file (path as the game names it) into bufferCount copies, so that an effect
// can overlap itself; handle or -1. Any PCM layout SDL reads is accepted; what the mixer
// does not play directly (float, 24/32-bit, compressed) is converted to 16-bit.
int DxLoadSound(const char* file, int bufferCount = 3, int reserved = -1);
// Plays on the handle's next buffer; fromStart 1 rewinds that buffer first. 0 or -1.
int DxPlaySound(int handle, int playType, int fromStart);
int DxStopSound(int handle);         // stops every buffer of the handle
int DxCheckSoundPlaying(int handle); // 1 while any of its buffers plays, 0 if not, -1 bad handle
int DxDeleteSound(int handle);
int DxDeleteAllSounds();
// Null when the sound side is not started (the game then runs silent).
DxSoundDevice* DxGetDirectSound();

enum class DxSoundOutput {
    Live,    // SDL audio device and a timer thread
    Offline, // no device: rendered as the virtual clock advances (DxAdvanceSoundClock)
    None,    // no sound at all
};

// Starts the sound side; 0, or -1 when the live output cannot be opened, in which case the
// game runs silent (DxGetDirectSound returns null, effects fail to load).
int DxStartSound(DxSoundOutput output);
// Frees every sound and closes the output. After the music player has released its buffers.
void DxEndSound();
// Offline only: renders the mix up to the virtual time nowMs and runs the music ticks that
// fall due on the way. The headless runner calls it whenever its virtual clock moves.
void DxAdvanceSoundClock(uint32_t nowMs);
// Offline only: writes everything rendered from now on to a wave file (closed by
// DxEndSound); 0 or -1.
int DxRecordSound(const char* path);
// Closes the recording started by DxRecordSound: 0 when every byte reached the file, -1 when
// a write failed (a full disk) or nothing was being recorded. Tools call it before they say
// the file is done; DxEndSound closes a recording still open without telling.
int DxFinishRecording();
// Why the last DxRecordSound or DxFinishRecording failed, in the system's words.
std::string DxRecordingProblem();
