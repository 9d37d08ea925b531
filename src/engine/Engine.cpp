#include "engine/Engine.h"

#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/InputState.h"
#include "engine/input/SystemEvents.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RunGuarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/GlyphCache.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"

#include <chrono>
#include <thread>

namespace Com::Brenmoor {

namespace {

/// A minimised game goes on running, slowly and unseen, which keeps its connections alive.
constexpr int PausedFrameRate = 5;

std::chrono::nanoseconds FrameInterval() {
    const int rate = Application::IsPaused() ? PausedFrameRate : Time::TargetFrameRate();
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

} // namespace

Engine::Engine() {
    // A program that the player has turned away from may be killed without notice.
    savesOnFocusLoss = Application::OnFocusChanged.Add([](bool focused) {
        if (!focused) {
            Preferences::Save();
        }
    });
    Application::Restart();
    InputState::Restart();
    Time::Restart();
}

Engine::~Engine() {
    Application::SetQuitting();
    RunGuarded("a quit handler", Application::OnQuitting);
    Scene::Clear();
    Resources::Clear();
    GlyphCache::Clear();
    AudioMixer::SetDevice(nullptr);
    Display::Close();
    HttpClient::CancelAll();
    Preferences::Save();
}

void Engine::Run() {
    auto nextFrame = std::chrono::steady_clock::now();
    while (!Application::IsQuitRequested() && !stopSignals.WasReceived()) {
        std::this_thread::sleep_until(nextFrame);
        RunFrame(Display::IsVisible() ? Rasterise::Yes : Rasterise::No);
        // Time lost to a slow frame is not made up with a burst of quick ones.
        nextFrame = std::max(nextFrame + FrameInterval(), std::chrono::steady_clock::now());
    }
}

void Engine::RunFrame(Rasterise rasterise) {
    Display::Refresh();
    SystemEvents::Pump(Display::Size(), Display::PixelsPerPoint());
    Time::BeginFrame();
    InputState::BeginFrame();
    Dispatcher::Drain();
    HttpClient::Pump();

    Scene::Update();
    RunGuarded("layout", Canvas::PrepareFrame);
    Scene::PrepareToDraw();
    RunGuarded("batching", Graphics::Batch);
    if (rasterise == Rasterise::Yes) {
        RunGuarded("rasterising", [] {
            Graphics::Rasterise();
            Graphics::Present();
        });
    }
    Scene::EndFrame();
}

} // namespace Com::Brenmoor
