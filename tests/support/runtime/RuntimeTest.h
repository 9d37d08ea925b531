#pragma once

#include "runtime/RuntimeServices.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor::Talvane {

/// An EngineTest whose scene already holds the runtime's services.
class RuntimeTest : public EngineTest {
protected:
    RuntimeTest() { CreateRuntimeServices(); }
};

} // namespace Com::Brenmoor::Talvane
