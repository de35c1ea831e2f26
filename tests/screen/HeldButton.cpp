#include "tests/screen/HeldButton.h"

#include <windows.h>

#include "tests/toolkit/Deadline.h"
#include "toolkit/Input.h"

namespace {

// Sends the button event and waits until the program would see the button in its new state.
void SendButton(DWORD dwFlags, bool bDown)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof(input));
    WaitUntil([&] { return IsMouseButtonDown(false) == bDown; }, 1000);
}

} // namespace

HeldButton::HeldButton()
{
    SendButton(MOUSEEVENTF_LEFTDOWN, true);
}

HeldButton::~HeldButton()
{
    SendButton(MOUSEEVENTF_LEFTUP, false);
}
