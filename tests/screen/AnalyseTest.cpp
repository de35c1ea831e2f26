// GameScreen::Analyse on pictures of the tests' own painting, shown by a window of ours:
// the fix-ups of the single-player roll marks, the detector of each screen kind, the
// snapshots, and what it answers when it cannot or must not read.

#include <gtest/gtest.h>

#include "screen/Globals.h"
#include "screen/ScreenLayout.h"
#include "settings/Globals.h"
#include "tests/framework/GdiCount.h"
#include "tests/screen/GameWindowTest.h"
#include "tests/screen/HeldButton.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PaintedDice.h"
#include "tests/screen/PictureWindow.h"
#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/Globals.h"

namespace {

const POINT kAnchor = {300, 400};
const COLORREF kFelt = RGB(22, 96, 54);
const COLORREF kSoloFelt = RGB(18, 84, 52);

RECT Region(int nRegion, bool bSolo)
{
    RECT rcRegions[kRegionCount];
    POINT ptRoll;
    LayOutRegions(kAnchor.x, kAnchor.y, bSolo, rcRegions, ptRoll);
    return rcRegions[nRegion];
}

POINT RegionCentre(int nRegion, bool bSolo)
{
    const RECT rc = Region(nRegion, bSolo);
    return POINT{(rc.left + rc.right + 1) / 2, (rc.top + rc.bottom + 1) / 2};
}

// The state with 'X' at the positions.
StateString State(std::initializer_list<int> positions)
{
    StateString state = g_strEmptyState;
    for (int nPosition : positions)
        state.SetAt(nPosition, 'X');
    return state;
}

class AnalyseTest : public GameWindowTest
{
protected:
    // Shows the picture painted over a blank one and analyses it once the game is found.
    template <class Paint> StateString Analyse(COLORREF crBack, Paint paint)
    {
        MakeBlankCapture(kSide, kSide, crBack);
        paint();
        m_window.Show(TakeCapture());
        for (int i = 0; i < 8 && !m_screen.LocateGame(); i++) {
        }
        EXPECT_TRUE(m_screen.IsGameFound());
        return m_screen.Analyse();
    }

    // The single-player dice screen with its roll button, the lamps of the given positions
    // lit and nHeld dice in the held area.
    StateString AnalyseSoloDice(std::initializer_list<int> lamps, int nHeld)
    {
        return Analyse(kSoloFelt, [&] {
            PaintTemplateCentred(216, kAnchor);
            PaintTemplateCentred(217, RegionCentre(33, true));
            for (int nLamp : lamps) {
                const WORD nId = nLamp == 35 ? 223 : nLamp == 31 ? 224 : 225;
                const int nRegion = nLamp == 35 ? 22 : nLamp == 31 ? 21 : 20;
                PaintTemplateCentred(nId, RegionCentre(nRegion, true));
            }
            for (int i = 0; i < nHeld; i++)
                PaintSoloDie(6, POINT{kAnchor.x + 178 + 44 * i, kAnchor.y + 341});
        });
    }
};

} // namespace

TEST_F(AnalyseTest, SinglePlayerRollMarksAreCompletedFromTheButtonAndTheHeldDice)
{
    struct Case
    {
        const char* pszWhat;
        std::initializer_list<int> lamps;
        int nHeld;
        StateString expected;
    };
    const Case kCases[] = {
        {"roll button, no lamp", {}, 0, State({30, 32})},
        {"first lamp, four held", {35}, 4, State({32, 35})},
        {"first lamp, five held", {35}, 5, State({30, 32})},
        {"second lamp, five held", {31}, 5, State({30, 32})},
        {"third and first lamp, five held", {30, 35}, 5, State({30, 32, 35})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(AnalyseSoloDice(c.lamps, c.nHeld), c.expected);
        EXPECT_EQ(g_nScreenKind, ScreenSoloDice);
        EXPECT_EQ(GameScreen::CountHeldDice(), c.nHeld);
    }
    // The roll button was seen: the dice and card area is the snapshot.
    EXPECT_EQ(g_rcSnapshot.left, kAnchor.x - 114);
    EXPECT_EQ(g_rcSnapshot.top, kAnchor.y + 1);
    EXPECT_EQ(g_rcSnapshot.right, kAnchor.x + 415);
    EXPECT_EQ(g_rcSnapshot.bottom, kAnchor.y + 372);
    int nWidth, nHeight;
    ASSERT_TRUE(g_bmSnapshot.GetSize(nWidth, nHeight));
    EXPECT_EQ(nWidth, 530);
    EXPECT_EQ(nHeight, 372);
}

TEST_F(AnalyseTest, VariantScreenLooksForTheChosenVariantOnly)
{
    const int kPositions[] = {15, 14, 24}; // by g_nGameMode
    for (int nMode = 0; nMode < 3; nMode++) {
        SCOPED_TRACE(testing::Message() << "game mode " << nMode);
        g_nGameMode = nMode;
        StateString state = Analyse(RGB(236, 236, 236), [] {
            PaintTemplateCentred(210, kAnchor);
            PaintTemplateCentred(241, RegionCentre(15, true));
            PaintTemplateCentred(243, RegionCentre(14, true));
            PaintTemplateCentred(211, RegionCentre(24, true));
        });
        EXPECT_EQ(g_nScreenKind, ScreenSoloVariants);
        EXPECT_EQ(state, State({kPositions[nMode]}));
    }
}

TEST_F(AnalyseTest, RegionSnapshotIsTakenOnceAndTheDiceSnapshotOnlyWithTheRollButton)
{
    g_rcSnapshot = RECT{1, 2, 3, 4};
    auto paintTable = [] {
        PaintTemplateCentred(157, kAnchor);
        PaintTemplate(188, Region(25, false).left, Region(25, false).top);
    };
    EXPECT_EQ(Analyse(kFelt, paintTable), State({25}));
    EXPECT_EQ(g_nScreenKind, ScreenPartyTable);
    const HGDIOBJ hFirst = g_bmRegionSnapshot[25].GetSafeHandle();
    ASSERT_NE(hFirst, nullptr);
    int nWidth, nHeight;
    ASSERT_TRUE(g_bmRegionSnapshot[25].GetSize(nWidth, nHeight));
    EXPECT_EQ(nWidth, 26);
    EXPECT_EQ(nHeight, 15);

    EXPECT_EQ(Analyse(kFelt, paintTable), State({25}));
    EXPECT_EQ(g_bmRegionSnapshot[25].GetSafeHandle(), hFirst);
    EXPECT_EQ(g_rcSnapshot.left, 1);
    EXPECT_EQ(g_rcSnapshot.bottom, 4);
}

TEST_F(AnalyseTest, DiceSnapshotKeepsItsBitmapWhileTheAreaKeepsItsSize)
{
    // Every position that fires below fires in this first frame, so its region snapshot is
    // taken before the count begins.
    ASSERT_EQ(AnalyseSoloDice({35}, 0), State({32, 35}));
    const HGDIOBJ hFirst = g_bmSnapshot.GetSafeHandle();
    ASSERT_NE(hFirst, nullptr);
    // Where the first held die lies: felt in the first frame, the die in the next.
    const POINT ptDie = {kAnchor.x + 178, kAnchor.y + 341};
    auto snapshotAtDie = [&] {
        return PixelOf(g_bmSnapshot, ptDie.x - g_rcSnapshot.left, ptDie.y - g_rcSnapshot.top);
    };
    EXPECT_EQ(snapshotAtDie(), kSoloFelt);
    GdiLeakCheck check;

    ASSERT_EQ(AnalyseSoloDice({35}, 2), State({32, 35}));
    EXPECT_EQ(g_bmSnapshot.GetSafeHandle(), hFirst);
    EXPECT_NE(ReadPixel(ptDie.x, ptDie.y), kSoloFelt);
    EXPECT_EQ(snapshotAtDie(), ReadPixel(ptDie.x, ptDie.y));

    // The party layout's area is smaller both ways.
    const RECT rcButton = Region(32, false);
    ASSERT_EQ(Analyse(kFelt,
                      [&] {
                          PaintTemplateCentred(157, kAnchor);
                          PaintTemplate(185, rcButton.left, rcButton.top);
                      }),
              State({32}));
    int nWidth, nHeight;
    ASSERT_TRUE(g_bmSnapshot.GetSize(nWidth, nHeight));
    EXPECT_EQ(nWidth, 483);
    EXPECT_EQ(nHeight, 254);
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
}

TEST_F(AnalyseTest, HeldButtonAnswersTheLastAnalysisAndNoGameAnswersEmpty)
{
    const StateString first = AnalyseSoloDice({35}, 2);
    ASSERT_EQ(first, State({32, 35}));
    SetCursorPos(500, 990);
    {
        HeldButton held;
        MakeBlankCapture(kSide, kSide, kSoloFelt);
        PaintTemplateCentred(216, kAnchor);
        m_window.Show(TakeCapture());
        EXPECT_EQ(m_screen.Analyse(), first);
        EXPECT_EQ(GameScreen::CountHeldDice(), 2);
    }
    // No game on the screen: nothing is read and the dice stay.
    m_window.Show([] {
        MakeBlankCapture(kSide, kSide, RGB(255, 255, 255));
        return TakeCapture();
    }());
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(m_screen.Analyse(), g_strEmptyState);
    EXPECT_EQ(GameScreen::CountHeldDice(), 2);
}
