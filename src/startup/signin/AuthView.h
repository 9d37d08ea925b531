#pragma once

#include "startup/signin/AuthWindow.h"

namespace Com::Brenmoor::Talvane::Startup {

/// One page of the sign-in screen. It is active only while its window shows it.
class AuthView : public Component {
protected:
    void OnCreate() override { authWindow = GetInParents<AuthWindow>(); }

    Ref<AuthWindow> authWindow;
};

} // namespace Com::Brenmoor::Talvane::Startup
