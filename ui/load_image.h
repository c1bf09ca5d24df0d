// The game's single image-loading call, so that every scene loads pictures the same way.
#pragma once

// Handle of the loaded image, or -1 when the file is missing or unreadable.
int LoadImage(const char* file);
