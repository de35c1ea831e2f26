// Single-player dice as the table paints them, measured the way the reader reads a die:
// whole face-colour patches at the face's edges, the ink and grey counts of the centre
// square, and the number of pip clusters must give each face its value.

#include "testbed/GameRules.h"
#include "testbed/ScenePainter.h"
#include "testbed/SoloLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

bool Within(uint32_t pixel, COLORREF colour, int tolerance)
{
    return std::abs(static_cast<int>((pixel >> 16) & 0xff) - GetRValue(colour)) <= tolerance &&
           std::abs(static_cast<int>((pixel >> 8) & 0xff) - GetGValue(colour)) <= tolerance &&
           std::abs(static_cast<int>(pixel & 0xff) - GetBValue(colour)) <= tolerance;
}

int CountIn(const PageCanvas& canvas, RECT rc, COLORREF colour, int tolerance)
{
    int count = 0;
    for (int y = rc.top; y <= rc.bottom; ++y) {
        for (int x = rc.left; x <= rc.right; ++x)
            count += Within(canvas.Get(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

// Groups of pip pixels whose members lie within 7 pixels of one another, counted in one
// pass per group as the reader counts them.
int CountPipClusters(std::vector<POINT> points)
{
    int count = 0;
    for (size_t seed = 0; seed < points.size(); ++seed) {
        if (points[seed].x < 0)
            continue;
        std::vector<POINT> cluster = {points[seed]};
        points[seed] = {-1, -1};
        for (POINT& point : points) {
            if (point.x < 0)
                continue;
            for (const POINT& member : cluster) {
                if (std::hypot(static_cast<float>(point.x - member.x),
                               static_cast<float>(point.y - member.y)) <= 7.0f) {
                    cluster.push_back(point);
                    point = {-1, -1};
                    break;
                }
            }
        }
        ++count;
    }
    return count;
}

int ValueByRule(bool centrePip, int clusters)
{
    if (centrePip)
        return clusters == 1                    ? 1
               : clusters <= 3 && clusters >= 2 ? 3
               : clusters >= 4 && clusters <= 6 ? 5
                                                : 0;
    return clusters == 2 ? 2 : clusters == 3 || clusters == 4 ? 4 : clusters >= 5 && clusters <= 7 ? 6 : 0;
}

TEST(SoloDiceArtTest, EveryFaceReadsAsItsValue)
{
    const COLORREF kInk = RGB(15, 16, 5), kGrey = RGB(50, 48, 46);
    const COLORREF kPipColours[] = {RGB(27, 24, 12), RGB(41, 38, 25), RGB(45, 46, 32)};
    const int kPipTolerances[] = {3, 3, 4};
    for (int value : {1, 2, 3, 4, 5, 6, kWildDie}) {
        SCOPED_TRACE(value);
        PageCanvas canvas;
        ASSERT_TRUE(canvas.Resize(60, 60));
        Scene scene;
        scene.AddPatch(0, 0, 59, 59, RGB(18, 84, 52));
        const POINT face = {12, 12};
        scene.soloDice.push_back({face, value});
        Artwork artwork(0, 1);
        PaintScene(canvas, artwork, scene);

        // Each edge of the face holds a whole patch of face colour between the pips, so the
        // reader's face box is the face itself.
        const int inner = 8, outer = kSoloFace - 5;
        for (POINT at : {POINT{0, inner}, POINT{inner, 0}, POINT{outer, inner}, POINT{inner, outer}}) {
            RECT patch = {face.x + at.x, face.y + at.y, face.x + at.x + 4, face.y + at.y + 4};
            EXPECT_EQ(CountIn(canvas, patch, kSoloFaceColour, 50), 25);
        }
        POINT c = {face.x + kSoloFace / 2, face.y + kSoloFace / 2};
        RECT square = {c.x - 4, c.y - 4, c.x + 6, c.y + 6};
        int grey = CountIn(canvas, square, kGrey, 20);
        if (value == kWildDie) {
            EXPECT_GT(grey, 50);
            continue;
        }
        EXPECT_LE(grey, 50);
        int ink = CountIn(canvas, square, kInk, 70);
        bool centrePip = ink >= 16 && ink <= 44;
        EXPECT_EQ(centrePip, value % 2 == 1) << "ink " << ink;
        EXPECT_TRUE(ink == 0 || centrePip) << "another pip reaches the centre square";

        std::vector<POINT> pips;
        for (int i = 0; i < 3; ++i) {
            for (int y = face.y - 7; y <= face.y + kSoloFace + 6; ++y) {
                for (int x = face.x - 7; x <= face.x + kSoloFace + 6; ++x) {
                    if (Within(canvas.Get(x, y), kPipColours[i], kPipTolerances[i]))
                        pips.push_back({x, y});
                }
            }
        }
        EXPECT_EQ(ValueByRule(centrePip, CountPipClusters(pips)), value);
    }
}

} // namespace
