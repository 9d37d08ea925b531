#pragma once

namespace Com::Brenmoor::Talvane {

/// Answers the system's low-memory warning, and unloads the assets that nothing uses any more, one unload at a time.
class MemoryManager {
public:
    static void Init();
    static void OnLowMemory();
    static void ForceSystemGC();

    /// With `async` the unload waits for the next frame, by when what is being destroyed has let go of its assets.
    /// Does nothing while another unload is under way.
    static void UnloadUnusedAssets(bool async);
    static bool IsWorking() { return isWorking; }

private:
    static void Unload();

    static inline bool isWorking = false;
};

} // namespace Com::Brenmoor::Talvane
