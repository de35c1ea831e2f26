#include "tests/screen/HeldButton.h"

#include <windows.h>

#include "toolkit/Wait.h"

namespace {

// Sends the button event and lets the system take it in before the test goes on.
void SendButton(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof(input));
    WaitPumping(50);
}

} // namespace

HeldButton::HeldButton()
{
    SendButton(MOUSEEVENTF_LEFTDOWN);
}

HeldButton::~HeldButton()
{
    SendButton(MOUSEEVENTF_LEFTUP);
}
