// The open cells of the score card: a cell is open when its rectangle holds not one pixel
// of either of the card's inks.

#include "screen/AreaImage.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"

namespace {

// One layout's cell column and inks: a cell counts as written when any pixel within the tolerance
// of either ink shows in it.
struct CardLayout
{
    int nLeft, nRight; // the cell column, from the anchor
    int nHeight;       // bottom = top + nHeight
    COLORREF crInk, crSecondInk;
    int nTolerance;
};

// Party rows lie above the anchor, so their tops are negative; the single-player rows lie below
// it.
const CardLayout kPartyCard = {33, 47, 10, RGB(0, 0, 0), RGB(255, 0, 0), 5};
const CardLayout kSoloCard = {-106, -78, 14, RGB(16, 16, 14), RGB(198, 38, 24), 25};

struct CardRow
{
    Yslots::Category category;
    int nTop; // from the anchor
};

// Rows stand 18 pixels apart; the 41-pixel step from Sixes to ThreeOfAKind passes the gap between
// the two sections. The order is top to bottom, and Chance comes before FiveOfAKind here but after
// it in the single-player card.
const CardRow kPartyRows[] = {
    {Yslots::Ones, -305},          {Yslots::Twos, -287},          {Yslots::Threes, -269},
    {Yslots::Fours, -251},         {Yslots::Fives, -233},         {Yslots::Sixes, -215},
    {Yslots::ThreeOfAKind, -174},  {Yslots::FourOfAKind, -156},   {Yslots::FullHouse, -138},
    {Yslots::SmallStraight, -120}, {Yslots::LargeStraight, -102}, {Yslots::Chance, -84},
    {Yslots::FiveOfAKind, -66},
};
const CardRow kSoloRows[] = {
    {Yslots::Ones, 22},           {Yslots::Twos, 40},           {Yslots::Threes, 58},
    {Yslots::Fours, 76},          {Yslots::Fives, 94},          {Yslots::Sixes, 112},
    {Yslots::ThreeOfAKind, 207},  {Yslots::FourOfAKind, 225},   {Yslots::FullHouse, 243},
    {Yslots::SmallStraight, 261}, {Yslots::LargeStraight, 279}, {Yslots::FiveOfAKind, 297},
    {Yslots::Chance, 315},
};
// The six-row card of the variant.
const CardRow kPartyVariantRows[] = {
    {Yslots::ThreeOfAKind, -160},  {Yslots::FourOfAKind, -142},  {Yslots::FullHouse, -124},
    {Yslots::SmallStraight, -106}, {Yslots::LargeStraight, -88}, {Yslots::FiveOfAKind, -70},
};
// Both variant cards fall inside their full card's span (167 to 271 within 22 to 329), so
// CardColumn covers them too.
const CardRow kSoloVariantRows[] = {
    {Yslots::ThreeOfAKind, 167},  {Yslots::FourOfAKind, 185},   {Yslots::FullHouse, 203},
    {Yslots::SmallStraight, 221}, {Yslots::LargeStraight, 239}, {Yslots::FiveOfAKind, 257},
};

// Top to bottom.
template <size_t N> std::vector<CardRow> Rows(const CardRow (&rows)[N])
{
    // Copying into a vector gives arrays of different lengths one type for the ternaries; callers
    // take front() and back(), so a list must be non-empty and sorted top to bottom.
    return std::vector<CardRow>(rows, rows + N);
}

} // namespace

// Always spans the full card: party gives {33, -305, 47, -56}, single-player {-106, 22, -78, 329}.
AnchoredRect CardColumn(bool bSolo)
{
    const CardLayout& card = bSolo ? kSoloCard : kPartyCard;
    const std::vector<CardRow> rows = bSolo ? Rows(kSoloRows) : Rows(kPartyRows);
    return AnchoredRect{card.nLeft, rows.front().nTop, card.nRight, rows.back().nTop + card.nHeight};
}

// The reset comes first, so a failed grab leaves no open cells; state[36] == 'X' selects the
// six-row variant card.
void GameScreen::ReadScoreCard(const StateString& state)
{
    g_slotsScreen.Reset();
    const CardLayout& card = g_bSoloLayout ? kSoloCard : kPartyCard;
    const bool bVariant = state[36] == 'X';
    const std::vector<CardRow> rows = g_bSoloLayout ? (bVariant ? Rows(kSoloVariantRows) : Rows(kSoloRows))
                                                    : (bVariant ? Rows(kPartyVariantRows) : Rows(kPartyRows));
    const int x1 = m_nAnchorX + card.nLeft, x2 = m_nAnchorX + card.nRight;
    // The rows run down the card: one cut of the column holds every cell.
    AreaImage column;
    if (!column.Grab(m_hWnd, RECT{x1, m_nAnchorY + rows.front().nTop, x2,
                                  m_nAnchorY + rows.back().nTop + card.nHeight}))
        return;
    for (const CardRow& row : rows) {
        const RECT rcCell = {x1, m_nAnchorY + row.nTop, x2, m_nAnchorY + row.nTop + card.nHeight};
        if (column.CountColor(rcCell, card.crInk, card.nTolerance) != 0 ||
            column.CountColor(rcCell, card.crSecondInk, card.nTolerance) != 0)
            continue;
        // The cell's top-left corner in game-window coordinates, e.g. Ones on the party card with
        // the anchor at (100, 400) gives (133, 95).
        g_slotsScreen[row.category] = POINT{rcCell.left, rcCell.top};
    }
}
