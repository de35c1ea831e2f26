// The dice readers and the score-card reader on captures painted by the tests.

#include <gtest/gtest.h>

#include <vector>

#include "screen/AreaImage.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PaintedDice.h"
#include "toolkit/DibImage.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

namespace {

const COLORREF kFelt = RGB(22, 96, 54);
const COLORREF kSoloFelt = RGB(18, 84, 52);
const POINT kAnchor = {200, 420};

StateString StateWith(int nPosition)
{
    StateString state = g_strEmptyState;
    if (nPosition >= 0)
        state.SetAt(nPosition, 'X');
    return state;
}

void ExpectDie(const Dice& die, int nValue, bool bHeld, POINT p)
{
    EXPECT_EQ(die.value, nValue);
    EXPECT_EQ(die.held, bHeld);
    EXPECT_EQ(die.x, p.x);
    EXPECT_EQ(die.y, p.y);
}

class ReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bSoloLayout = false;
        g_nMatchTolerance = 0;
        g_vecScreenDice.clear();
        MakeBlankCapture(1000, 900, kFelt);
    }
    void TearDown() override { g_bSoloLayout = false; }

    // The anchor's screen in the current layout, over the capture as painted.
    PlacedScreen Screen() const { return PlacedScreen(nullptr, kAnchor.x, kAnchor.y); }
    POINT At(int dx, int dy) const { return POINT{kAnchor.x + dx, kAnchor.y + dy}; }
};

} // namespace

TEST_F(ReaderTest, PartyDiceComeRollingFirstThenByFaceOrder)
{
    POINT two = PaintTableDie(DieStyle::PartyRolling, 176, At(140, -300));
    POINT six = PaintTableDie(DieStyle::PartyRolling, 171, At(300, -200));
    POINT sixToo = PaintTableDie(DieStyle::PartyRolling, 171, At(200, -120));
    POINT wild = PaintTableDie(DieStyle::WildHeld, 184, At(180, -60));
    POINT one = PaintTableDie(DieStyle::PartyHeld, 177, At(300, -60));
    PlacedScreen screen = Screen();

    screen.ReadDiceTable(StateWith(-1));
    ASSERT_EQ(g_vecScreenDice.size(), 5u);
    ExpectDie(g_vecScreenDice[0], 6, false, six); // the higher six is found first
    ExpectDie(g_vecScreenDice[1], 6, false, sixToo);
    ExpectDie(g_vecScreenDice[2], 2, false, two);
    ExpectDie(g_vecScreenDice[3], 1, true, one);
    ExpectDie(g_vecScreenDice[4], Dice::kWild, true, wild);
    EXPECT_EQ(GameScreen::CountHeldDice(), 2);
    EXPECT_EQ(g_nMatchTolerance, 0);
}

TEST_F(ReaderTest, PartyDieReaderFramesEachDieItFinds)
{
    PaintTableDie(DieStyle::PartyRolling, 171, At(140, -300));
    PaintTableDie(DieStyle::PartyRolling, 171, At(300, -200));
    PaintTableDie(DieStyle::PartyRolling, 174, At(200, -120));
    AreaImage area;
    ASSERT_TRUE(area.Grab(nullptr, RECT{kAnchor.x + 130, kAnchor.y - 307, kAnchor.x + 508, kAnchor.y - 71}));
    EXPECT_EQ(GameScreen::ReadDieParty(area, false), 6);
    EXPECT_EQ(GameScreen::ReadDieParty(area, false), 6);
    EXPECT_EQ(GameScreen::ReadDieParty(area, false), 5);
    EXPECT_EQ(GameScreen::ReadDieParty(area, false), 0);
    EXPECT_EQ(g_vecScreenDice.size(), 3u);
}

// Searches that go on from their last match find what searches from the top would only
// because a green frame spoils matches and never makes one.
TEST_F(ReaderTest, GreenMatchesNoPixelOfTheTemplatesSearchedAroundFrames)
{
    struct Set
    {
        WORD nFirst, nLast;
        int nTolerance;
    };
    const Set kSets[] = {{171, 184, 15}, {190, 202, 110}, {219, 219, 50}};
    for (const Set& set : kSets) {
        for (WORD nId = set.nFirst; nId <= set.nLast; nId++) {
            const DibImage& image = TemplateImage(nId);
            ASSERT_TRUE(image.GetBits()) << "template " << nId;
            for (uint32_t y = 0; y < image.GetHeight(); y++)
                for (uint32_t x = 0; x < image.GetWidth(); x++) {
                    RGBQUAD c = image.GetPixelColor(x, y);
                    EXPECT_TRUE(c.rgbRed > set.nTolerance || c.rgbGreen < 255 - set.nTolerance ||
                                c.rgbBlue > set.nTolerance)
                        << "template " << nId << " pixel " << x << "," << y;
                }
        }
    }
}

TEST_F(ReaderTest, VariantMarkerReadsTanDiceOnly)
{
    POINT four = PaintTableDie(DieStyle::TanRolling, 192, At(140, -300));
    POINT three = PaintTableDie(DieStyle::TanHeld, 199, At(200, -60));
    PaintTableDie(DieStyle::WildRolling, 183, At(300, -200));
    PlacedScreen screen = Screen();

    screen.ReadDiceTable(StateWith(36));
    ASSERT_EQ(g_vecScreenDice.size(), 2u);
    ExpectDie(g_vecScreenDice[0], 4, false, four);
    ExpectDie(g_vecScreenDice[1], 3, true, three);

    // Without the marker the tan dice are not party dice.
    screen.ReadDiceTable(StateWith(-1));
    ASSERT_EQ(g_vecScreenDice.size(), 1u);
    EXPECT_EQ(g_vecScreenDice[0].value, Dice::kWild);
}

TEST_F(ReaderTest, CountHeldDiceOfAnEmptyList)
{
    EXPECT_EQ(GameScreen::CountHeldDice(), 0);
}

TEST_F(ReaderTest, SoloDiceEveryFaceRollingAndHeld)
{
    g_bSoloLayout = true;
    MakeBlankCapture(1000, 900, kSoloFelt);
    std::vector<POINT> centres;
    for (int v = 1; v <= 6; v++)
        centres.push_back(PaintSoloDie(v, At(20 + 60 * (v - 1), 40 + 7 * v)));
    POINT held = PaintSoloDie(5, At(200, 342));
    PlacedScreen screen = Screen();
    g_vecScreenDice.assign(3, Dice());

    screen.ReadDiceSolo();
    ASSERT_EQ(g_vecScreenDice.size(), 7u);
    for (int v = 1; v <= 6; v++)
        ExpectDie(g_vecScreenDice[v - 1], v, false, centres[v - 1]); // highest face first
    ExpectDie(g_vecScreenDice[6], 5, true, held);

    screen.ReadHeldDiceSolo();
    ASSERT_EQ(g_vecScreenDice.size(), 8u);
    ExpectDie(g_vecScreenDice[7], 5, true, held);
    EXPECT_EQ(g_nMatchTolerance, 0);
}

TEST_F(ReaderTest, SoloFacesTooSmallOrWithoutAFaceAreDropped)
{
    g_bSoloLayout = true;
    MakeBlankCapture(1000, 900, kSoloFelt);
    // A patch 19 wide gives markers 14 apart at most: a face box of 14.
    PaintPatch(kAnchor.x + 40, kAnchor.y + 40, kAnchor.x + 58, kAnchor.y + 80, RGB(222, 219, 198));
    // A wider one makes a face, but without pips it shows no value.
    PaintPatch(kAnchor.x + 140, kAnchor.y + 40, kAnchor.x + 159, kAnchor.y + 80, RGB(222, 219, 198));
    // A lone pip without a centre pip is no face either.
    PaintSoloDie(0, At(240, 40));
    PaintPatch(kAnchor.x + 242, kAnchor.y + 42, kAnchor.x + 246, kAnchor.y + 46, RGB(27, 24, 12));
    PlacedScreen screen = Screen();
    screen.ReadDiceSolo();
    EXPECT_TRUE(g_vecScreenDice.empty());
}

TEST_F(ReaderTest, SoloCentreSquareDecidesWildAndCentrePip)
{
    g_bSoloLayout = true;
    struct Case
    {
        const char* pszWhat;
        int nGrey; // pixels of the star's grey in the centre square
        int nInk;  // pixels of pip ink in the centre square, a 4 x 3 block among them
        int nExpected;
    };
    // Two corner pips make 2 clusters: a 3 with a centre pip, a 2 without.
    const Case kCases[] = {
        {"51 grey", 51, 0, Dice::kWild},
        {"50 grey", 50, 0, 2}, // grey counts as ink too: too much for a centre pip
        {"16 ink", 0, 16, 3},
        {"44 ink", 0, 44, 3},
        {"15 ink", 0, 15, 2},
        {"45 ink", 0, 45, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        MakeBlankCapture(1000, 900, kSoloFelt);
        const POINT centre = PaintSoloDie(2, At(60, 60));
        const int x0 = centre.x - 4, y0 = centre.y - 4; // the centre square's 11 x 11
        auto paintCount = [&](int nFrom, int nCount, COLORREF cr) {
            for (int i = nFrom; i < nFrom + nCount; i++)
                PaintPatch(x0 + i % 11, y0 + i / 11, x0 + i % 11, y0 + i / 11, cr);
        };
        paintCount(0, c.nGrey, RGB(50, 48, 46));
        if (c.nInk) {
            PaintPatch(x0 + 3, y0 + 4, x0 + 6, y0 + 6, RGB(15, 16, 5));
            // The rest along the bottom rows, clear of the block.
            paintCount(121 - (c.nInk - 12), c.nInk - 12, RGB(15, 16, 5));
        }
        PlacedScreen screen = Screen();
        screen.ReadDiceSolo();
        if (c.nExpected == 0) {
            EXPECT_TRUE(g_vecScreenDice.empty());
        } else {
            ASSERT_EQ(g_vecScreenDice.size(), 1u);
            ExpectDie(g_vecScreenDice[0], c.nExpected, false, centre);
        }
    }
}

TEST_F(ReaderTest, ScoreCardCellsOfBothLayoutsAndBothCards)
{
    struct Case
    {
        bool bSolo;
        bool bVariant;
        int nX;        // cell column from the anchor
        int nTops[13]; // by category, FiveOfAKind to Ones; 0: not on this card
    };
    const Case kCases[] = {
        {false, false, 33, {-66, -84, -102, -120, -138, -156, -174, -215, -233, -251, -269, -287, -305}},
        {true, false, -106, {297, 315, 279, 261, 243, 225, 207, 112, 94, 76, 58, 40, 22}},
        {false, true, 33, {-70, 0, -88, -106, -124, -142, -160, 0, 0, 0, 0, 0, 0}},
        {true, true, -106, {257, 0, 239, 221, 203, 185, 167, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "solo " << c.bSolo << ", variant " << c.bVariant);
        g_bSoloLayout = c.bSolo;
        MakeBlankCapture(1000, 900, RGB(255, 255, 255));
        PlacedScreen screen = Screen();
        screen.ReadScoreCard(StateWith(c.bVariant ? 36 : -1));
        for (int cat = 0; cat < Yslots::CategoryCount; cat++) {
            POINT expected = c.nTops[cat] ? At(c.nX, c.nTops[cat]) : POINT{-1, -1};
            EXPECT_EQ(g_slotsScreen[cat].x, expected.x) << "category " << cat;
            EXPECT_EQ(g_slotsScreen[cat].y, expected.y) << "category " << cat;
        }
    }
}

TEST_F(ReaderTest, ScoreCardInksAndTheirTolerance)
{
    struct Case
    {
        bool bSolo;
        COLORREF cr;
        bool bFilled;
    };
    const Case kCases[] = {
        {false, RGB(0, 0, 0), true},     {false, RGB(5, 5, 5), true},    {false, RGB(6, 0, 0), false},
        {false, RGB(250, 5, 5), true},   {false, RGB(240, 0, 0), false}, {true, RGB(41, 41, 39), true},
        {true, RGB(42, 16, 14), false},  {true, RGB(198, 38, 24), true}, {true, RGB(173, 63, 49), true},
        {true, RGB(172, 38, 24), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "solo " << c.bSolo << ", colour " << std::hex << c.cr);
        g_bSoloLayout = c.bSolo;
        MakeBlankCapture(1000, 900, RGB(255, 255, 255));
        // One pixel at the bottom-right corner of the Sixes cell.
        POINT corner = c.bSolo ? At(-78, 112 + 14) : At(47, -215 + 10);
        PaintPatch(corner.x, corner.y, corner.x, corner.y, c.cr);
        PlacedScreen screen = Screen();
        screen.ReadScoreCard(StateWith(-1));
        EXPECT_EQ(g_slotsScreen.IsOpen(Yslots::Sixes), !c.bFilled);
        EXPECT_TRUE(g_slotsScreen.IsOpen(Yslots::Fives));
        // The next reading of a clean card opens the cell again.
        MakeBlankCapture(1000, 900, RGB(255, 255, 255));
        screen.ReadScoreCard(StateWith(-1));
        EXPECT_TRUE(g_slotsScreen.IsOpen(Yslots::Sixes));
    }
}

// Tan faces differ from brown pips by 225 in red: a face 80 off on one channel still reads,
// one pixel 111 off does not.
TEST_F(ReaderTest, TanDiceAreMatchedWithinTheirWideTolerance)
{
    const DibImage& four = TemplateImage(192);
    const int w = static_cast<int>(four.GetWidth()), h = static_cast<int>(four.GetHeight());
    for (int nShift : {80, 111}) {
        MakeBlankCapture(1000, 900, kFelt);
        const POINT c = PaintTableDie(DieStyle::TanRolling, 192, At(140, -300));
        for (int y = c.y - h / 2; y < c.y - h / 2 + h; y++) {
            for (int x = c.x - w / 2; x < c.x - w / 2 + w; x++) {
                const COLORREF cr = ReadPixel(x, y);
                const int nBlue = GetBValue(cr) > 127 ? GetBValue(cr) - nShift : GetBValue(cr) + nShift;
                PaintPatch(x, y, x, y, RGB(GetRValue(cr), GetGValue(cr), nBlue));
            }
        }
        Screen().ReadDiceTable(StateWith(36));
        EXPECT_EQ(g_vecScreenDice.size(), nShift <= 110 ? 1u : 0u) << nShift;
    }
}

// A held die whose lowest row is the held area's last is read, one row lower it is not; in the
// single-player layout a face needs enough of its rows in the area to make a face box.
TEST_F(ReaderTest, HeldAreasEndAtTheirLastRow)
{
    const int nHeldHeight = static_cast<int>(TemplateImage(177).GetHeight());
    struct Case
    {
        bool bSolo;
        int nLower; // rows below the lowest place that reads
        size_t nDice;
    };
    const Case kCases[] = {{false, 0, 1}, {false, 1, 0}, {true, 0, 1}, {true, 1, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << (c.bSolo ? "single player" : "party") << ", " << c.nLower << " lower");
        g_bSoloLayout = c.bSolo;
        g_vecScreenDice.clear();
        MakeBlankCapture(1000, 900, c.bSolo ? kSoloFelt : kFelt);
        if (c.bSolo) {
            PaintSoloDie(5, At(200, 364 + c.nLower));
            Screen().ReadHeldDiceSolo();
        } else {
            PaintTemplate(177, kAnchor.x + 200, kAnchor.y - 22 - (nHeldHeight - 1) + c.nLower);
            Screen().ReadDiceTable(StateWith(-1));
        }
        EXPECT_EQ(g_vecScreenDice.size(), c.nDice);
    }
}
