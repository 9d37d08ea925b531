#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// Runs each function in a process of its own, one after the other and all on the same data folder, so that nothing
/// but the files passes from one start of the client to the next. A failure in any of them fails the test.
///
/// Each process runs the whole test again, fixture included, and skips the other functions: a test calls this once.
void RunAsSeparateStarts(const std::vector<std::function<void()>>& starts);

/// Whether the tests that the filter names pass one after the other in one new process of this program, as when a
/// developer runs the program whole, rather than each in its own.
bool PassInOneProcess(const std::string& tests);

/// The shared data folder, in one of those processes.
std::optional<std::filesystem::path> FolderOfSeparateStart();

} // namespace Com::Brenmoor
