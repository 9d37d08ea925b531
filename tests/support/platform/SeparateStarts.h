#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// One start of the client. One that is killed passes only if the system kills it with SIGKILL, as the phone's system
/// may, rather than returning; it must kill itself only once it has no failure.
struct SeparateStart {
    enum class Ending { Returns, Killed };

    template <std::invocable Run>
    SeparateStart(Run run, Ending ending = Ending::Returns) : run(std::move(run)), ending(ending) {}

    std::function<void()> run;
    Ending ending;
};

/// Runs each start in a process of its own, one after the other and all on the same data folder, so that nothing but
/// the files passes from one start of the client to the next. A failure in any of them fails the test.
///
/// Each process runs the whole test again, fixture included, and skips the other starts: a test calls this once.
void RunAsSeparateStarts(const std::vector<SeparateStart>& starts);

/// Whether the tests that the filter names pass one after the other in one new process of this program, as when a
/// developer runs the program whole, rather than each in its own.
bool PassInOneProcess(const std::string& tests);

/// The shared data folder, in one of those processes.
std::optional<std::filesystem::path> FolderOfSeparateStart();

} // namespace Com::Brenmoor
