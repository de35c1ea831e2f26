/*
 * Builds the Scene for the current screen. It paints the page background and the header band with
 * its title and home icon, then passes the game box's origin to the party or single-player layout.
 * It also provides helpers shared by both layouts: anchor-relative rectangles and points,
 * pixel-font buttons, centred numbers, and a score-card painter. The painter turns open cells into
 * Score targets and reports which inks the filled figures used.
 */
#include "testbed/PageLayout.h"

#include "testbed/PartyLayout.h"
#include "testbed/SoloLayout.h"
#include "testbed/TextArt.h"

#include <algorithm>
#include <string>

namespace {

const COLORREF kPageColour = RGB(236, 236, 236);
const COLORREF kHeaderColour = RGB(30, 60, 110);
const int kHeaderHeight = 40;
// The game's box, centred across the page below the header.
const int kBoxWidth = 800;
const int kBoxTop = 48;
const int kHomeIcon = 988;

} // namespace

RECT AnchorRect(POINT anchor, int left, int top, int right, int bottom)
{
    return {anchor.x + left, anchor.y + top, anchor.x + right, anchor.y + bottom};
}

POINT AnchorPoint(POINT anchor, int dx, int dy)
{
    return {anchor.x + dx, anchor.y + dy};
}

void AddButton(Scene& scene, const RECT& rc, COLORREF face, const char* caption, int iconWidth)
{
    scene.AddPatch(rc.left, rc.top, rc.right, rc.bottom, RGB(20, 20, 60));
    scene.AddPatch(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1, face);
    int width = PixelTextWidth(caption, 1);
    // This is a weighted brightness test: RGB(236, 236, 236) gives 708 + 1416 + 236 = 2360, so the
    // caption is black; RGB(60, 90, 170) gives 890, so the caption is yellow.
    bool lightFace = GetRValue(face) * 3 + GetGValue(face) * 6 + GetBValue(face) > 1400;
    // The caption is centred in the inclusive span from left + iconWidth to right, and vertically
    // as a 5-pixel-high line of text.
    scene.labels.push_back(
        {{(rc.left + iconWidth + rc.right + 1 - width) / 2, (rc.top + rc.bottom + 1 - 5) / 2},
         caption,
         lightFace ? RGB(0, 0, 0) : RGB(255, 255, 0),
         1});
}

void AddNumber(Scene& scene, const RECT& rc, int number, COLORREF ink, int scale)
{
    std::string text = std::to_string(number);
    int width = PixelTextWidth(text, scale);
    // The text is centred in both directions within the inclusive rectangle, counting the text as
    // 5 * scale pixels high.
    scene.labels.push_back(
        {{(rc.left + rc.right + 1 - width) / 2, (rc.top + rc.bottom + 1 - 5 * scale) / 2}, text, ink, scale});
}

CardInk AddCard(Scene& scene, const ScoreCard& card, POINT anchor, const CardStyle& style,
                const std::function<bool(Category)>& isRed)
{
    const COLORREF label = RGB(80, 80, 80);
    const COLORREF rule = RGB(190, 190, 190);
    // This centres a 5-pixel line in the cell; a 10-high cell gives (10 + 1 - 5) / 2 = 3, so
    // figures fill rows top+3 to top+7.
    const int labelDown = (style.cellHeight + 1 - 5) / 2;
    RECT paper = AnchorRect(anchor, style.paper.left, style.paper.top, style.paper.right, style.paper.bottom);
    scene.AddPatch(paper.left, paper.top, paper.right, paper.bottom, RGB(255, 255, 255));
    CardInk ink;
    for (size_t i = 0; i < style.rowCount; ++i) {
        const CardRow& row = style.rows[i];
        RECT cell = AnchorRect(anchor, style.cellLeft, row.top, style.cellRight, row.top + style.cellHeight);
        // A one-pixel rule runs two rows below the cell and extends one pixel past each side of
        // it.
        scene.AddPatch(cell.left - 1, cell.bottom + 2, cell.right + 1, cell.bottom + 2, rule);
        scene.labels.push_back(
            {AnchorPoint(anchor, style.labelLeft, row.top + labelDown), row.label, label, 1});
        // An open cell shows no figure; it is recorded with its top-left corner as ground truth
        // and becomes a Score target carrying the category.
        if (card.IsOpen(row.cat)) {
            scene.openCells.push_back({row.cat, {cell.left, cell.top}});
            scene.AddTarget(cell, Action::Score, row.cat);
            continue;
        }
        // Only filled cells reach this point; red figures just set the flag, while black figures
        // give their row tops to the caller.
        bool red = isRed(row.cat);
        AddNumber(scene, cell, card.Points(row.cat), red ? style.red : style.black, style.figureScale);
        if (red)
            ink.red = true;
        else
            ink.blackTops.push_back(row.top);
    }
    // Bonus and total stand in the column too, but outside the rows the reader tests.
    auto addLine = [&](int top, const char* text, int value, int widen) {
        // widen grows the figure's rectangle on both sides; the total uses 4, giving 8 more pixels
        // to centre in.
        scene.labels.push_back({AnchorPoint(anchor, style.labelLeft, top + labelDown), text, label, 1});
        AddNumber(
            scene,
            AnchorRect(anchor, style.cellLeft - widen, top, style.cellRight + widen, top + style.cellHeight),
            value, style.black, style.figureScale);
    };
    // A bonusTop of 0 means the card has no bonus row.
    if (style.bonusTop)
        addLine(style.bonusTop, "BONUS", card.UpperBonus(), 0);
    addLine(style.totalTop, "TOTAL", card.Total(), 4);
    return ink;
}

Scene BuildScene(const TableGame& game, SIZE page, bool leftAligned)
{
    Scene scene;
    // Patches are painted in order, so the header band drawn next covers the top of this
    // background.
    scene.AddPatch(0, 0, page.cx - 1, page.cy - 1, kPageColour);
    scene.AddPatch(0, 0, page.cx - 1, kHeaderHeight - 1, kHeaderColour);
    scene.labels.push_back({{12, 14}, "ZERI GAMES - YAHTZEE", RGB(255, 255, 255), 2});
    // The home icon keeps to the right edge of the page, as the site's header does.
    scene.AddSprite(kHomeIcon, page.cx - 34, 9);

    // A 1000-wide page gives x = (1000 - 800) / 2 = 100; pages narrower than 800 clamp to 0, and
    // leftAligned forces 0.
    POINT box = {leftAligned ? 0 : std::max<LONG>(0, (page.cx - kBoxWidth) / 2), kBoxTop};
    if (game.IsSolo())
        AddSoloScreen(scene, game, box);
    else
        AddPartyScreen(scene, game, box);
    return scene;
}
