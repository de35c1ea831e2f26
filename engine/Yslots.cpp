/*
 * Clears and compares the score cells' click points; Differs checks both coordinates, so a moved
 * open cell also counts as a change.
 */
#include "engine/Yslots.h"

void Yslots::Reset()
{
    for (POINT& pt : m_pt)
        pt = {-1, -1};
}

bool Yslots::Differs(const Yslots& other) const
{
    for (int cat = CategoryCount - 1; cat >= 0; --cat) {
        if (m_pt[cat].x != other.m_pt[cat].x || m_pt[cat].y != other.m_pt[cat].y)
            return true;
    }
    return false;
}
