#pragma once
// What one screen of the table shows, in page coordinates: the pictures to paint, the
// places that react to a click, and the ground truth that the log reports (anchor, the
// state positions whose art is on show, the dice and the open score cells).

#include <windows.h>

#include <string>
#include <vector>

enum class Action
{
    Join,          // lobby: sit down at a table
    NoticeOk,      // room notice: close the message box
    StartGame,     // party table: start a game
    Roll,          // roll the dice that are not held
    ToggleDie,     // hold a free die or give back a held one (arg: die index)
    Score,         // fill a score cell (arg: category)
    TableOk,       // end of a party game: close the result
    NewGame,       // party dialog: play again
    SoloStart,     // single-player welcome
    ChooseVariant, // single-player menu (arg: SoloVariant)
    Play,          // single-player Play button
    PlayAgain,     // single-player result: play again
    Continue,      // single-player interstitial
};

const char* ActionName(Action action);

struct Sprite
{
    int id;     // bitmap resource
    POINT left; // top-left corner
};

struct Patch
{
    RECT rc; // right and bottom inclusive
    COLORREF colour;
};

// Text in the table's own small pixel font; scale 1 draws 3 x 5 pixel digits.
struct Label
{
    POINT left;
    std::string text;
    COLORREF ink;
    int scale;
};

// Text in the glyphs of one set of the recogniser's table.
struct GlyphText
{
    POINT left; // top-left corner of the first glyph's box; glyphs stand on a common baseline
    std::string text;
    int glyphSet;
    COLORREF ink;
};

// A single-player die, painted from its face colour and pips rather than from a template.
struct SoloDie
{
    POINT left; // top-left pixel of the face
    int value;  // 1..6, or the wild die
};

struct Target
{
    RECT rc; // right and bottom inclusive
    Action action;
    int arg;
};

// Ground truth of one die, for the log.
struct DieTruth
{
    int value;
    bool held;
    POINT click; // where the reader should place the die
};

struct CellTruth
{
    int category;
    POINT cell; // top-left corner of the cell as the reader tests it
};

struct Scene
{
    const char* name = "";
    int kind = 0;      // screen kind the reader should recognise
    bool solo = false; // single-player layout
    POINT anchor{0, 0};
    std::string fires; // state positions whose art is on show, comma separated

    std::vector<Patch> patches; // painted first, in order
    std::vector<SoloDie> soloDice;
    std::vector<Sprite> sprites;
    std::vector<Label> labels;
    std::vector<GlyphText> texts;
    std::vector<Target> targets; // the first that holds the point takes a click

    std::vector<DieTruth> dice;
    std::vector<CellTruth> openCells;

    void AddFire(int position);
    void AddPatch(int l, int t, int r, int b, COLORREF colour) { patches.push_back({{l, t, r, b}, colour}); }
    void AddSprite(int id, int left, int top) { sprites.push_back({id, {left, top}}); }
    // The sprite centred on a point, as a template search reports its match.
    void AddSpriteCentred(int id, POINT centre);
    void AddTarget(const RECT& rc, Action action, int arg = 0) { targets.push_back({rc, action, arg}); }
    const Target* HitTest(POINT pt) const;
};
