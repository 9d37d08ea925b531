/*
 * Takes a battle from its id or its record to the screen. A status request picks the way: a host
 * leads to a live connection, no host to a lookup of the replay record and then to the cached file
 * or a download. Both sources of bytes meet in `TryOpenReplay`, which parses them, caches a new
 * file and hands the replay to the world view. The window closes when a replay is ready, when a
 * step fails, or when a live battle is being received.
 */
#include "battle/stream/ReplayLoaderWindow.h"

#include "base/Format.h"
#include "battle/stream/BattleClient.h"
#include "battle/stream/BattleStateManager.h"
#include "battle/stream/ReplayFile.h"
#include "client/ClientManager.h"
#include "net/web/WebRequestExtensions.h"
#include "runtime/FileCache.h"
#include "runtime/StrippingLogger.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

const StrippingLogger log = StrippingLogger::Create<ReplayLoaderWindow>();

constexpr int CachedDays = 5;
constexpr int CachedFiles = 30;
constexpr const char* NotFound = TranslationConsts::Replay_NotFound;
constexpr const char* Unreadable = TranslationConsts::Replay_OpenFailed;

/// Empty, after logging why, for a file that cannot be played.
Shared<BattleReplayData> TryRead(const Bytes& bytes) {
    try {
        // `Read` takes its bytes by value, so it works on a copy and the caller's bytes stay whole
        // for `TryOpenReplay` to save afterwards.
        return ReplayFile::Read(bytes);
    } catch (const std::exception& error) {
        log.Error(error);
        return {};
    }
}

} // namespace

void ReplayLoaderWindow::LoadBattle(const std::string& battleId) {
    messageText->SetText("{T:Replay_LoadingBattle}");
    ClientManager::GetBattleStatusRequest(battleId, IfEnabled(this, &ReplayLoaderWindow::OnBattleStatus));
}

void ReplayLoaderWindow::OnBattleStatus(const std::string& battleId, const std::optional<std::string>& hostname) {
    if (hostname) {
        BattleClient::Instance()->ConnectAndView(*hostname, battleId);
    } else {
        LoadReplay(battleId);
    }
}

void ReplayLoaderWindow::LoadReplay(const std::string& battleId) {
    messageText->SetText("{T:Replay_LoadingReplay}");
    ClientManager::GetSingleReplay(battleId, IfEnabled(this, &ReplayLoaderWindow::OnReplayInfo));
}

void ReplayLoaderWindow::OnReplayInfo(const Shared<BattleReplayInfo>& replayInfo) {
    if (replayInfo) {
        LoadReplay(*replayInfo);
    } else {
        OnFail(NotFound);
    }
}

void ReplayLoaderWindow::LoadReplay(const BattleReplayInfo& replayInfo) {
    const std::string path = Format("{0}/{1}", FolderName, replayInfo._id);
    if (FileCache::Exists(path)) {
        LOG_INFO(log, "Replay found in cache");
        // Without a name to save under, a file that came from the cache is not written back to it.
        TryOpenReplay(this, FileCache::LoadTemp(path), std::nullopt);
    } else {
        LOG_INFO(log, "Replay not found in cache, downloading..");
        Download(replayInfo.SourceUrl(), path);
    }
}

void ReplayLoaderWindow::Download(const std::string& url, const std::string& saveAs) {
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(url),
                     [window = Ref<ReplayLoaderWindow>(this), saveAs](const HttpResponse& response) {
                         // Stays empty after a failed request, which the player sees as
                         // `NotFound`. A successful reply with an empty body still sets it, to
                         // zero bytes, and so ends as `Unreadable`.
                         std::optional<Bytes> bytes;
                         if (response.Succeeded()) {
                             bytes.emplace(response.body.begin(), response.body.end());
                         } else {
                             log.Warn(response.error);
                         }
                         TryOpenReplay(window, std::move(bytes), saveAs);
                     });
}

void ReplayLoaderWindow::TryOpenReplay(const Ref<ReplayLoaderWindow>& window, std::optional<Bytes> bytes,
                                       const std::optional<std::string>& saveAs) {
    Shared<BattleReplayData> replay;
    if (bytes) {
        // The bytes are already in memory here, so clearing the folder cannot take away the replay
        // that is being opened, and a new file is saved only after the clearing.
        FileCache::ClearOld(FolderName, DateTime::UtcNow().AddDays(-CachedDays), CachedFiles);
        replay = TryRead(*bytes);
    }
    // A bad file in the cache would fail on every later try as well.
    if (replay && saveAs) {
        FileCache::SaveTemp(*saveAs, *bytes);
    }

    // From here on the window is used, so one that is gone or closed gets neither an error popup
    // nor a battle.
    if (!IsWaiting(window)) {
        return;
    }
    if (!replay) {
        window->OnFail(bytes ? Unreadable : NotFound);
        return;
    }
    window->Close();
    WorldController::ViewBattle(replay, false);
}

void ReplayLoaderWindow::OnFail(const std::string& reason) {
    Close();
    GenericPopup::OpenGenericError(reason);
}

// Joining a live battle reports nothing back to this window, so it polls instead. No id is
// compared: whichever live battle is held closes it.
void ReplayLoaderWindow::OnUpdate() {
    if (BattleStateManager::ViewingBattleID()) {
        Close();
    }
}

} // namespace Com::Brenmoor::Talvane::Battles

namespace Com::Brenmoor::Talvane {

void GameWindowController::LoadBatleReplay(const BattleReplayInfo& replayInfo) {
    LoadAndOpenWindow<Battles::ReplayLoaderWindow>()->LoadReplay(replayInfo);
}

void GameWindowController::LoadBatleReplay(const std::string& battleId) {
    LoadAndOpenWindow<Battles::ReplayLoaderWindow>()->LoadReplay(battleId);
}

} // namespace Com::Brenmoor::Talvane
