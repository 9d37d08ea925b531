/*
 * Reruns this test program in child processes to imitate several starts of the client. The parent
 * spawns one child per start, filtered to the running test, and passes the start's index and a
 * shared folder through environment variables. In the child the same test reaches
 * RunAsSeparateStarts again, finds the index and runs just that start. By then IsolatedDevice has
 * already picked up the folder.
 */
#include "support/platform/SeparateStarts.h"

#include "base/Format.h"
#include "support/base/TemporaryFolder.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

constexpr const char* StartVariable = "TALVANE_TEST_START";
constexpr const char* FolderVariable = "TALVANE_TEST_FOLDER";

/// Runs this program on the tests that the filter names, in one new process with those settings added, and returns
/// how it ended as `waitpid` tells it, or nothing if it could not be started.
std::optional<int> Run(const std::string& tests, const std::vector<std::string>& settings) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + tests;
    char* arguments[] = {program.data(), filter.data(), nullptr};

    // The spawn call takes mutable pointers, so the strings are copied here and must stay in place
    // until it returns.
    std::vector<std::string> added = settings;
    std::vector<char*> environment;
    // Added settings precede the inherited ones, so that getenv, which takes the first match in
    // glibc, prefers them to an inherited variable of the same name.
    for (std::string& setting : added) {
        environment.push_back(setting.data());
    }
    for (char** setting = environ; *setting; ++setting) {
        environment.push_back(*setting);
    }
    environment.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0 ||
        waitpid(child, &status, 0) != child) {
        return std::nullopt;
    }
    return status;
}

bool Passed(std::optional<int> status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS;
}

/// Whether the running test's start ends as it should in a new process.
bool PassesAsStart(std::size_t index, SeparateStart::Ending ending, const std::filesystem::path& folder) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::optional<int> status =
        Run(Format("{0}.{1}", test.test_suite_name(), test.name()),
            {Format("{0}={1}", StartVariable, index), Format("{0}={1}", FolderVariable, folder.string())});
    // Only death by SIGKILL passes here: a normal exit, even with success, or another signal
    // counts as a failure.
    if (ending == SeparateStart::Ending::Killed) {
        return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
    }
    return Passed(status);
}

} // namespace

void RunAsSeparateStarts(const std::vector<SeparateStart>& starts) {
    if (const char* const index = std::getenv(StartVariable)) {
        starts.at(std::stoul(index)).run();
        return;
    }
    const TemporaryFolder folder;
    for (std::size_t index = 0; index < starts.size(); ++index) {
        // ASSERT_TRUE returns at the first failure, so later starts never run on the folder it
        // left. Index 0 is reported as "Start 1".
        ASSERT_TRUE(PassesAsStart(index, starts[index].ending, folder.Path())) << "Start " << index + 1 << " failed";
    }
}

bool PassInOneProcess(const std::string& tests) {
    return Passed(Run(tests, {}));
}

std::optional<std::filesystem::path> FolderOfSeparateStart() {
    const char* const folder = std::getenv(FolderVariable);
    return folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

} // namespace Com::Brenmoor
