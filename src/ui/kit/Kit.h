#pragma once

// What nearly every template file needs. Such a file says `using namespace Kit;`.

#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Frames.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Lists.h"
#include "ui/text/BaseTextDisplay.h"
