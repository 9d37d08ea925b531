#pragma once

namespace Com::Brenmoor::Talvane {

enum class FlagState { InactiveNewSession, InactiveSeen, ActiveUnseen };

/// The state behind one badge. Once seen, it stays dark until its count changes.
class FlagItem {
public:
    FlagState State() const { return state; }
    bool IsAlerting() const { return state == FlagState::ActiveUnseen; }
    /// 0 unless alerting.
    int Count() const { return IsAlerting() ? count : 0; }

    void SetCount(int newCount);
    void SetActive(bool isActive) { SetCount(isActive ? 1 : 0); }
    /// For a new occurrence: lights the badge even if the last one has been seen.
    void Alert() { Raise(1); }
    /// Adds to what has not been seen yet.
    void IncCount(int amount);
    void SetSeen() { state = FlagState::InactiveSeen; }

private:
    void Raise(int newCount);

    FlagState state = FlagState::InactiveNewSession;
    int count = 0;
};

} // namespace Com::Brenmoor::Talvane
