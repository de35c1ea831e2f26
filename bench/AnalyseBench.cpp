// GameScreen::Analyse against the testbed table.
//
// Accuracy: games of every room and single-player variant, with colour noise on the
// templates and the window at odd places, compared at every settled screen with what the
// table reports (state positions, dice with their click points, open cells); prints the
// share of screens read exactly and every miss.
//
// Speed: the party table with five dice and the single-player dice screen, each captured
// from a 1279 x 1023 table and shown 1:1 by a plain window of our own (no browser
// adjustment takes part); median times of the capture alone, of Analyse (capture included)
// and of the dice readers alone, and the template search's time per candidate position.
//
// Usage: AnalyseBench [screens]   (default 1000; 0 measures speed only)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/TableCapture.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"
#include "toolkit/Capture.h"
#include "toolkit/DibImage.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelSearch.h"
#include "toolkit/PixelView.h"
#include "toolkit/Wait.h"
#include "toolkit/WindowSearch.h"

namespace {

// A window that spans the whole 1280 x 1024 desktop is not captured under Wine's virtual
// desktop, so the table is one pixel smaller each way.
const int kWidth = 1279, kHeight = 1023;
const int kTimedCalls = 200;

struct Run
{
    const char* pszArguments;
    int nVariant;
};
const Run kRuns[] = {
    {"--room regular", 0}, {"--room fast", 0}, {"--room wild", 0}, {"--room classic --opponent-ms 50", 0},
    {"--solo", 0},         {"--solo", 1},      {"--solo", 2},
};

// Plays until nScreens settled screens are compared; returns the number read exactly.
int MeasureAccuracy(int nScreens, int& nCompared)
{
    std::mt19937 random(2026);
    int nExact = 0;
    nCompared = 0;
    for (unsigned nSeed = 1; nCompared < nScreens; nSeed++) {
        const Run& run = kRuns[nSeed % (sizeof(kRuns) / sizeof(kRuns[0]))];
        const std::string arguments = std::string(run.pszArguments) + " --seed " + std::to_string(nSeed) +
                                      " --noise " + std::to_string(20 + nSeed % 3 * 20) + " --pos " +
                                      std::to_string(random() % 300) + "," + std::to_string(random() % 200);
        g_nGameMode = run.nVariant;
        g_hConfirmedGameWnd = nullptr;
        TableProcess table;
        GameScreen screen;
        if (!table.Start(arguments) || !FitTablePage(screen, table)) {
            std::printf("  %s: the table did not come up\n", arguments.c_str());
            continue;
        }
        TablePlayer player(run.nVariant);
        std::string action;
        for (int nClick = 0;
             nClick < 300 && action != "new-game" && action != "continue" && nCompared < nScreens; ++nClick) {
            StateString state;
            const bool bFound = AnalyseSettled(screen, state);
            const TableTruth truth = LastTruth(table);
            std::vector<std::string> differences = Differences(truth, state);
            if (!bFound)
                differences.insert(differences.begin(), "game not found");
            nCompared++;
            nExact += differences.empty();
            for (const std::string& difference : differences)
                std::printf("  miss: %s, %s after %s: %s\n", arguments.c_str(), truth.name.c_str(),
                            action.c_str(), difference.c_str());
            const size_t nLines = table.Lines().size();
            action = player.ClickNext(table);
            SettleTable(table, nLines);
        }
    }
    return nExact;
}

void MeasureSpeed(const char* pszWhat, HBITMAP hPicture, int nGameMode, bool bSolo)
{
    if (!hPicture) {
        std::printf("%s: the table did not come up\n", pszWhat);
        return;
    }
    g_nGameMode = nGameMode;
    g_hConfirmedGameWnd = nullptr;
    PictureWindow window("QvAnalyseBench", "Analyse bench", RECT{0, 0, kWidth, kHeight});
    window.Show(hPicture);
    window.Raise();
    GameScreen screen;
    StateString state;
    if (!AnalyseSettled(screen, state)) {
        std::printf("%s: the game was not found\n", pszWhat);
        return;
    }
    const size_t nDice = g_vecScreenDice.size();
    HBITMAP hCapture = nullptr;
    const double dCapture = MedianMs(kTimedCalls, [&] { RecaptureWindowRect(window.Handle(), hCapture); });
    DeleteObject(hCapture);
    // The lobby's template over the whole capture, where it does not show: every candidate
    // position is tested.
    const WORD kAbsentTemplate = 994;
    const DibImage& needle = TemplateImage(kAbsentTemplate);
    PixelView capture;
    ViewDibSection(g_hGameCapture, &capture);
    POINT ptFound;
    g_nMatchTolerance = 35;
    const bool bAbsent = !FindImageInView(capture, needle, &ptFound, 0);
    const double dSearch = MedianMs(kTimedCalls / 4, [&] { FindImageInView(capture, needle, &ptFound, 0); });
    g_nMatchTolerance = 0;
    const double dCandidates =
        double(capture.nWidth - int(needle.GetWidth()) + 1) * (capture.nHeight - int(needle.GetHeight()) + 1);
    const double dAnalyse = MedianMs(kTimedCalls, [&] { state = screen.Analyse(); });
    const double dDice = MedianMs(kTimedCalls, [&] {
        if (bSolo)
            screen.ReadDiceSolo();
        else
            screen.ReadDiceTable(state);
    });
    const double dCard = MedianMs(kTimedCalls, [&] { screen.ReadScoreCard(state); });
    const double dLocate = MedianMs(kTimedCalls, [&] { screen.LocateGame(); });
    const POINT a = screen.GetAnchor();
    const RECT rcSnapshot = bSolo ? RECT{a.x - 114, a.y + 1, a.x + 415, a.y + 372}
                                  : RECT{a.x + 24, a.y - 307, a.x + 506, a.y - 54};
    const double dSnapshot = MedianMs(kTimedCalls, [&] {
        screen.SnapshotRegion(rcSnapshot.left, rcSnapshot.top, rcSnapshot.right, rcSnapshot.bottom);
    });
    // The detectors that run on every screen.
    const double dDetectors = MedianMs(kTimedCalls, [&] {
        for (char (GameScreen::*detect)() :
             {&GameScreen::DetectRollMark2, &GameScreen::DetectInk37, &GameScreen::DetectVariant,
              &GameScreen::DetectRollMark1, &GameScreen::DetectOkButton, &GameScreen::DetectTurnStart,
              &GameScreen::DetectRollMark3, &GameScreen::DetectRollButton, &GameScreen::DetectOkDialog,
              &GameScreen::DetectStartButton})
            (screen.*detect)();
    });
    std::printf("%s (%zu dice, state %s):\n", pszWhat, nDice, state.c_str());
    std::printf("  capture alone:             median %.2f ms\n", dCapture);
    std::printf("  Analyse, capture included: median %.2f ms\n", dAnalyse);
    std::printf("  dice reading alone:        median %.2f ms\n", dDice);
    std::printf("  score card alone:          median %.2f ms\n", dCard);
    std::printf("  LocateGame alone:          median %.2f ms\n", dLocate);
    std::printf("  fixed detectors alone:     median %.2f ms\n", dDetectors);
    std::printf("  dice-area snapshot alone:  median %.2f ms\n", dSnapshot);
    std::printf("  template %d x %d %s over the capture, tolerance 35: %.3f ns per candidate position\n",
                int(needle.GetWidth()), int(needle.GetHeight()), bAbsent ? "absent" : "FOUND",
                dSearch * 1e6 / dCandidates);
}

} // namespace

int main(int argc, char** argv)
{
    const int nScreens = argc > 1 ? std::max(0, std::atoi(argv[1])) : 1000;
    g_hMainWnd = nullptr;

    MeasureSpeed(
        "Party table",
        CaptureTable("--room regular --seed 5", {"join", "notice-ok", "start-game"}, SIZE{kWidth, kHeight}),
        0, false);
    MeasureSpeed("Single-player dice screen",
                 CaptureTable("--solo classic --seed 5", {"play", "roll"}, SIZE{kWidth, kHeight}), 0, true);

    if (nScreens == 0)
        return 0;
    int nCompared = 0;
    const int nExact = MeasureAccuracy(nScreens, nCompared);
    std::printf("Accuracy: %d of %d settled screens read exactly (%.2f%%)\n", nExact, nCompared,
                nCompared ? 100.0 * nExact / nCompared : 0.0);
    return nExact == nCompared ? 0 : 1;
}
