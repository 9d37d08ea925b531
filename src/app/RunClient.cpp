/*
 * Brings up the logger, the engine, the window and the sound, then builds the scene and runs it to
 * its end.
 */
#include "app/RunClient.h"

#include "app/MainScene.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Display.h"
#include "runtime/EngineLogger.h"

#include <cstdlib>

namespace Com::Brenmoor::Talvane {

int RunClient(const LaunchOptions& options, const std::function<void()>& prepareScene) {
    EngineLogger::Init();
    Engine engine;

    DisplayOptions display{.title = "Talvane"};
    // Without a size given, the defaults of DisplayOptions stand.
    if (options.windowSize) {
        display.width = options.windowSize->width;
        display.height = options.windowSize->height;
    }
    Display::Open(display);
    AudioMixer::SetDevice(AudioDevice::OpenDefault());

    // The default argument is an empty function, and calling one would throw.
    if (prepareScene) {
        prepareScene();
    }
    MainScene::Create();
    engine.Run();
    return EXIT_SUCCESS;
}

} // namespace Com::Brenmoor::Talvane
