#include "testbed/PartyLayout.h"

#include "testbed/Artwork.h"
#include "testbed/PageLayout.h"

#include <algorithm>
#include <string>

namespace {

// Where the table's anchor lies in the game's box: far enough right that it never falls
// in the left third of a window that shows the whole box.
const POINT kTableAnchor = {280, 420};
const POINT kLobbyAnchor = {150, 200};
const POINT kDialogAnchor = {200, 150};

const COLORREF kFelt = RGB(22, 96, 54);
const COLORREF kHeldStrip = RGB(16, 70, 44);
const COLORREF kBlackInk = RGB(0, 0, 0);
const COLORREF kDarkBand = RGB(33, 33, 33);
const COLORREF kOrangeMark = RGB(255, 150, 0);

// Score-card rows, as offsets from the anchor.
const CardRow kNormalRows[] = {
    {Ones, -305, "ONES"},
    {Twos, -287, "TWOS"},
    {Threes, -269, "THREES"},
    {Fours, -251, "FOURS"},
    {Fives, -233, "FIVES"},
    {Sixes, -215, "SIXES"},
    {ThreeOfAKind, -174, "3 KIND"},
    {FourOfAKind, -156, "4 KIND"},
    {FullHouse, -138, "HOUSE"},
    {SmallStraight, -120, "SM STR"},
    {LargeStraight, -102, "LG STR"},
    {Chance, -84, "CHANCE"},
    {FiveOfAKind, -66, "YAHTZEE"},
};
const CardRow kVariantRows[] = {
    {ThreeOfAKind, -160, "3 KIND"},  {FourOfAKind, -142, "4 KIND"},  {FullHouse, -124, "HOUSE"},
    {SmallStraight, -106, "SM STR"}, {LargeStraight, -88, "LG STR"}, {FiveOfAKind, -70, "YAHTZEE"},
};
// The card's column: cells 15 x 11 from ax+33, black and red figures in 3 x 5 digits.
CardStyle CardStyleOf(bool variant)
{
    CardStyle style = {};
    style.paper = {-14, variant ? -175 : -307, 52, -36};
    style.cellLeft = 33;
    style.cellRight = 47;
    style.cellHeight = 10;
    style.labelLeft = -12;
    style.figureScale = 1;
    style.black = kBlackInk;
    style.red = RGB(255, 0, 0);
    style.rows = variant ? kVariantRows : kNormalRows;
    style.rowCount = variant ? 6 : 13;
    style.bonusTop = variant ? 0 : -197;
    style.totalTop = -48;
    return style;
}

// Die faces in the order 1..6, then the wild die: rolling and held templates of each set.
const int kPartyRolling[] = {173, 176, 175, 172, 174, 171, 183};
const int kPartyHeld[] = {177, 181, 179, 178, 180, 182, 184};
const int kVariantRolling[] = {193, 190, 195, 192, 191, 194};
const int kVariantHeld[] = {197, 200, 199, 202, 201, 198};

int DieTemplate(const TableGame& game, const TableDie& die)
{
    int face = die.value == kWildDie ? 6 : die.value - 1;
    if (game.IsVariantCard())
        return die.held ? kVariantHeld[face] : kVariantRolling[face];
    return die.held ? kPartyHeld[face] : kPartyRolling[face];
}

// A die is a box with a one-pixel outline; its template is the centred crop of the box.
struct DieStyle
{
    SIZE box;
    COLORREF outline, face;
};

DieStyle StyleOf(const TableGame& game, const TableDie& die)
{
    if (game.IsVariantCard())
        return die.held ? DieStyle{{26, 27}, RGB(120, 84, 44), RGB(222, 186, 124)}
                        : DieStyle{{27, 25}, RGB(120, 84, 44), RGB(238, 208, 152)};
    DieStyle style = die.held ? DieStyle{{30, 29}, RGB(150, 110, 20), RGB(255, 236, 156)}
                              : DieStyle{{31, 23}, RGB(70, 70, 70), RGB(250, 250, 246)};
    if (die.value == kWildDie)
        style.face = RGB(30, 70, 200);
    return style;
}

// The places of the rolling area, 60 x 56 cells of ax+136..ax+495, ay-304..ay-81, less the
// cell under the roll button and the one whose dice would lie in the band where the reader
// clicks lower than the face.
std::vector<POINT> RollingCentres(POINT anchor)
{
    std::vector<POINT> centres;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            if ((row == 0 && col == 1) || (row == 3 && col == 5))
                continue;
            // A small fixed jitter so that the dice do not stand in a perfect grid.
            int jx = ((row * 7 + col * 3) % 9) - 4, jy = ((row * 5 + col * 11) % 9) - 4;
            centres.push_back(AnchorPoint(anchor, 166 + col * 60 + jx, -276 + row * 56 + jy));
        }
    }
    return centres;
}

void AddDie(Scene& scene, const TableGame& game, int index, POINT place)
{
    const TableDie& die = game.Dice()[index];
    int id = DieTemplate(game, die);
    SIZE size = TemplateSize(id);
    DieStyle style = StyleOf(game, die);
    RECT box = {place.x - style.box.cx / 2, place.y - style.box.cy / 2, 0, 0};
    box.right = box.left + style.box.cx - 1;
    box.bottom = box.top + style.box.cy - 1;
    scene.AddPatch(box.left, box.top, box.right, box.bottom, style.outline);
    scene.AddPatch(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, style.face);
    POINT crop = {box.left + (style.box.cx - size.cx) / 2, box.top + (style.box.cy - size.cy) / 2};
    scene.AddSprite(id, crop.x, crop.y);
    scene.AddTarget(box, Action::ToggleDie, index);
    scene.dice.push_back({die.value, die.held, {crop.x + size.cx / 2, crop.y + size.cy / 2}});
}

void AddDice(Scene& scene, const TableGame& game, POINT anchor)
{
    std::vector<POINT> centres = RollingCentres(anchor);
    for (int i = 0; i < static_cast<int>(game.Dice().size()); ++i) {
        const TableDie& die = game.Dice()[i];
        POINT centre = die.held ? AnchorPoint(anchor, 188 + i * 49, -47)
                                : centres[die.spot * centres.size() / kRollSpots];
        AddDie(scene, game, i, centre);
    }
}

void AddPartyCard(Scene& scene, const TableGame& game, POINT anchor)
{
    bool variant = game.IsVariantCard();
    // The usual card shows the cell scored last in red until the next roll; the six-row
    // card every scored cell.
    CardInk ink = AddCard(scene, game.Card(), anchor, CardStyleOf(variant),
                          [&](Category cat) { return variant || game.LastScored() == cat; });
    // Figures fill rows top+3 to top+7; the reader counts black ink from ay-162 to ay-62.
    bool blackInk37 = std::any_of(ink.blackTops.begin(), ink.blackTops.end(),
                                  [](int top) { return top + 7 >= -162 && top + 3 <= -62; });
    if (game.IsOpponentTurn()) {
        // The opponent's bar stands beside the cells, inside the area the reader watches.
        scene.AddPatch(anchor.x + 28, anchor.y - 161, anchor.x + 31, anchor.y - 63, kBlackInk);
        blackInk37 = true;
    }
    if (ink.red)
        scene.AddFire(34);
    if (variant)
        scene.AddFire(36);
    if (blackInk37)
        scene.AddFire(37);
}

void AddRollPanel(Scene& scene, const TableGame& game, POINT anchor)
{
    bool canRoll = game.GetScreen() == Screen::Playing && !game.IsOpponentTurn() && game.Rolls() < 3;
    if (canRoll) {
        RECT button = AnchorRect(anchor, 436, -100, 496, -72);
        AddButton(scene, button, RGB(60, 90, 170), "ROLL");
        scene.AddTarget(button, Action::Roll);
        scene.AddSprite(game.GamesPlayed() % 2 ? 186 : 185, anchor.x + 430, anchor.y - 50);
    }
    // The marks light one at a time: the count of rolls made this turn.
    static const struct
    {
        int id, left, top, position;
    } kMarks[] = {{189, 454, -32, 35}, {207, 489, -34, 31}, {187, 511, -54, 30}};
    if (game.GetScreen() == Screen::Playing && game.Rolls() > 0) {
        const auto& mark = kMarks[game.Rolls() - 1];
        scene.AddSprite(mark.id, anchor.x + mark.left, anchor.y + mark.top);
        scene.AddFire(mark.position);
    }
    if (canRoll)
        scene.AddFire(32);
}

// The room's art that gives the anchor during play: at the anchor itself or at a fixed
// offset from it, alternating between the room's two pictures from game to game.
void AddAnchorArt(Scene& scene, const TableGame& game, POINT anchor)
{
    bool odd = game.GamesPlayed() % 2 != 0;
    switch (game.GetRoom()) {
    case Room::Regular:
        scene.AddSpriteCentred(157, anchor);
        break;
    case Room::Fast:
        scene.AddSpriteCentred(odd ? 169 : 167, AnchorPoint(anchor, 50, -350));
        break;
    case Room::Wild:
        scene.AddSpriteCentred(odd ? 206 : 205, AnchorPoint(anchor, 50, -350));
        break;
    case Room::Classic:
        scene.AddSpriteCentred(204, AnchorPoint(anchor, 14, -315));
        break;
    }
}

// End of a game: the result marker on the anchor with its dark band and orange mark (the
// Classic room shows its end strip instead), the tokens on the black banner, and OK.
void AddResult(Scene& scene, const TableGame& game, POINT anchor)
{
    Room room = game.GetRoom();
    if (room == Room::Classic) {
        scene.AddSpriteCentred(203, AnchorPoint(anchor, 263, 0));
    } else {
        COLORREF band = room == Room::Wild ? RGB(0, 0, 0) : kDarkBand;
        scene.AddPatch(anchor.x + 34, anchor.y - 9, anchor.x + 145, anchor.y + 11, band);
        scene.labels.push_back({AnchorPoint(anchor, 60, -2), "GAME OVER", RGB(255, 255, 255), 1});
        int markTop = room == Room::Fast ? -22 : 13;
        scene.AddPatch(anchor.x + 21, anchor.y + markTop, anchor.x + 29, anchor.y + markTop + 14,
                       kOrangeMark);
        int marker = room == Room::Regular ? 998 : room == Room::Fast ? 997 : 996;
        scene.AddSpriteCentred(marker, anchor);
    }
    scene.AddFire(27);

    RECT banner = AnchorRect(anchor, 68, -315, 262, -286);
    scene.AddPatch(banner.left, banner.top, banner.right, banner.bottom, RGB(0, 0, 0));
    scene.texts.push_back({{banner.left + 6, banner.top + 7},
                           std::to_string(game.FinalScore()) + " tokens",
                           2006,
                           RGB(255, 255, 255)});

    RECT ok = AnchorRect(anchor, 253, -117, 278, -103);
    scene.AddSprite(188, ok.left, ok.top);
    scene.AddTarget(ok, Action::TableOk);
    scene.AddFire(25);
}

void AddNotice(Scene& scene, const TableGame& game, POINT anchor)
{
    RECT box = AnchorRect(anchor, 150, -230, 340, -100);
    scene.AddPatch(box.left - 1, box.top - 1, box.right + 1, box.bottom + 1, RGB(40, 40, 40));
    scene.AddPatch(box.left, box.top, box.right, box.bottom, RGB(212, 208, 200));
    scene.AddPatch(box.left, box.top, box.right, box.top + 14, RGB(10, 36, 106));
    scene.labels.push_back({{box.left + 4, box.top + 5}, "ROOM RULES", RGB(255, 255, 255), 1});
    const char* rule = game.GetRoom() == Room::Wild      ? "THE STAR DIE IS WILD"
                       : game.GetRoom() == Room::Classic ? "CLASSIC RULES - SIX ROWS"
                       : game.GetRoom() == Room::Fast    ? "FAST TABLE - QUICK TURNS"
                                                         : "REGULAR TABLE";
    scene.labels.push_back({{box.left + 10, box.top + 40}, rule, RGB(0, 0, 0), 1});
    RECT button = AnchorRect(anchor, 226, -134, 266, -114);
    scene.AddPatch(button.left, button.top, button.right, button.bottom, RGB(90, 90, 90));
    scene.AddPatch(button.left + 1, button.top + 1, button.right - 1, button.bottom - 1, RGB(212, 208, 200));
    scene.AddSpriteCentred(170, AnchorPoint(anchor, 246, -124));
    scene.AddTarget(button, Action::NoticeOk);
    scene.AddFire(26);
}

void AddTable(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = {box.x + kTableAnchor.x, box.y + kTableAnchor.y};
    Screen screen = game.GetScreen();
    scene.name = ScreenName(screen);
    scene.anchor = anchor;
    RECT felt = AnchorRect(anchor, -90, -362, 530, 100);
    scene.AddPatch(felt.left, felt.top, felt.right, felt.bottom, kFelt);
    RECT held = AnchorRect(anchor, 163, -73, 408, -22);
    scene.AddPatch(held.left, held.top, held.right, held.bottom, kHeldStrip);
    AddPartyCard(scene, game, anchor);
    if (game.IsVariantCard())
        scene.AddSprite(196, anchor.x - 28, anchor.y - 291);
    if (screen == Screen::TableOver)
        AddResult(scene, game, anchor);
    if (screen != Screen::TableOver || game.GetRoom() == Room::Classic)
        AddAnchorArt(scene, game, anchor);
    if (screen == Screen::TableIdle) {
        RECT start = AnchorRect(anchor, 195, -48, 294, -27);
        scene.AddSprite(166, start.left, start.top);
        scene.AddTarget(start, Action::StartGame);
        scene.AddFire(12);
    }
    if (screen == Screen::RoomNotice)
        AddNotice(scene, game, anchor);
    if (game.DiceOnTable())
        AddDice(scene, game, anchor);
    AddRollPanel(scene, game, anchor);
}

void AddLobby(Scene& scene, POINT box)
{
    POINT anchor = {box.x + kLobbyAnchor.x, box.y + kLobbyAnchor.y};
    scene.name = "lobby";
    scene.kind = 11;
    scene.anchor = anchor;
    scene.labels.push_back({AnchorPoint(anchor, -10, -60), "PARTY ROOM - CHOOSE A TABLE", RGB(0, 0, 0), 2});
    RECT button = AnchorRect(anchor, -5, -9, 78, 11);
    scene.AddPatch(button.left, button.top, button.right, button.bottom, RGB(8, 60, 64));
    scene.AddPatch(button.left + 1, button.top + 1, button.right - 1, button.bottom - 1, RGB(20, 120, 124));
    scene.labels.push_back({AnchorPoint(anchor, 30, -2), "JOIN", RGB(255, 255, 255), 1});
    scene.AddSpriteCentred(230, anchor);
    scene.labels.push_back({AnchorPoint(anchor, 100, -2), "TABLE 1 - 1 SEAT FREE", RGB(0, 0, 0), 1});
    scene.AddTarget(button, Action::Join);
    scene.AddFire(18);
}

void AddNewGameDialog(Scene& scene, const TableGame& game, POINT box)
{
    POINT anchor = {box.x + kDialogAnchor.x, box.y + kDialogAnchor.y};
    scene.name = "new-game";
    scene.kind = 1;
    scene.anchor = anchor;
    RECT panel = AnchorRect(anchor, -30, -30, 340, 200);
    scene.AddPatch(panel.left, panel.top, panel.right, panel.bottom, RGB(60, 20, 90));
    scene.AddSpriteCentred(994, anchor);
    scene.labels.push_back({AnchorPoint(anchor, 30, -3),
                            "GAME OVER - " + std::to_string(game.FinalScore()) + " TOKENS WON",
                            RGB(255, 255, 255), 1});
    POINT icon = AnchorPoint(anchor, 200, 160);
    RECT button = {icon.x - 20, icon.y - 13, icon.x + 101, icon.y + 12};
    AddButton(scene, button, RGB(236, 236, 236), "NEW GAME", 38);
    scene.AddSpriteCentred(995, icon);
    scene.AddTarget(button, Action::NewGame);
    scene.AddFire(13);
}

} // namespace

void AddPartyScreen(Scene& scene, const TableGame& game, POINT box)
{
    switch (game.GetScreen()) {
    case Screen::Lobby:
        AddLobby(scene, box);
        break;
    case Screen::NewGame:
        AddNewGameDialog(scene, game, box);
        break;
    default:
        AddTable(scene, game, box);
        break;
    }
}
