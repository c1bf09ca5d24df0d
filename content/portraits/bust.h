// The bust-portrait painter: one head-and-shoulders figure, 200 x 272, looking a little to the
// viewer's left, built in outlined layers (back hair, neck, clothes, face, front hair,
// ornaments) so that every part keeps a clean dark edge against the next.
#pragma once

#include "image.h"
#include "pen.h"

#include <functional>

namespace art {

constexpr int kBustWidth = 200;
constexpr int kBustHeight = 272;

enum class Look { Bright, Grin, Calm, Gentle };

struct Face {
    Rgb iris = 0x6A4028;
    Look look = Look::Bright;
    bool blush = true;
    bool boyish = false; // thicker brows, narrower eyes, a squarer jaw
};

// Three tones of one material, lit from the top left.
struct Tones {
    Rgb base;
    Rgb light;
    Rgb dark;
    Rgb side; // between base and dark: the side turned half away
};
Tones tonesOf(Rgb base);

// A bust built layer by layer. Each painter draws with a pen whose design units are pixels.
class Bust {
public:
    using Painter = std::function<void(Pen&)>;

    Bust();
    // Paints one layer and gives it the dark outline before it goes onto the picture.
    void layer(const Painter& paint);
    // Darkens the pixels of `colour` that the shape (painted with any colour) covers: the
    // shadow that bangs or a collar cast.
    void shadow(Rgb colour, Rgb dark, const Painter& shape);

    // Standard parts.
    void neck();
    void face(const Face& f);
    // The shoulders' outline, for the clothes to fill.
    static void shoulders(Pen& p, Rgb colour);

    const Image& picture() const { return img_; }

private:
    Image img_;
};

// The four companions, in the party's order, facing left.
Image drawMinami();
Image drawShiba();
Image drawMisa();
Image drawAine();

} // namespace art
