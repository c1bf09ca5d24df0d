// The game's single image-loading call, so that every scene loads pictures the same way.
#pragma once

// Handle of the loaded image, or -1 when the file is missing or unreadable.
int LoadImage(const char* file);
// The same for a picture the game cannot do without: when it cannot be loaded, one line on
// stderr names the file, what is wrong and `consequence` (what the player will miss).
int LoadImageOrReport(const char* file, const char* consequence);
// Says once that `file` (a picture) could not be loaded: missing, or not a picture of the
// expected size, and what the player will miss.
void reportPicture(const char* file, const char* consequence);
