// Times GameScreen::ReadScore on the result screens of both layouts: the party table's
// "N tokens" banner and the single-player score panel, drawn as the testbed table draws
// them into an 848 x 600 capture. Prints the median of many readings and the number read.

#include "bench/BenchTiming.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "testbed/PageCanvas.h"
#include "testbed/TextArt.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

#include <cstdio>
#include <string>

namespace {

const int kWidth = 848, kHeight = 600;
const int kRepetitions = 201;

// A GameScreen on the capture with its anchor set directly.
class ResultScreen : public GameScreen
{
public:
    explicit ResultScreen(POINT anchor)
    {
        m_hWnd = nullptr;
        m_nAnchorX = anchor.x;
        m_nAnchorY = anchor.y;
    }
};

struct Layout
{
    const char* pszName;
    bool bSolo;
    POINT anchor;
    RECT rcPanel; // from the anchor, inclusive
    COLORREF crPanel;
    POINT ptText; // from the anchor
    std::string text;
    int nGlyphSet;
    COLORREF crInk;
};

void PaintCapture(const Layout& layout)
{
    PageCanvas canvas;
    canvas.Resize(kWidth, kHeight);
    canvas.Fill(RECT{0, 0, kWidth - 1, kHeight - 1}, RGB(22, 96, 54));
    const POINT a = layout.anchor;
    canvas.Fill(RECT{a.x + layout.rcPanel.left, a.y + layout.rcPanel.top, a.x + layout.rcPanel.right,
                     a.y + layout.rcPanel.bottom},
                layout.crPanel);
    DrawGlyphText(canvas, GlyphText{{a.x + layout.ptText.x, a.y + layout.ptText.y},
                                    layout.text,
                                    layout.nGlyphSet,
                                    layout.crInk});
    DeleteObject(g_hGameCapture);
    WindowDC screen(nullptr);
    g_hGameCapture = CreateCompatibleBitmap(screen, kWidth, kHeight);
    MemoryDC target(screen);
    SelectedObject bitmap(target, g_hGameCapture);
    BitBlt(target, 0, 0, kWidth, kHeight, canvas.Dc(), 0, 0, SRCCOPY);
}

} // namespace

int main()
{
    const Layout kLayouts[] = {
        {"party",
         false,
         {404, 516},
         {68, -315, 262, -286},
         RGB(0, 0, 0),
         {74, -308},
         "187 tokens",
         2006,
         RGB(255, 255, 255)},
        {"single player",
         true,
         {450, 428},
         {-90, -170, 10, -127},
         RGB(255, 255, 255),
         {-78, -157},
         "187",
         2005,
         RGB(0, 0, 0)},
    };
    for (const Layout& layout : kLayouts) {
        PaintCapture(layout);
        g_bSoloLayout = layout.bSolo;
        ResultScreen screen(layout.anchor);
        int nScore = 0;
        const double dMedian = MedianMs(kRepetitions, [&] { nScore = screen.ReadScore(); });
        std::printf("ReadScore %s (\"%s\"): median %.3f ms over %d readings, read %d\n", layout.pszName,
                    layout.text.c_str(), dMedian, kRepetitions, nScore);
    }
    DeleteObject(g_hGameCapture);
    g_hGameCapture = nullptr;
    return 0;
}
