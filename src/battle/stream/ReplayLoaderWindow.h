#pragma once

#include "base/Shared.h"
#include "model/battles/BattleReplayInfo.h"
#include "net/messaging/ByteBuffer.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The player waits here for any battle but their own fleet's. One that is still running is joined live, and a finished
/// one is played from its file, which is downloaded once and then kept in the cache.
class ReplayLoaderWindow final : public Window {
public:
    static constexpr std::string_view FolderName = "replays";

    Ref<BaseTextDisplay> messageText;

    /// Finds out whether the battle is live, and opens it one way or the other.
    void LoadBattle(const std::string& battleId);
    void LoadReplay(const std::string& battleId);
    void LoadReplay(const BattleReplayInfo& replayInfo);

protected:
    void OnUpdate() override;

private:
    /// A download is cached under `saveAs` even if the player has closed the window meanwhile.
    static void TryOpenReplay(const Ref<ReplayLoaderWindow>& window, std::optional<Bytes> bytes,
                              const std::optional<std::string>& saveAs);
    static bool IsWaiting(const Ref<ReplayLoaderWindow>& window) { return window && window->IsActiveAndEnabled(); }

    void OnBattleStatus(const std::string& battleId, const std::optional<std::string>& hostname);
    void OnReplayInfo(const Shared<BattleReplayInfo>& replayInfo);
    void Download(const std::string& url, const std::string& saveAs);
    void OnFail(const std::string& reason);
};

void RegisterReplayLoader();

} // namespace Com::Brenmoor::Talvane::Battles
