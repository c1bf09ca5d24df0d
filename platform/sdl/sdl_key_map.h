// Host keyboard to the kit's key table: which DirectInput scan code each SDL scancode stands for.
#pragma once

// DirectInput scan code (1..255) for an SDL scancode, or 0 when the key has none.
int directInputFromSdlScancode(int sdlScancode);
