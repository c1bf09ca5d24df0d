// Writes pictures as uncompressed 24-bit Windows bitmaps: the screenshot format.
#pragma once

#include "platform/render/surface.h"

#include <string>

// Writes the width x height rectangle of image with its top-left at (x, y) (cut to the
// image) to path. False when the file cannot be written (for example a missing folder) or the
// rectangle is empty; a partly written file is removed.
bool writeBmp24(const std::string& path, const Surface& image, int x, int y, int width, int height);
