/*
 * Paints dice into the game capture with the PaintedCapture helpers. A table die is an outlined
 * box of its style's size, with a face template centred inside it. A single-player die is a rimmed
 * face with pips laid out from a 3 x 3 pattern. Each returns a centre point: the template's centre
 * for table dice and the face's centre for single-player ones.
 */
#include "tests/screen/PaintedDice.h"

#include "tests/screen/PaintedCapture.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"

namespace {

struct BoxStyle
{
    SIZE size;
    COLORREF face, outline;
};

BoxStyle StyleOf(DieStyle style)
{
    switch (style) {
    case DieStyle::PartyRolling:
        return {{31, 23}, RGB(250, 250, 246), RGB(70, 70, 70)};
    case DieStyle::PartyHeld:
        return {{30, 29}, RGB(255, 236, 156), RGB(150, 110, 20)};
    case DieStyle::WildRolling:
        return {{31, 23}, RGB(30, 70, 200), RGB(70, 70, 70)};
    case DieStyle::WildHeld:
        return {{30, 29}, RGB(30, 70, 200), RGB(150, 110, 20)};
    case DieStyle::TanRolling:
        return {{27, 25}, RGB(255, 226, 168), RGB(120, 84, 44)};
    case DieStyle::TanHeld:
        // TanHeld leaves the switch and takes the style returned below.
        break;
    }
    return {{26, 27}, RGB(255, 206, 128), RGB(120, 84, 44)};
}

const int kSoloFace = 35;

void PaintPip(int left, int top)
{
    // Three overlapping fills make a 5 x 5 pip with its corners cut and a darker 3 x 3 core.
    PaintPatch(left + 1, top, left + 3, top + 4, RGB(41, 38, 25));
    PaintPatch(left, top + 1, left + 4, top + 3, RGB(41, 38, 25));
    PaintPatch(left + 1, top + 1, left + 3, top + 3, RGB(27, 24, 12));
}

} // namespace

POINT PaintTableDie(DieStyle style, WORD nTemplate, POINT box)
{
    const BoxStyle s = StyleOf(style);
    PaintPatch(box.x, box.y, box.x + s.size.cx - 1, box.y + s.size.cy - 1, s.outline);
    PaintPatch(box.x + 1, box.y + 1, box.x + s.size.cx - 2, box.y + s.size.cy - 2, s.face);
    ScopedBitmap art(LoadBitmapResource(nTemplate));
    const SIZE t = GetBitmapSize(art);
    // Integer halving again: a 31 x 23 PartyRolling box holding a 20 x 15 template puts the
    // template at (box.x + 5, box.y + 4).
    const POINT crop = {box.x + (s.size.cx - t.cx) / 2, box.y + (s.size.cy - t.cy) / 2};
    PaintTemplate(nTemplate, crop.x, crop.y);
    return POINT{crop.x + t.cx / 2, crop.y + t.cy / 2};
}

POINT PaintSoloDie(int nValue, POINT face)
{
    // The rim reaches one pixel beyond the face on every side, 37 x 37 in all, and the 35 x 35
    // face is filled over it.
    PaintPatch(face.x - 1, face.y - 1, face.x + kSoloFace, face.y + kSoloFace, RGB(120, 110, 90));
    PaintPatch(face.x, face.y, face.x + kSoloFace - 1, face.y + kSoloFace - 1, RGB(222, 219, 198));
    // Pip places on the 3 x 3 grid, row by row, for each value.
    static const char* const kPips[7] = {"         ", "    o    ", "o       o", "o   o   o",
                                         "o o   o o", "o o o o o", "o oo oo o"};
    // nValue indexes the table directly, so only values 0 to 6 may be passed.
    const char* pips = kPips[nValue];
    for (int i = 0; i < 9; i++) {
        if (pips[i] == 'o')
            PaintPip(face.x + 2 + 13 * (i % 3), face.y + 2 + 13 * (i / 3));
    }
    return POINT{face.x + kSoloFace / 2, face.y + kSoloFace / 2};
}
