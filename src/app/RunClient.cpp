#include "app/RunClient.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Display.h"
#include "runtime/EngineLogger.h"
#include "runtime/RuntimeServices.h"

#include <cstdlib>

namespace Com::Brenmoor::Talvane {

int RunClient(const LaunchOptions& options) {
    EngineLogger::Init();
    Engine engine;

    DisplayOptions display{.title = "Talvane"};
    if (options.windowSize) {
        display.width = options.windowSize->width;
        display.height = options.windowSize->height;
    }
    Display::Open(display);
    AudioMixer::SetDevice(AudioDevice::OpenDefault());

    CreateRuntimeServices();
    engine.Run();
    return EXIT_SUCCESS;
}

} // namespace Com::Brenmoor::Talvane
