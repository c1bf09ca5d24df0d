// Reads BMP, PNG and JPEG files into 32-bit pictures for the kit.
#pragma once

#include "platform/render/surface.h"

#include <string>

// Decodes the file at a host path into ARGB pixels; alpha is 0xFF except where the file
// itself says otherwise (PNG alpha or a colour-keyed palette). False for a missing or damaged
// file, with the reason in SDL's error text.
bool decodeImageFile(const std::string& hostPath, Surface& out);
