#pragma once

#include "base/TimeSource.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "support/model/SampleMessages.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

/// Puts the sample codex in use, reads the sample station, and stops the clock.
class SampleStationTest : public testing::Test {
protected:
    SampleStationTest() { CodexDefinition::instance = codex; }
    ~SampleStationTest() override { CodexDefinition::instance = nullptr; }

    ManualTimeSource time;
    Shared<CodexDefinition> codex = MakeShared<CodexDefinition>(CodexDefinition::Read(SampleCodexMessage()));
    Station station = Station::Read(SampleStationMessage());
};

} // namespace Com::Brenmoor::Talvane
