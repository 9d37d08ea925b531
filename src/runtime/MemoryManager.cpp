/*
 * Frees memory when the system warns that it runs short: the figures are logged, free memory is
 * released, and unused assets are unloaded within the same call. An unload can also be posted to
 * the dispatcher. Both ways end in Unload, and isWorking spans the time from request to end.
 */
#include "runtime/MemoryManager.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RunGuarded.h"
#include "platform/Device.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<MemoryManager>();

} // namespace

void MemoryManager::Init() {
    // Each run calls this, and one answer to each warning is enough.
    static const Subscription answersWarnings = Application::OnLowMemory.Add(&MemoryManager::OnLowMemory);
}

void MemoryManager::OnLowMemory() {
    log.InfoAlways(Format("MemoryManager OnLowMemory GFX:{0} SYS:{1}", Device::GraphicsMemoryMegabytes(),
                          Device::SystemMemoryMegabytes()));
    ForceSystemGC();
    UnloadUnusedAssets(false);
}

void MemoryManager::ForceSystemGC() {
    Device::ReleaseFreeMemory();
}

void MemoryManager::UnloadUnusedAssets(bool async) {
    if (isWorking) {
        return;
    }
    // Set here and not in Unload, so that a second request made while the posted one still waits
    // is turned away as well.
    isWorking = true;
    if (async) {
        Dispatcher::Post(&MemoryManager::Unload);
    } else {
        Unload();
    }
}

void MemoryManager::Unload() {
    RunGuarded("unloading assets", &Resources::UnloadUnused);
    isWorking = false;
}

} // namespace Com::Brenmoor::Talvane
