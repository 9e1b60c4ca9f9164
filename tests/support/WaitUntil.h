// Waiting in a test for what another thread does: the wait ends as soon as
// the condition holds, and at the bound when it never does, so a broken
// worker fails the test instead of hanging it or passing unseen. No Qt.
#pragma once

#include <chrono>
#include <thread>

// True once condition() holds; false when it still does not after bound.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}
