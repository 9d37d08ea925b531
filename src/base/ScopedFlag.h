#pragma once

namespace Com::Brenmoor {

/// Raises a flag for as long as it lives, and lowers it however the scope is left: the guard of code that must not
/// run again from within itself.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
    ~ScopedFlag() { flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag;
};

} // namespace Com::Brenmoor
