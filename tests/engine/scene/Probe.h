#pragma once

#include "support/engine/EngineTest.h"

#include <map>

namespace Com::Brenmoor {

/// Writes each of its hooks into a shared trace as "object.hook", then runs what the test has set for that hook.
class Probe : public Component {
public:
    static inline std::string trace;

    /// The hooks since the previous call.
    static std::string Take() { return std::exchange(trace, {}); }

    static void Note(const std::string& entry) { trace += (trace.empty() ? "" : " ") + entry; }

    std::map<std::string, std::function<void()>> on;

protected:
    void Record(const std::string& hook) {
        Note(Object().Name() + "." + hook);
        if (on.contains(hook)) {
            on[hook]();
        }
    }

    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnMessage(std::string_view message) override { Record(std::string(message)); }
};

/// A probe that records the per-frame hooks too.
class FrameProbe : public Probe {
    void OnStart() override { Record("start"); }
    void OnUpdate() override { Record("update"); }
    void OnLateUpdate() override { Record("late"); }
    void OnRender() override { Record("render"); }
    void OnEndOfFrame() override { Record("end"); }
};

/// An engine test whose trace starts empty, clear of what the previous test's teardown wrote into it.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Probe::Take(); }
};

/// A probe on a new object, with the trace cleared of its creation.
template <class T = Probe>
T& Spawn(std::string name, SceneObject* parent = nullptr) {
    T& probe = SceneObject::Create(std::move(name), parent).Add<T>();
    Probe::Take();
    return probe;
}

} // namespace Com::Brenmoor
