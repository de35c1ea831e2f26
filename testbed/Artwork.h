#pragma once
// The screen templates as the table paints them: loaded from the bitmap resources by id,
// with an optional per-channel noise that never exceeds the tolerance with which the
// reader searches that template.

#include "testbed/PageCanvas.h"

#include <windows.h>

#include <map>

// Width and height of a screen template; (0,0) for an id that is not a screen template.
SIZE TemplateSize(int id);

class Artwork
{
public:
    Artwork(int noise, unsigned seed) : m_noise(noise), m_seed(seed) {}

    // The picture of a template; one missing from the resources is a placeholder of its size.
    const Picture& Get(int id);

private:
    Picture Load(int id) const;

    int m_noise;
    unsigned m_seed;
    std::map<int, Picture> m_cache;
};
