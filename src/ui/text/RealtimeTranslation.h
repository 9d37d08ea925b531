#pragma once

#include "engine/scene/Component.h"
#include "ui/text/Translated.h"

namespace Com::Brenmoor::Talvane {

/// Translates what players write through the game's web service. Requests go out one at a time, and every outcome,
/// a failure too, is remembered for a day. Main thread only.
class RealtimeTranslation : public Component {
public:
    using Callback = std::function<void(const Translated&)>;

    /// Requests that come earlier wait for this.
    static void Init(std::string endPoint);
    /// A remembered outcome is delivered before this returns. An empty `source` leaves the language to the service.
    static void Translate(std::string text, std::string target, std::string source, Callback onComplete);

    int PendingTranslations() const { return pendingTranslations; }
    int CompletedTranslations() const { return completedTranslations; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine ProcessQueue();
    Routine ProcessNext();

    static inline Ref<RealtimeTranslation> instance;

    RoutineHandle worker;
    int pendingTranslations = 0;
    int completedTranslations = 0;
};

} // namespace Com::Brenmoor::Talvane
