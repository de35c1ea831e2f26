// Times FindBitmap of a 7 x 23 template that is absent, with tolerance 35, over a 640 x 512
// area cut from a 1280 x 1024 capture that looks like a browser page: gradients, flat panels,
// buttons, dice, text strokes and sensor noise. The area is cut once from a screen-compatible
// capture and once from a capture held as a 24-bit section, as the game capture is.

#include "toolkit/Capture.h"
#include "toolkit/DibImage.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelSearch.h"
#include "toolkit/PixelView.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const int kWidth = 1280, kHeight = 1024;
const RECT kArea = {320, 256, 959, 767}; // inclusive
const int kNeedleW = 7, kNeedleH = 23;
const int kRepetitions = 101;

struct Picture
{
    std::vector<uint8_t> bgr = std::vector<uint8_t>(kWidth * kHeight * 3);

    void Set(int x, int y, int r, int g, int b)
    {
        uint8_t* p = &bgr[(y * kWidth + x) * 3];
        p[0] = static_cast<uint8_t>(std::clamp(b, 0, 255));
        p[1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
        p[2] = static_cast<uint8_t>(std::clamp(r, 0, 255));
    }
    void Fill(int l, int t, int r, int b, int red, int green, int blue)
    {
        for (int y = t; y <= b; y++)
            for (int x = l; x <= r; x++)
                Set(x, y, red, green, blue);
    }
};

Picture MakePicture()
{
    Picture pic;
    std::mt19937 rng(12345);
    // Page background: a soft vertical gradient.
    for (int y = 0; y < kHeight; y++)
        for (int x = 0; x < kWidth; x++)
            pic.Set(x, y, 225 - y / 16, 230 - y / 20, 240 - x / 40);
    // Browser toolbar and the game's table.
    pic.Fill(0, 0, kWidth - 1, 70, 222, 225, 230);
    pic.Fill(200, 150, 1080, 900, 20, 110, 60);
    // Score card: white with grid lines and text strokes.
    pic.Fill(260, 200, 560, 860, 250, 250, 245);
    for (int y = 200; y <= 860; y += 30)
        pic.Fill(260, y, 560, y, 180, 180, 180);
    std::uniform_int_distribution<int> coin(0, 99);
    for (int y = 205; y < 860; y++)
        for (int x = 270; x < 550; x++)
            if ((y - 200) % 30 > 8 && (y - 200) % 30 < 22 && coin(rng) < 12)
                pic.Set(x, y, 40, 40, 50);
    // Buttons with a horizontal gradient.
    for (int i = 0; i < 4; i++)
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 150; x++)
                pic.Set(620 + x, 700 + i * 50 + y, 60 + y * 3, 90 + x / 2, 200 - y * 2);
    // Five dice: white faces with dark pips.
    for (int d = 0; d < 5; d++) {
        int l = 600 + d * 80, t = 300;
        pic.Fill(l, t, l + 59, t + 59, 245, 245, 240);
        for (int p = 0; p <= d; p++)
            pic.Fill(l + 8 + p * 9, t + 10 + (p % 2) * 30, l + 14 + p * 9, t + 16 + (p % 2) * 30, 30, 30, 30);
    }
    // Capture noise on every pixel.
    std::uniform_int_distribution<int> noise(-3, 3);
    for (uint8_t& v : pic.bgr)
        v = static_cast<uint8_t>(std::clamp(v + noise(rng), 0, 255));
    return pic;
}

// A bitmap holding the picture: screen-compatible, or a 24-bit section.
HBITMAP MakeCapture(const Picture& pic, bool bSection)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight; // rows top-down, as the picture holds them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    WindowDC screen(nullptr);
    void* pBits = nullptr;
    HBITMAP hCapture = bSection ? CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0)
                                : CreateCompatibleBitmap(screen, kWidth, kHeight);
    SetDIBits(screen, hCapture, 0, kHeight, pic.bgr.data(), &info, DIB_RGB_COLORS);
    return hCapture;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    Picture pic = MakePicture();
    ScopedBitmap capture(MakeCapture(pic, false)), section(MakeCapture(pic, true));
    ScopedBitmap area, sectionArea;
    CropBitmap(capture, kArea.left, kArea.top, kArea.right, kArea.bottom, area.Out());
    CropBitmap(section, kArea.left, kArea.top, kArea.right, kArea.bottom, sectionArea.Out());

    // The template: the left edge of a die (table, then face, then a pip), from a die outside the
    // area, one pixel changed so that it is found nowhere.
    ScopedBitmap needle;
    CropBitmap(capture, 917, 301, 917 + kNeedleW - 1, 301 + kNeedleH - 1, needle.Out());
    {
        MemoryDC memory;
        SelectedObject selected(memory, needle);
        SetPixel(memory, 3, 20, RGB(255, 0, 255));
    }

    g_nMatchTolerance = 35;
    POINT pt = {-1, -1};
    if (FindBitmap(area, needle, &pt) || FindBitmap(sectionArea, needle, &pt)) {
        std::printf("the template was found at (%ld, %ld); the benchmark needs it absent\n", pt.x, pt.y);
        return 1;
    }

    // The scan alone runs on both bitmaps turned into images beforehand. The three are timed
    // in turn in each repetition, so that they share the machine's load.
    DibImage hay, pattern;
    hay.CreateFromHBITMAP(area);
    pattern.CreateFromHBITMAP(needle);
    PixelView view;
    ViewImage(hay, &view);
    auto elapsed = [](auto call) {
        auto start = std::chrono::steady_clock::now();
        call();
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> calls, sectionCalls, scans;
    for (int i = 0; i < kRepetitions; i++) {
        calls.push_back(elapsed([&] { FindBitmap(area, needle, &pt); }));
        sectionCalls.push_back(elapsed([&] { FindBitmap(sectionArea, needle, &pt); }));
        scans.push_back(elapsed([&] { FindImageInView(view, pattern, &pt, 0); }));
    }
    g_nMatchTolerance = 0;

    const double candidates =
        double(kArea.right - kArea.left + 1 - kNeedleW + 1) * (kArea.bottom - kArea.top + 1 - kNeedleH + 1);
    std::printf(
        "FindBitmap %dx%d absent, tolerance 35, over %ldx%ld: %.0f candidate positions, median of %d\n",
        kNeedleW, kNeedleH, kArea.right - kArea.left + 1, kArea.bottom - kArea.top + 1, candidates,
        kRepetitions);
    auto report = [&](const char* pszWhat, const std::vector<double>& times) {
        double perCall = Median(times);
        std::printf("  %-38s %.3f ms, %.3f ns per candidate position\n", pszWhat, perCall / 1e6,
                    perCall / candidates);
    };
    report("whole call, screen-compatible area:", calls);
    report("whole call, area of a 24-bit section:", sectionCalls);
    report("the scan alone:", scans);
    return 0;
}
