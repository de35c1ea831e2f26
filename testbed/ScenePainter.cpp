#include "testbed/ScenePainter.h"

#include "testbed/GameRules.h"
#include "testbed/SoloLayout.h"
#include "testbed/TextArt.h"

namespace {

// Pips are read by colour: a dark core with a lighter rim, each pip far enough from the
// next that the reader's clusters never join two of them.
const uint32_t kPipCore = 0x1b180c; // RGB(27,24,12)
const uint32_t kPipRim = 0x292619;  // RGB(41,38,25)
const char* const kPip[5] = {".rrr.", "rcccr", "rcccr", "rcccr", ".rrr."};
const int kPipMargin = 2, kPipStep = 13;

void PaintPip(PageCanvas& canvas, int left, int top)
{
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            char ch = kPip[y][x];
            if (ch != '.')
                canvas.Put(left + x, top + y, ch == 'c' ? kPipCore : kPipRim);
        }
    }
}

void PaintSoloDie(PageCanvas& canvas, const SoloDie& die)
{
    int l = die.left.x, t = die.left.y;
    canvas.Fill({l - 1, t - 1, l + kSoloFace, t + kSoloFace}, RGB(120, 110, 90));
    canvas.Fill({l, t, l + kSoloFace - 1, t + kSoloFace - 1}, kSoloFaceColour);
    if (die.value == kWildDie) {
        // The wild face: a grey star, its round core filling the middle of the face.
        int cx = l + kSoloFace / 2, cy = t + kSoloFace / 2;
        for (int y = -8; y <= 8; ++y) {
            for (int x = -8; x <= 8; ++x) {
                bool core = x * x + y * y <= 30;
                bool ray = (x == 0 || y == 0 || x == y || x == -y) && x * x + y * y <= 64;
                if (core || ray)
                    canvas.Put(cx + x, cy + y, PixelOf(RGB(50, 48, 46)));
            }
        }
        return;
    }
    // Pip grid positions (column, row) for each face.
    static const int kLayouts[6][6][2] = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    for (int i = 0; i < die.value; ++i) {
        const int* cell = kLayouts[die.value - 1][i];
        PaintPip(canvas, l + kPipMargin + cell[0] * kPipStep, t + kPipMargin + cell[1] * kPipStep);
    }
}

} // namespace

void PaintScene(PageCanvas& canvas, Artwork& artwork, const Scene& scene)
{
    for (const Patch& patch : scene.patches)
        canvas.Fill(patch.rc, patch.colour);
    for (const SoloDie& die : scene.soloDice)
        PaintSoloDie(canvas, die);
    for (const Sprite& sprite : scene.sprites)
        canvas.Blit(artwork.Get(sprite.id), sprite.left.x, sprite.left.y);
    for (const Label& label : scene.labels)
        DrawPixelText(canvas, label);
    for (const GlyphText& text : scene.texts)
        DrawGlyphText(canvas, text);
}
