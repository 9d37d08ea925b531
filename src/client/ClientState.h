#pragma once

namespace Com::Brenmoor::Talvane::ClientState {

/// Leaves what the client keeps for the whole program as a fresh start of it finds that: the action caches, the last
/// account's name, the league entry, the leaderboard pages, the news and roadmap, the badges and waiting popups, and
/// the mail view times and receipts, which are read from the device again when next needed.
void Forget();

} // namespace Com::Brenmoor::Talvane::ClientState
