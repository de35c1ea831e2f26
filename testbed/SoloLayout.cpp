/*
 * Builds the scene for each single-player screen from the game's state, reading the game only
 * through its const getters. AddSoloScreen picks one builder by the current screen. Each builder
 * sets the scene's kind and its anchor, which is the box corner plus that screen's fixed offset.
 * It then places every patch, sprite, label and click target relative to that anchor. A target
 * pairs a rectangle with an action and an argument that TableGame::Apply later receives, so each
 * argument written here must be one Apply reads back the same way. AddFire appends numbers to the
 * scene's fires, which the window logs as what the screen shows.
 */
#include "testbed/SoloLayout.h"

#include "testbed/Artwork.h"
#include "testbed/PageLayout.h"

#include <string>

namespace {

// Offsets from the game's box to each screen's anchor, added by BoxPoint; a box at (0,0) puts the
// dice table's anchor at (200,80).
const POINT kDiceAnchor = {200, 80};
const POINT kWelcomeAnchor = {150, 420};
const POINT kMenuAnchor = {120, 200};
const POINT kPlayAnchor = {80, 150};
const POINT kResultAnchor = {250, 300};
const POINT kContinueAnchor = {200, 300};

// Fill colours of the dice table's patches. The two lamp colours show which roll of the turn has
// been taken, and kButtonFace is shared by every solo button.
const COLORREF kWood = RGB(140, 82, 36);
const COLORREF kBoardFelt = RGB(18, 84, 52);
const COLORREF kHeldFelt = RGB(12, 60, 36);
const COLORREF kLampUnlit = RGB(70, 40, 36);
const COLORREF kLampLit = RGB(120, 20, 16);
const COLORREF kButtonFace = RGB(250, 236, 180);

// Score-card rows, as offsets from the anchor.
const CardRow kRows[] = {
    {Ones, 22, "ONES"},
    {Twos, 40, "TWOS"},
    {Threes, 58, "THREES"},
    {Fours, 76, "FOURS"},
    {Fives, 94, "FIVES"},
    {Sixes, 112, "SIXES"},
    {ThreeOfAKind, 207, "3 KIND"},
    {FourOfAKind, 225, "4 KIND"},
    {FullHouse, 243, "HOUSE"},
    {SmallStraight, 261, "SM STR"},
    {LargeStraight, 279, "LG STR"},
    {FiveOfAKind, 297, "YAHTZEE"},
    {Chance, 315, "CHANCE"},
};
// The card's column: cells 29 x 15 from ax-106, figures in 6 x 10 digits.
CardStyle CardStyleOf()
{
    // Every position here is relative to the card's anchor, so the paper spans anchor.x - 172 to
    // anchor.x - 72. rowCount must stay equal to the number of entries in kRows, which is what it
    // counts.
    CardStyle style = {};
    style.paper = {-172, 14, -72, 364};
    style.cellLeft = -106;
    style.cellRight = -78;
    style.cellHeight = 14;
    style.labelLeft = -168;
    style.figureScale = 2;
    style.black = RGB(16, 16, 14);
    style.red = RGB(198, 38, 24);
    style.rows = kRows;
    style.rowCount = 13;
    style.bonusTop = 150;
    style.totalTop = 345;
    return style;
}

// The patch that asks for the first roll of a turn, in the variant's colour.
COLORREF TurnStartColour(SoloVariant variant)
{
    // The switch covers each declared variant; the black after it is reached only by a value
    // outside them.
    switch (variant) {
    case SoloVariant::Classic:
        return RGB(2, 112, 23);
    case SoloVariant::Tournament:
        return RGB(2, 37, 118);
    case SoloVariant::Challenge:
        return RGB(127, 2, 2);
    }
    return RGB(0, 0, 0);
}

// A button whose icon stands inset pixels in, centred vertically, with the caption right of it.
void AddIconButton(Scene& scene, const RECT& rc, int icon, int inset, const char* caption, Action action,
                   int arg, int position)
{
    // The icon's top is (top + bottom + 1 - height) / 2. For a button from top 200 to bottom 231
    // with an icon 20 high, that is (432 - 20) / 2 = 206, which centres the icon. AddButton is
    // given the inset plus the icon's width, so the caption's place follows the icon's size.
    SIZE size = TemplateSize(icon);
    AddButton(scene, rc, kButtonFace, caption, inset + size.cx);
    scene.AddSprite(icon, rc.left + inset, (rc.top + rc.bottom + 1 - size.cy) / 2);
    scene.AddTarget(rc, action, arg);
    scene.AddFire(position);
}

POINT BoxPoint(POINT box, POINT offset)
{
    return {box.x + offset.x, box.y + offset.y};
}

// AddCard's predicate marks only the category the game scored last. Fire 34 is added only when
// AddCard reports that some cell was inked red.
void AddSoloCard(Scene& scene, const TableGame& game, POINT anchor)
{
    // The cell scored last is red until the next roll.
    CardInk ink = AddCard(scene, game.Card(), anchor, CardStyleOf(),
                          [&](Category cat) { return game.LastScored() == cat; });
    if (ink.red)
        scene.AddFire(34);
}

// Places of the rolling area: 56 x 62 cells from ax+18, ay+16, with a small fixed jitter.
POINT RollingFace(POINT anchor, int spot)
{
    // Maps the kRollSpots places onto a grid six columns wide; spot * 30 / 16 skips some of the 30
    // cells. The jitter moves each place by -3 to +3 pixels on each axis. For example, spot 5
    // gives place 150 / 16 = 9, which is row 1, column 3. Then jx = 16 % 7 - 3 = -1 and jy = 38 %
    // 7 - 3 = 0, so the offset passed to AnchorPoint is (185, 78).
    int place = spot * 30 / kRollSpots;
    int row = place / 6, col = place % 6;
    int jx = ((row * 7 + col * 3) % 7) - 3, jy = ((row * 5 + col * 11) % 7) - 3;
    return AnchorPoint(anchor, 18 + col * 56 + jx, 16 + row * 62 + jy);
}

// Held dice stand in a row at y 341, 44 pixels apart from x 178, and free dice stand at their
// rolling place. The click rectangle reaches one pixel beyond the face on the top and left, the
// same bounds as the border the painter draws. Its argument is the die's index, which ToggleDie
// range-checks. The DieTruth keeps the face's centre, 17 pixels in for a 35-pixel face.
void AddDice(Scene& scene, const TableGame& game, POINT anchor)
{
    for (int i = 0; i < static_cast<int>(game.Dice().size()); ++i) {
        const TableDie& die = game.Dice()[i];
        POINT face = die.held ? AnchorPoint(anchor, 178 + i * 44, 341) : RollingFace(anchor, die.spot);
        scene.soloDice.push_back({face, die.value});
        RECT rc = {face.x - 1, face.y - 1, face.x + kSoloFace, face.y + kSoloFace};
        scene.AddTarget(rc, Action::ToggleDie, i);
        scene.dice.push_back({die.value, die.held, {face.x + kSoloFace / 2, face.y + kSoloFace / 2}});
    }
}

void AddRollPanel(Scene& scene, const TableGame& game, POINT anchor)
{
    // The mark lamps below the tray, lit one at a time by the count of rolls this turn.
    static const struct
    {
        int id;
        RECT lamp;
        int position;
    } kMarks[] = {
        {223, {73, 350, 104, 370}, 35}, {224, {108, 349, 138, 369}, 31}, {225, {142, 348, 174, 369}, 30}};
    // Lamp i is lit only when Rolls() equals i + 1, so at most one lamp is lit and none is lit
    // before the first roll.
    for (int i = 0; i < 3; ++i) {
        RECT lamp = AnchorRect(anchor, kMarks[i].lamp.left, kMarks[i].lamp.top, kMarks[i].lamp.right,
                               kMarks[i].lamp.bottom);
        bool lit = game.Rolls() == i + 1;
        scene.AddPatch(lamp.left, lamp.top, lamp.right, lamp.bottom, lit ? kLampLit : kLampUnlit);
        if (lit) {
            scene.AddSpriteCentred(kMarks[i].id,
                                   {(lamp.left + lamp.right + 1) / 2, (lamp.top + lamp.bottom + 1) / 2});
            scene.AddFire(kMarks[i].position);
        }
    }
    // The Roll target exists only while fewer than three rolls have been taken, the same limit
    // Roll enforces. The plate's sprite alternates with the parity of games played.
    if (game.Rolls() < 3) {
        RECT button = AnchorRect(anchor, 352, 186, 405, 226);
        AddButton(scene, button, RGB(200, 70, 40), "ROLL");
        scene.AddTarget(button, Action::Roll);
        RECT plate = AnchorRect(anchor, 1, 347, 69, 371);
        scene.AddPatch(plate.left, plate.top, plate.right, plate.bottom, RGB(30, 110, 40));
        scene.AddSpriteCentred(game.GamesPlayed() % 2 ? 218 : 217, AnchorPoint(anchor, 35, 359));
        scene.AddFire(32);
    }
    // Before the first roll of a turn, this patch takes the variant's colour from TurnStartColour.
    if (game.Rolls() == 0) {
        RECT patch = AnchorRect(anchor, 148, 90, 173, 112);
        scene.AddPatch(patch.left, patch.top, patch.right, patch.bottom, TurnStartColour(game.GetVariant()));
        scene.AddFire(34);
    }
}

// Patches paint in the order they are added. The wood goes first, the felt 7 pixels in covers all
// of it but a frame, and the held tray lies over the felt. The card and roll panel follow. The
// dice come last, and only while the game has them on the table, which in a solo game is not the
// case between scoring and the next roll.
void AddDiceTable(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = BoxPoint(box, kDiceAnchor);
    scene.kind = 5;
    scene.anchor = anchor;
    // The board: a wooden frame whose top-left corner is the anchor's picture, felt inside.
    RECT board = AnchorRect(anchor, -9, -9, 414, 394);
    scene.AddPatch(board.left, board.top, board.right, board.bottom, kWood);
    scene.AddPatch(board.left + 7, board.top + 7, board.right - 7, board.bottom - 7, kBoardFelt);
    RECT held = AnchorRect(anchor, 170, 335, 400, 383);
    scene.AddPatch(held.left, held.top, held.right, held.bottom, kHeldFelt);
    scene.AddSpriteCentred(216, anchor);
    AddSoloCard(scene, game, anchor);
    AddRollPanel(scene, game, anchor);
    if (game.DiceOnTable())
        AddDice(scene, game, anchor);
}

// The panel and title lie above the anchor. The START button is built around the icon point, 200
// right of and 150 above the anchor, and its sprite alternates with the parity of games played.
void AddWelcome(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = BoxPoint(box, kWelcomeAnchor);
    scene.kind = 4;
    scene.anchor = anchor;
    RECT panel = AnchorRect(anchor, -30, -330, 360, 30);
    scene.AddPatch(panel.left, panel.top, panel.right, panel.bottom, RGB(40, 40, 48));
    scene.AddSpriteCentred(226, anchor);
    scene.labels.push_back({AnchorPoint(anchor, 20, -300), "YAHTZEE FOR ONE", RGB(255, 255, 255), 3});
    POINT icon = AnchorPoint(anchor, 200, -150);
    RECT button = {icon.x - 27, icon.y - 18, icon.x + 115, icon.y + 13};
    AddButton(scene, button, kButtonFace, "START", 40);
    scene.AddSpriteCentred(game.GamesPlayed() % 2 ? 228 : 227, icon);
    scene.AddTarget(button, Action::SoloStart);
    scene.AddFire(19);
}

void AddMenu(Scene& scene, POINT box)
{
    POINT anchor = BoxPoint(box, kMenuAnchor);
    scene.kind = 7;
    scene.anchor = anchor;
    scene.AddSpriteCentred(210, anchor);
    scene.labels.push_back({AnchorPoint(anchor, 30, -4), "CHOOSE A GAME", RGB(0, 0, 0), 2});
    static const struct
    {
        SoloVariant variant;
        RECT rc;
        int icon;
        const char* caption;
        int position;
    } kButtons[] = {{SoloVariant::Classic, {413, 0, 555, 31}, 241, "CLASSIC", 15},
                    {SoloVariant::Tournament, {414, 39, 555, 70}, 243, "TOURNAMENT", 14},
                    {SoloVariant::Challenge, {413, 78, 555, 109}, 211, "CHALLENGE", 24}};
    // Each button's argument is the variant as an int, which Apply's ChooseVariant turns back into
    // the variant, so the two must agree on SoloVariant's order.
    for (const auto& entry : kButtons) {
        RECT rc = AnchorRect(anchor, entry.rc.left, entry.rc.top, entry.rc.right, entry.rc.bottom);
        AddIconButton(scene, rc, entry.icon, 8, entry.caption, Action::ChooseVariant,
                      static_cast<int>(entry.variant), entry.position);
    }
}

void AddPlay(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = BoxPoint(box, kPlayAnchor);
    scene.kind = 6;
    scene.anchor = anchor;
    // Indexed by the variant's value in the declaration order Classic, Tournament, Challenge, so
    // the table needs one entry per variant. Only the Challenge icon alternates, becoming 235 when
    // the count of games played is odd.
    static const int kIcons[] = {213, 229, 236};
    int icon = kIcons[static_cast<int>(game.GetVariant())];
    if (icon == 236 && game.GamesPlayed() % 2)
        icon = 235;
    scene.AddSpriteCentred(icon, anchor);
    std::string title = std::string(VariantName(game.GetVariant())) + " game";
    scene.labels.push_back({AnchorPoint(anchor, 60, -4), title, RGB(0, 0, 0), 2});
    scene.labels.push_back(
        {AnchorPoint(anchor, 60, 40), "THIRTEEN TURNS - THREE ROLLS EACH", RGB(0, 0, 0), 1});
    RECT button = AnchorRect(anchor, 524, 355, 662, 388);
    scene.AddSprite(game.GamesPlayed() % 2 ? 215 : 214, button.left, button.top);
    scene.AddTarget(button, Action::Play);
    scene.AddFire(23);
}

// The final score is written as glyph text on a white panel above and left of the anchor. PLAY
// AGAIN leads, through Apply, to the interstitial screen.
void AddResult(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = BoxPoint(box, kResultAnchor);
    scene.kind = 2;
    scene.anchor = anchor;
    scene.AddSpriteCentred(237, anchor);
    scene.labels.push_back({AnchorPoint(anchor, -82, -190), "YOUR SCORE", RGB(0, 0, 0), 2});
    RECT panel = AnchorRect(anchor, -90, -170, 10, -127);
    scene.AddPatch(panel.left, panel.top, panel.right, panel.bottom, RGB(255, 255, 255));
    scene.texts.push_back(
        {AnchorPoint(anchor, -78, -157), std::to_string(game.FinalScore()), 2005, RGB(0, 0, 0)});
    AddIconButton(scene, AnchorRect(anchor, 277, -61, 416, -28), game.GamesPlayed() % 2 ? 239 : 238, 6,
                  "PLAY AGAIN", Action::PlayAgain, 0, 16);
}

// The CONTINUE target leads back to the variant menu through Apply.
void AddContinue(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = BoxPoint(box, kContinueAnchor);
    scene.kind = 3;
    scene.anchor = anchor;
    scene.AddSpriteCentred(232, anchor);
    scene.labels.push_back({AnchorPoint(anchor, 20, -40), "THANKS FOR PLAYING", RGB(0, 0, 0), 2});
    AddIconButton(scene, AnchorRect(anchor, 213, -7, 352, 24), game.GamesPlayed() % 2 ? 234 : 233, 6,
                  "CONTINUE", Action::Continue, 0, 17);
}

} // namespace

// Marks the scene as single-player and names it after the current screen before the builder fills
// it.
void AddSoloScreen(Scene& scene, const TableGame& game, POINT box)
{
    scene.solo = true;
    scene.name = ScreenName(game.GetScreen());
    switch (game.GetScreen()) {
    case Screen::SoloWelcome:
        AddWelcome(scene, game, box);
        break;
    case Screen::SoloMenu:
        AddMenu(scene, box);
        break;
    case Screen::SoloPlay:
        AddPlay(scene, game, box);
        break;
    case Screen::SoloResult:
        AddResult(scene, game, box);
        break;
    case Screen::SoloContinue:
        AddContinue(scene, game, box);
        break;
    // Any screen without its own case, SoloDice and every party screen alike, gets the dice table.
    default:
        AddDiceTable(scene, game, box);
        break;
    }
}
