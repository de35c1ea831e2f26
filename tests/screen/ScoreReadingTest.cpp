// GameScreen::ReadScore on result screens: the testbed's games played to their end in this
// process, and result texts drawn the way the table draws them at every score it can show.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "testbed/PageCanvas.h"
#include "testbed/TextArt.h"
#include "tests/framework/GdiCount.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/TableScenes.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kFelt = RGB(22, 96, 54);

// Where a layout shows its result, from the anchor: the panel and the top-left corner of
// the text on it, as the table places them.
struct ResultLayout
{
    const char* pszName;
    bool bSolo;
    POINT anchor;
    RECT rcPanel; // inclusive
    COLORREF crPanel;
    POINT ptText;
    int nGlyphSet;
    COLORREF crInk;
    const char* pszSuffix;
};

const ResultLayout kParty = {"party", false,  {404, 516}, {68, -315, 262, -286}, kBlack, {74, -308},
                             2006,    kWhite, " tokens"};
const ResultLayout kSolo = {
    "single player", true, {450, 428}, {-90, -170, 10, -127}, kWhite, {-78, -157}, 2005, kBlack, ""};

// Paints the layout's result panel into g_hGameCapture with the texts drawn on it, each
// at its offset from the panel's usual text corner, and reads it with a GameScreen placed
// on the layout's anchor (which deletes the capture when it goes).
class ResultPainter
{
public:
    explicit ResultPainter(const ResultLayout& layout)
        : m_layout(layout), m_screen(nullptr, layout.anchor.x, layout.anchor.y)
    {
        MakeBlankCapture(848, 600, kFelt);
        m_canvas.Resize(layout.rcPanel.right - layout.rcPanel.left + 1,
                        layout.rcPanel.bottom - layout.rcPanel.top + 1);
    }
    ~ResultPainter() { DeleteObject(TakeCapture()); }

    void Paint(const std::vector<std::pair<std::string, int>>& texts, COLORREF crInk)
    {
        m_canvas.Fill(RECT{0, 0, m_canvas.Width() - 1, m_canvas.Height() - 1}, m_layout.crPanel);
        for (const auto& text : texts)
            DrawGlyphText(m_canvas, GlyphText{{m_layout.ptText.x - m_layout.rcPanel.left + text.second,
                                               m_layout.ptText.y - m_layout.rcPanel.top},
                                              text.first,
                                              m_layout.nGlyphSet,
                                              crInk});
        MemoryDC target;
        SelectedObject bitmap(target, g_hGameCapture);
        BitBlt(target, m_layout.anchor.x + m_layout.rcPanel.left, m_layout.anchor.y + m_layout.rcPanel.top,
               m_canvas.Width(), m_canvas.Height(), m_canvas.Dc(), 0, 0, SRCCOPY);
    }
    void Paint(const std::string& text) { Paint({{text, 0}}, m_layout.crInk); }

    int Read()
    {
        g_bSoloLayout = m_layout.bSolo;
        int nScore = m_screen.ReadScore();
        g_bSoloLayout = false;
        return nScore;
    }

private:
    const ResultLayout& m_layout;
    PlacedScreen m_screen;
    PageCanvas m_canvas;
};

} // namespace

TEST(ScoreReading, EveryScoreTheTableCanShowReadsBack)
{
    std::vector<int> scores;
    for (int n = 0; n <= 10000; ++n)
        scores.push_back(n);
    scores.insert(scores.end(), {10001, 65535, 99999, 123456, 1234567});
    for (const ResultLayout* pLayout : {&kParty, &kSolo}) {
        SCOPED_TRACE(pLayout->pszName);
        ResultPainter painter(*pLayout);
        // The first reading makes the toolkit's device context of this thread, kept for good.
        painter.Paint("0");
        painter.Read();
        GdiLeakCheck check;
        std::vector<int> scoresToRead = scores;
        if (!pLayout->bSolo)
            scoresToRead.push_back(INT_MAX);
        std::vector<std::string> misread;
        for (int nScore : scoresToRead) {
            std::string text = std::to_string(nScore) + pLayout->pszSuffix;
            ASSERT_LT(GlyphTextSize(text, pLayout->nGlyphSet).cx + pLayout->ptText.x - pLayout->rcPanel.left,
                      pLayout->rcPanel.right - pLayout->rcPanel.left)
                << text << " does not fit the result area";
            painter.Paint(text);
            int nRead = painter.Read();
            if (nRead != nScore && misread.size() < 20)
                misread.push_back(text + " read as " + std::to_string(nRead));
        }
        EXPECT_TRUE(misread.empty()) << ::testing::PrintToString(misread);
        EXPECT_EQ(check.Leaked(), 0) << check.Made();
    }
}

TEST(ScoreReading, OnlyTheDigitsCount)
{
    struct Case
    {
        const char* pszName;
        const ResultLayout* pLayout;
        std::vector<std::pair<std::string, int>> texts; // text, columns right of the usual place
        COLORREF crInk;
        bool bBlob; // a 4 x 4 square of ink, which no record matches, between the two texts
        int nScore;
    };
    const Case kCases[] = {
        {"plus signs around the digits", &kSolo, {{"m234m", 0}}, kBlack, false, 234},
        {"an unknown glyph between the digits", &kSolo, {{"m2", 0}, {"34", 30}}, kBlack, true, 234},
        {"ink within the tolerance", &kSolo, {{"234", 0}}, RGB(25, 25, 25), false, 234},
        {"ink beyond the tolerance", &kSolo, {{"234", 0}}, RGB(26, 26, 26), false, 0},
        {"party ink within the tolerance", &kParty, {{"75 tokens", 0}}, RGB(245, 245, 245), false, 75},
        {"no digit", &kParty, {{"tokens", 0}}, kWhite, false, 0},
        {"nothing", &kParty, {}, kWhite, false, 0},
    };
    for (const Case& c : kCases) {
        ResultPainter painter(*c.pLayout);
        painter.Paint(c.texts, c.crInk);
        const POINT text = {c.pLayout->anchor.x + c.pLayout->ptText.x,
                            c.pLayout->anchor.y + c.pLayout->ptText.y};
        if (c.bBlob)
            PaintPatch(text.x + 24, text.y + 8, text.x + 27, text.y + 11, c.crInk);
        EXPECT_EQ(painter.Read(), c.nScore) << c.pszName;
    }
}

TEST(ScoreReading, AnAnchorAwayFromTheResultReadsNothing)
{
    ResultPainter painter(kParty);
    painter.Paint("187 tokens");
    EXPECT_EQ(painter.Read(), 187);
    PlacedScreen away(nullptr, kParty.anchor.x + 40, kParty.anchor.y + 60);
    EXPECT_EQ(away.ReadScore(), 0);
}

// The party result area ends at its last row: the text as low as it still reads whole, and one
// row lower, where its first digit is cut.
TEST(ScoreReading, PartyResultAreaEndsAtItsLastRow)
{
    ResultLayout low = kParty;
    low.rcPanel.bottom += 12; // the panel reaches below the area
    for (int nLower : {10, 11}) {
        low.ptText.y = kParty.ptText.y + nLower;
        ResultPainter painter(low);
        painter.Paint("187 tokens");
        EXPECT_EQ(painter.Read() == 187, nLower == 10) << nLower << " rows lower";
    }
}

TEST(ScoreReading, WithoutACaptureReadsZero)
{
    DeleteObject(TakeCapture());
    for (bool bSolo : {false, true}) {
        g_bSoloLayout = bSolo;
        PlacedScreen screen(nullptr, 404, 516);
        EXPECT_EQ(screen.ReadScore(), 0) << (bSolo ? "single player" : "party");
    }
    g_bSoloLayout = false;
}

TEST(ScoreReading, ParseIntJoinsTheDigits)
{
    const std::pair<const char*, int> kTexts[] = {
        {"234", 234},
        {"1.2", 12},
        {"m2.3x4m", 234},
        {"187 tokens", 187},
        {"", 0},
        {"tokens", 0},
        {"...", 0},
        {"-12", -12},
        {"1-2", 12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-99999999999", -INT_MAX},
    };
    for (const auto& text : kTexts)
        EXPECT_EQ(TextRecog::ParseInt(text.first), text.second) << text.first;
}

// Each room and single-player variant played to its result screen in this process: the
// score read is the one the table paid.
TEST(ScoreReading, EveryResultScreenOfTheTableReadsItsFinalScore)
{
    struct Run
    {
        bool bSolo;
        Room room;
        SoloVariant variant;
    };
    const Run kRuns[] = {
        {false, Room::Regular, SoloVariant::Classic},  {false, Room::Fast, SoloVariant::Classic},
        {false, Room::Wild, SoloVariant::Classic},     {false, Room::Classic, SoloVariant::Classic},
        {true, Room::Regular, SoloVariant::Classic},   {true, Room::Regular, SoloVariant::Tournament},
        {true, Room::Regular, SoloVariant::Challenge},
    };
    for (const Run& run : kRuns) {
        for (unsigned nSeed : {3u, 11u}) {
            TableOptions options;
            options.solo = run.bSolo;
            options.soloMenu = false;
            options.room = run.room;
            options.variant = run.variant;
            options.seed = nSeed;
            TableScenes scenes(options);
            TableGame& game = scenes.Game();
            SCOPED_TRACE(testing::Message()
                         << (run.bSolo ? VariantName(run.variant) : RoomName(run.room)) << " seed " << nSeed);
            // Through the dialogs, then one roll and the first open cell each turn.
            for (int nClick = 0; nClick < 200; ++nClick) {
                if (game.GetScreen() == Screen::TableOver || game.GetScreen() == Screen::SoloResult)
                    break;
                if (game.IsOpponentTurn())
                    game.EndOpponentTurn();
                scenes.Capture();
                for (Action action : {Action::Join, Action::NoticeOk, Action::StartGame, Action::Play}) {
                    if (scenes.Click(action))
                        break;
                }
                if (game.GetScreen() == Screen::Playing || game.GetScreen() == Screen::SoloDice) {
                    if (game.Rolls() == 0)
                        scenes.Click(Action::Roll);
                    else
                        scenes.Click(Action::Score);
                }
            }
            ASSERT_TRUE(game.GetScreen() == Screen::TableOver || game.GetScreen() == Screen::SoloResult);
            const Scene& scene = scenes.Capture();
            g_bSoloLayout = scene.solo;
            PlacedScreen screen(nullptr, scene.anchor.x, scene.anchor.y);
            EXPECT_EQ(screen.ReadScore(), game.FinalScore());
            g_bSoloLayout = false;
        }
    }
    DeleteObject(TakeCapture());
}
