#pragma once
// Waits that keep the user interface alive. They re-enter the message loop: the
// caller's own window and timer messages are handled while it waits.

#include <cstdint>

// Dispatches every message waiting in the calling thread's queue.
void PumpMessages();
// Returns after nMs milliseconds, pumping messages meanwhile; safe across a wrap of the tick counter.
void WaitPumping(uint32_t nMs);
