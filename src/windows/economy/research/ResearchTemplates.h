/*
 * Declares the call that registers the research window layouts.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Researchs {

void RegisterResearchWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
