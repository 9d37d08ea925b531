/*
 * Asks MemoryManager to unload unused assets when the component is destroyed, unless the
 * application is already quitting.
 */
#include "runtime/AssetDisposer.h"

#include "runtime/ApplicationQuitter.h"
#include "runtime/MemoryManager.h"

namespace Com::Brenmoor::Talvane {

void AssetDisposer::OnDestroy() {
    if (!ApplicationQuitter::IsQuitting()) {
        MemoryManager::UnloadUnusedAssets(true);
    }
}

} // namespace Com::Brenmoor::Talvane
