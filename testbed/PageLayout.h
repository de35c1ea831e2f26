#pragma once
// Lays out the current screen of the game on a page of the given size: the site header
// with its home icon, then the party or single-player screen centred in the page, or at
// its left edge.

#include "testbed/Scene.h"
#include "testbed/TableGame.h"

#include <functional>
#include <vector>

Scene BuildScene(const TableGame& game, SIZE page, bool leftAligned = false);

// Shared by the two layouts: rectangles and points given as offsets from an anchor.
RECT AnchorRect(POINT anchor, int left, int top, int right, int bottom);
POINT AnchorPoint(POINT anchor, int dx, int dy);
// A flat button with a caption in the pixel font, centred in the part of the rectangle
// right of an icon of the given width.
void AddButton(Scene& scene, const RECT& rc, COLORREF face, const char* caption, int iconWidth = 0);
// The number in the pixel font, centred in the rectangle.
void AddNumber(Scene& scene, const RECT& rc, int number, COLORREF ink, int scale);

// A score card: its rows and where they lie, as offsets from the anchor.
struct CardRow
{
    Category cat;
    int top;
    const char* label;
};

struct CardStyle
{
    RECT paper;
    int cellLeft, cellRight, cellHeight;
    int labelLeft;
    int figureScale;
    COLORREF black, red; // the two inks of the figures
    const CardRow* rows;
    size_t rowCount;
    int bonusTop; // 0: the card has no upper bonus
    int totalTop;
};

// What the card shows in its inks: whether any figure is red, and the tops of the cells
// whose figures are black.
struct CardInk
{
    bool red = false;
    std::vector<int> blackTops;
};

// Paints the card with its open cells as targets; a filled cell's figure is red when
// isRed says so.
CardInk AddCard(Scene& scene, const ScoreCard& card, POINT anchor, const CardStyle& style,
                const std::function<bool(Category)>& isRed);
