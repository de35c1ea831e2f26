/*
 * Tests the GameScreen detectors on painted captures. Each case paints art, a colour patch or a
 * label into a blank felt capture, builds a PlacedScreen over a dummy window with the anchor at
 * kAnchor, and expects the detector to give 'X' for found and '.' for not. Besides the finding
 * itself, the tests pin down the regions a detector looks in to the pixel, the regions a found
 * button moves, and how the shared match tolerance is used and left. They also cover how
 * turn-start ink depends on the party or solo layout, and check that destroying a GameScreen
 * deletes the last capture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screen/Globals.h"
#include "tests/screen/PaintedCapture.h"
#include "toolkit/DibImage.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

namespace {

const COLORREF kFelt = RGB(22, 96, 54);
const POINT kAnchor = {300, 400};

// Compares field by field, so a failure names the edge that differs.
void ExpectRect(const RECT& rc, const RECT& expected, const char* pszWhat)
{
    EXPECT_EQ(rc.left, expected.left) << pszWhat;
    EXPECT_EQ(rc.top, expected.top) << pszWhat;
    EXPECT_EQ(rc.right, expected.right) << pszWhat;
    EXPECT_EQ(rc.bottom, expected.bottom) << pszWhat;
}

// Every detector runs over a blank felt capture of 1000 x 900 with the anchor at kAnchor.
class DetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A window of the test's own, there only to give each PlacedScreen a handle.
        m_hWnd = CreateWindowA("STATIC", "game", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        MakeBlankCapture(1000, 900, kFelt);
        // Each test starts on the party table's screen kind, the party layout and a zero
        // tolerance, whatever the test before it left.
        g_nScreenKind = ScreenPartyTable;
        g_bSoloLayout = false;
        g_nMatchTolerance = 0;
    }
    void TearDown() override
    {
        DestroyWindow(m_hWnd);
        g_bSoloLayout = false;
    }

    HWND m_hWnd = nullptr; // owned
};

} // namespace

TEST_F(DetectorTest, TemplateDetectorsFireOnEachOfTheirTemplatesInTheirRegionOnly)
{
    struct Case
    {
        const char* pszName;
        char (GameScreen::*detect)();
        bool bSolo;
        std::vector<WORD> ids;
        int nRegion; // where the art is painted
    };
    // The solo cases reuse the roll detectors with the solo layout, which looks for them in
    // regions 20, 21, 33 and 22 instead of 30, 31, 32 and 35.
    const Case kCases[] = {
        {"start button", &GameScreen::DetectStartButton, false, {166}, 12},
        {"13", &GameScreen::DetectFlag13, false, {995}, 13},
        {"14", &GameScreen::DetectFlag14, false, {243, 244}, 14},
        {"15", &GameScreen::DetectFlag15, false, {241, 242}, 15},
        {"16", &GameScreen::DetectFlag16, false, {238, 239}, 16},
        {"17", &GameScreen::DetectFlag17, false, {233, 234}, 17},
        {"18", &GameScreen::DetectFlag18, false, {230, 231}, 18},
        {"19", &GameScreen::DetectFlag19, false, {227, 228}, 19},
        {"play button", &GameScreen::DetectPlayButton, false, {214, 215}, 23},
        {"24", &GameScreen::DetectFlag24, false, {211, 212}, 24},
        {"ok button", &GameScreen::DetectOkButton, false, {188}, 25},
        {"table strip", &GameScreen::DetectTableMarker, false, {203}, 27},
        {"roll mark 3", &GameScreen::DetectRollMark3, false, {187}, 30},
        {"roll mark 2", &GameScreen::DetectRollMark2, false, {207}, 31},
        {"roll button", &GameScreen::DetectRollButton, false, {185, 186}, 32},
        {"roll mark 1", &GameScreen::DetectRollMark1, false, {189}, 35},
        {"variant", &GameScreen::DetectVariant, false, {196}, 36},
        {"solo roll mark 3", &GameScreen::DetectRollMark3, true, {225}, 20},
        {"solo roll mark 2", &GameScreen::DetectRollMark2, true, {224}, 21},
        {"solo roll button", &GameScreen::DetectRollButton, true, {217, 218, 222}, 33},
        {"solo roll mark 1", &GameScreen::DetectRollMark1, true, {223}, 22},
    };
    for (const Case& c : kCases) {
        g_bSoloLayout = c.bSolo;
        for (WORD nId : c.ids) {
            SCOPED_TRACE(testing::Message() << c.pszName << ", template " << nId);
            // Each picture gets its own PlacedScreen, since a found button can move a detector's
            // region, as FoundButtonsMoveTheirRegions shows.
            MakeBlankCapture(1000, 900, kFelt);
            PlacedScreen blank(m_hWnd, kAnchor.x, kAnchor.y);
            // The region is read from the blank screen, before any find could move it, and the art
            // is painted with its top-left on the region's top-left.
            RECT rc = blank.GetRegion(c.nRegion);
            EXPECT_EQ((blank.*c.detect)(), '.');
            PaintTemplate(nId, rc.left, rc.top);
            PlacedScreen painted(m_hWnd, kAnchor.x, kAnchor.y);
            EXPECT_EQ((painted.*c.detect)(), 'X');
            // An exact copy of the template must be found without the detector raising the shared
            // tolerance.
            EXPECT_EQ(g_nMatchTolerance, 0);
            // One pixel up and to the left, the art leaves the region.
            MakeBlankCapture(1000, 900, kFelt);
            PaintTemplate(nId, rc.left - 1, rc.top - 1);
            PlacedScreen outside(m_hWnd, kAnchor.x, kAnchor.y);
            EXPECT_EQ((outside.*c.detect)(), '.');
        }
    }
}

TEST_F(DetectorTest, FoundButtonsMoveTheirRegions)
{
    struct Case
    {
        const char* pszName;
        char (GameScreen::*detect)();
        int nKind;
        WORD nId;
        POINT p; // where the art is centred
        int nRegion;
        RECT rcMoved;        // relative to p
        bool bMovesRegion12; // the lobby screen's start button is its lobby button
    };
    const Case kCases[] = {
        {"13 in the lobby",
         &GameScreen::DetectFlag13,
         ScreenLobby,
         995,
         {450, 570},
         13,
         {-20, -13, 101, 12},
         true},
        {"13 elsewhere",
         &GameScreen::DetectFlag13,
         ScreenPartyTable,
         995,
         {450, 570},
         13,
         {-20, -13, 101, 12},
         false},
        {"18", &GameScreen::DetectFlag18, ScreenBackButton, 231, {300, 400}, 18, {-5, -9, 78, 11}, false},
        {"19", &GameScreen::DetectFlag19, ScreenSoloReturn, 228, {600, 300}, 19, {-27, -18, 115, 13}, false},
        {"26", &GameScreen::DetectOkDialog, ScreenPartyTable, 170, {560, 250}, 26, {-12, -7, 10, 7}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        MakeBlankCapture(1000, 900, kFelt);
        PaintTemplateCentred(c.nId, c.p);
        g_nScreenKind = c.nKind;
        PlacedScreen screen(m_hWnd, kAnchor.x, kAnchor.y);
        RECT rc12 = screen.GetRegion(12);
        // Asserted, so that no region is compared after a miss.
        ASSERT_EQ((screen.*c.detect)(), 'X');
        // Example: 13 centred at 450,570 moves region 13 to {430,557,551,582}.
        RECT rcMoved = {c.p.x + c.rcMoved.left, c.p.y + c.rcMoved.top, c.p.x + c.rcMoved.right,
                        c.p.y + c.rcMoved.bottom};
        ExpectRect(screen.GetRegion(c.nRegion), rcMoved, "moved region");
        // rc12 was read before the find, so region 12 must stay where it was unless the case says
        // it moves with the found button.
        ExpectRect(screen.GetRegion(12), c.bMovesRegion12 ? rcMoved : rc12, "region 12");
    }
}

TEST_F(DetectorTest, OkDialogLabelIsSearchedWithTheToleranceLeftByTheOthers)
{
    // No fresh capture is made here; the fixture's blank felt one is painted on.
    PaintTemplateCentred(170, POINT{560, 250});
    // A label one shade off is a different label while the tolerance is 0.
    COLORREF cr = ReadPixel(560, 250);
    // Flips the lowest red bit of one pixel at the label's centre, so the label is one shade off
    // in a single channel.
    PaintPatch(560, 250, 560, 250, RGB(GetRValue(cr) ^ 1, GetGValue(cr), GetBValue(cr)));
    PlacedScreen screen(m_hWnd, kAnchor.x, kAnchor.y);
    g_nMatchTolerance = 0;
    EXPECT_EQ(screen.DetectOkDialog(), '.');
    g_nMatchTolerance = 5;
    EXPECT_EQ(screen.DetectOkDialog(), 'X');
    // The detector searches with the tolerance already set and leaves the global as it found it.
    EXPECT_EQ(g_nMatchTolerance, 5);
    g_nMatchTolerance = 0;
}

TEST_F(DetectorTest, TableMarkerNeedsItsDarkBandAndOrangeMark)
{
    const POINT p = {kAnchor.x + 10, kAnchor.y + 20};
    // Where region 27 is left after a miss, {-82,-66,216,86} from the anchor, which is
    // {218,334,516,486} here.
    const RECT rcWidened = {kAnchor.x - 82, kAnchor.y - 66, kAnchor.x + 216, kAnchor.y + 86};
    struct Case
    {
        const char* pszName;
        int nOrange;
        char expected;
    };
    // Nine orange pixels on each side of the marker are too few; ten are enough.
    const Case kCases[] = {{"nine orange pixels each side", 9, '.'}, {"ten", 10, 'X'}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        MakeBlankCapture(1000, 900, kFelt);
        PaintTableMarker(998, p, c.nOrange);
        PlacedScreen screen(m_hWnd, kAnchor.x, kAnchor.y);
        EXPECT_EQ(screen.DetectTableMarker(), c.expected);
        EXPECT_EQ(g_nMatchTolerance, 0);
        // After a find, region 27 follows the marker: with p at 310,420 it becomes
        // {340,408,462,435}.
        RECT rcMoved = {p.x + 30, p.y - 12, p.x + 152, p.y + 15};
        ExpectRect(screen.GetRegion(27), c.expected == 'X' ? rcMoved : rcWidened, "region 27");
    }
}

TEST_F(DetectorTest, TurnStartInkByLayout)
{
    const int ax = kAnchor.x, ay = kAnchor.y;
    const COLORREF kPartyRed = RGB(255, 0, 0), kSoloRed = RGB(198, 38, 24);
    struct Case
    {
        const char* pszName;
        bool bSolo;
        POINT pt; // one pixel of ink is enough
        COLORREF cr;
        char expected;
    };
    // The cases walk each lower strip's edges pixel by pixel, and one pixel past any edge reads
    // nothing. In the party layout the strip covers columns ax+26 to ax+56 down to row ay-55; in
    // the solo layout it covers columns ax-108 to ax-66 down to row ay+333. The party layout does
    // not take the solo red, nor a marker-coloured pixel near where the solo layout finds its
    // green, blue and dark red markers.
    const Case kCases[] = {
        {"party, upper column", false, {ax + 40, ay - 250}, RGB(250, 4, 3), 'X'},
        {"party, lower column", false, {ax + 40, ay - 100}, kPartyRed, 'X'},
        {"party, lower strip's last row", false, {ax + 40, ay - 55}, kPartyRed, 'X'},
        {"party, below the lower strip", false, {ax + 40, ay - 54}, kPartyRed, '.'},
        {"party, lower strip's left column", false, {ax + 26, ay - 100}, kPartyRed, 'X'},
        {"party, left of the lower strip", false, {ax + 25, ay - 100}, kPartyRed, '.'},
        {"party, lower strip's right column", false, {ax + 56, ay - 100}, kPartyRed, 'X'},
        {"party, right of the lower strip", false, {ax + 57, ay - 100}, kPartyRed, '.'},
        {"party, red beyond tolerance", false, {ax + 40, ay - 250}, RGB(249, 0, 0), '.'},
        {"party, marker colours are not looked at", false, {ax + 160, ay + 100}, RGB(2, 112, 23), '.'},
        {"party, solo red", false, {ax + 40, ay - 250}, kSoloRed, '.'},
        {"solo, upper column", true, {ax - 90, ay + 100}, RGB(220, 50, 10), 'X'},
        {"solo, lower column", true, {ax - 80, ay + 300}, kSoloRed, 'X'},
        {"solo, lower strip's last row", true, {ax - 80, ay + 333}, kSoloRed, 'X'},
        {"solo, below the lower strip", true, {ax - 80, ay + 334}, kSoloRed, '.'},
        {"solo, lower strip's left column", true, {ax - 108, ay + 300}, kSoloRed, 'X'},
        {"solo, left of the lower strip", true, {ax - 109, ay + 300}, kSoloRed, '.'},
        {"solo, lower strip's right column", true, {ax - 66, ay + 300}, kSoloRed, 'X'},
        {"solo, right of the lower strip", true, {ax - 65, ay + 300}, kSoloRed, '.'},
        {"solo, green marker", true, {ax + 160, ay + 100}, RGB(20, 130, 40), 'X'},
        {"solo, blue marker", true, {ax + 147, ay + 89}, RGB(2, 37, 118), 'X'},
        {"solo, dark red marker", true, {ax + 174, ay + 113}, RGB(130, 5, 0), 'X'},
        {"solo, dark red beyond tolerance", true, {ax + 174, ay + 113}, RGB(131, 2, 2), '.'},
        {"solo, nothing", true, {0, 0}, kFelt, '.'},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_bSoloLayout = c.bSolo;
        MakeBlankCapture(1000, 900, kFelt);
        PaintPatch(c.pt.x, c.pt.y, c.pt.x, c.pt.y, c.cr);
        PlacedScreen screen(m_hWnd, ax, ay);
        EXPECT_EQ(screen.DetectTurnStart(), c.expected);
    }
}

TEST_F(DetectorTest, InkInRegion37)
{
    // The screen is built before the ink is painted and still sees it, so this detector reads the
    // capture when it is called.
    PlacedScreen screen(m_hWnd, kAnchor.x, kAnchor.y);
    EXPECT_EQ(screen.DetectInk37(), '.');
    const RECT& rc = screen.GetRegion(37);
    // The ink goes on the region's bottom-right corner, so the region counts its right and bottom
    // edges as inside.
    PaintPatch(rc.right, rc.bottom, rc.right, rc.bottom, RGB(5, 5, 5));
    EXPECT_EQ(screen.DetectInk37(), 'X');
}

TEST(GameScreenLifetime, TheLastCaptureGoesWithTheScreenAndIsNotFreedTwice)
{
    MakeBlankCapture(10, 10, kFelt);
    // MakeBlankCapture leaves its bitmap in g_hGameCapture, which the GameScreen's destruction
    // deletes.
    HBITMAP hCapture = g_hGameCapture;
    {
        GameScreen screen;
    }
    // GetObjectType gives 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(GetObjectType(hCapture), 0u);
    // A later screen starts without a stale handle to delete.
    EXPECT_EQ(g_hGameCapture, nullptr);
}

// The OK dialog's label is found with its edge on any edge of the area, not one pixel beyond.
TEST_F(DetectorTest, OkDialogAreaEndsAtItsEdges)
{
    const DibImage& label = TemplateImage(170);
    const int w = static_cast<int>(label.GetWidth()), h = static_cast<int>(label.GetHeight());
    const int ax = kAnchor.x, ay = kAnchor.y;
    struct Case
    {
        const char* pszEdge;
        POINT topLeft; // of the label placed on the edge
        POINT beyond;  // the step that takes it one pixel past the edge
    };
    // The area runs inclusively from column ax+143 to ax+341 and from row ay-224 to ay-100. For
    // the right and bottom edges the top-left is set back by the label's size less one, so that
    // its last column or row lies on the edge; a label 20 wide, for example, starts at ax+322.
    const Case kCases[] = {
        {"left", {ax + 143, ay - 200}, {-1, 0}},
        {"top", {ax + 200, ay - 224}, {0, -1}},
        {"right", {ax + 341 - (w - 1), ay - 200}, {1, 0}},
        {"bottom", {ax + 200, ay - 100 - (h - 1)}, {0, 1}},
    };
    for (const Case& c : kCases) {
        for (int nStep : {0, 1}) {
            MakeBlankCapture(1000, 900, kFelt);
            // nStep 0 puts the label on the edge; nStep 1 moves it one pixel outward along beyond.
            PaintTemplate(170, c.topLeft.x + nStep * c.beyond.x, c.topLeft.y + nStep * c.beyond.y);
            PlacedScreen screen(m_hWnd, ax, ay);
            EXPECT_EQ(screen.DetectOkDialog(), nStep ? '.' : 'X') << c.pszEdge << (nStep ? ", beyond" : "");
        }
    }
}
