// Party table dice: one template search per face, in a fixed order, each die found framed
// in the area image so that the next search passes over it.

#include <algorithm>

#include "screen/AreaImage.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"

namespace {

struct DieTemplate
{
    int nValue;
    WORD nRolling; // template of the face in the rolling area
    WORD nHeld;    // and in the held area
};

// Search order: the first template that matches decides.
const DieTemplate kPartySet[] = {{6, 171, 182}, {5, 174, 180}, {4, 172, 178},          {3, 175, 179},
                                 {2, 176, 181}, {1, 173, 177}, {Dice::kWild, 183, 184}};
const DieTemplate kTanSet[] = {{6, 194, 198}, {5, 191, 201}, {4, 192, 202},
                               {3, 195, 199}, {2, 190, 200}, {1, 193, 197}};
const int kPartyTolerance = 15;
// Tan faces and brown pips differ by 225 in red, so a wide tolerance still tells them apart.
const int kTanTolerance = 110;

// The framing is what ends an area's reading; should a template still match a framed die,
// this bound ends it instead. An area holds five dice at most.
const int kMaxDicePerArea = 8;

template <size_t N> int ReadDie(const DieTemplate (&set)[N], int nTolerance, AreaImage& area, bool bHeld)
{
    for (const DieTemplate& die : set) {
        POINT p;
        if (!area.FindNextTemplate(bHeld ? die.nHeld : die.nRolling, nTolerance, p))
            continue;
        area.DrawFrame(RECT{p.x - 2, p.y - 2, p.x + 2, p.y + 2});
        g_vecScreenDice.emplace_back(bHeld, p.x, p.y, die.nValue);
        return die.nValue;
    }
    return 0;
}

} // namespace

int GameScreen::ReadDieParty(AreaImage& area, bool bHeld)
{
    return ReadDie(kPartySet, kPartyTolerance, area, bHeld);
}

int GameScreen::ReadDieClassic(AreaImage& area, bool bHeld)
{
    return ReadDie(kTanSet, kTanTolerance, area, bHeld);
}

void GameScreen::ReadDiceTable(const StateString& state)
{
    g_vecScreenDice.clear();
    const int ax = m_nAnchorX, ay = m_nAnchorY;
    struct Area
    {
        RECT rc;
        bool bHeld;
    };
    // The two areas share three rows.
    const Area kAreas[] = {{kPartyRollingDice.At(ax, ay), false}, {kPartyHeldDice.At(ax, ay), true}};
    int (*readDie)(AreaImage&, bool) =
        state[36] == 'X' ? &GameScreen::ReadDieClassic : &GameScreen::ReadDieParty;
    for (const Area& area : kAreas) {
        AreaImage image;
        if (!image.Grab(m_hWnd, area.rc))
            continue;
        for (int n = 0; n < kMaxDicePerArea && readDie(image, area.bHeld); ++n) {
        }
    }
}

int GameScreen::CountHeldDice()
{
    return static_cast<int>(std::count_if(g_vecScreenDice.begin(), g_vecScreenDice.end(),
                                          [](const Dice& die) { return die.held; }));
}
