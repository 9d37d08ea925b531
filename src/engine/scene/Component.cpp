/*
 * Carries a component through its hooks: OnCreate once, then OnEnable and OnDisable as its own
 * flag and its object's activity change, and OnDestroy after it has been retired. RefreshEnabled
 * compares the state that should hold with `running`, so calling it again without a change does
 * nothing. Hooks go through Call, and messages through Receive, so that an exception is logged and
 * the caller carries on.
 */
#include "engine/scene/Component.h"

#include "base/Logger.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/RunGuarded.h"
#include "engine/scene/Scene.h"

namespace Com::Brenmoor {

namespace {

std::string Describe(const Component& component) {
    return TypeName::Of(typeid(component)).name + " on '" + component.Object().Path() + "'";
}

} // namespace

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    const bool changed = std::exchange(enabledSelf, enabled) != enabled;
    // A constructor may come here before there is a host; then only the flag is kept.
    if (host) {
        if (changed) {
            host->NoteTreeChange();
        }
        RefreshEnabled();
    }
}

void Component::DestroyComponent() {
    Scene::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired || !host->IsActiveInHierarchy()) {
        Logger::GetLogger<Component>().Warn("No routine starts for the inactive " + Describe(*this));
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), *this);
}

void Component::KeepWhileEnabled(Subscription subscription) {
    subscriptionsWhileEnabled.emplace_back(std::move(subscription));
}

void Component::CreateIfActive() {
    if (!hasBeenCreated && !retired && host->IsActiveInHierarchy()) {
        // Set before the hook, so OnCreate is not repeated even if it throws or leads back here.
        hasBeenCreated = true;
        Call(&Component::OnCreate);
    }
}

void Component::RefreshEnabled() {
    const bool shouldRun = hasBeenCreated && IsActiveAndEnabled();
    if (std::exchange(running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Scene::Schedule(*this);
        Call(&Component::OnEnable);
    } else {
        Scene::Unschedule(*this);
        subscriptionsWhileEnabled.clear();
        Call(&Component::OnDisable);
    }
}

void Component::Retire() {
    if (std::exchange(retired, true)) {
        return;
    }
    StopAllRoutines();
    // IsActiveAndEnabled is false now that `retired` is set, so a running component gets its
    // OnDisable here, ahead of OnDestroy.
    RefreshEnabled();
    if (hasBeenCreated) {
        Call(&Component::OnDestroy);
    }
}

void Component::Receive(std::string_view message) {
    try {
        OnMessage(message);
    } catch (...) {
        LogHookFailure();
    }
}

void Component::Call(HookMethod hook) {
    try {
        (this->*hook)();
    } catch (...) {
        LogHookFailure();
    }
}

void Component::LogHookFailure() const {
    LogCurrentException(Describe(*this));
}

} // namespace Com::Brenmoor
