#pragma once
// The primary mouse button held down, by synthetic input, while the object lives.

class HeldButton
{
public:
    HeldButton();
    ~HeldButton();
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;
};
