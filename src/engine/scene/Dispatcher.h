#pragma once

#include <functional>

namespace Com::Brenmoor {

/// Hands work from any thread to the main one, which runs it at the start of the next frame.
class Dispatcher {
public:
    static void Post(std::function<void()> action);

    /// Runs what has been posted so far, in order. An exception ends only the action that threw it.
    static void Drain();
};

} // namespace Com::Brenmoor
