#pragma once

class QWidget;

namespace kalendo::bench {

// The monotonic clock in nanoseconds, the same in every process of the machine.
long long MonotonicNanoseconds();

// Once the window has handled its first paint, writes the monotonic clock in nanoseconds on
// stdout and ends the event loop. The start-up benchmark starts a program using this and takes
// the time from just before the start to that moment.
void ExitAfterFirstPaint(QWidget& window);

}  // namespace kalendo::bench
