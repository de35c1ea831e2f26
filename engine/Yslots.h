#pragma once
// The open cells of the score card: for each category the game-window point at which
// the player clicks to score in it, or (-1,-1) when the cell is filled or was not seen.

#include <windows.h>

class Yslots
{
public:
    // The order is the card read from the bottom up.
    enum Category
    {
        FiveOfAKind,
        Chance,
        LargeStraight,
        SmallStraight,
        FullHouse,
        FourOfAKind,
        ThreeOfAKind,
        Sixes,
        Fives,
        Fours,
        Threes,
        Twos,
        Ones,
        CategoryCount
    };

    // The upper-section cell of a face 1..6.
    static Category FaceCell(int face) { return static_cast<Category>(Ones - (face - 1)); }

    Yslots() { Reset(); }
    Yslots(const Yslots&) = default;
    Yslots& operator=(const Yslots&) = default;
    virtual ~Yslots() = default;

    void Reset();
    bool Differs(const Yslots& other) const;

    // Openness is decided by x alone.
    bool IsOpen(int cat) const { return m_pt[cat].x != -1; }
    POINT& operator[](int cat) { return m_pt[cat]; }
    const POINT& operator[](int cat) const { return m_pt[cat]; }

private:
    POINT m_pt[CategoryCount];
};
