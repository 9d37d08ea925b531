/*
 * Runs the built programs as child processes and judges them from outside, by their output, their
 * exit status and the messages that reach a sandbox backend. `ClientProcess` starts a program with
 * both output streams on one pipe, and `RunsUntil` alternates between testing a condition and
 * draining that pipe. The backend lives in the test's own process, so a condition that waits for a
 * message also has to pump it. The tests cover a full session, rejected arguments and a data
 * folder already in use.
 */
#include "client/web/ApiClient.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"
#include "sandbox/Backend.h"
#include "sandbox/DemoProgram.h"
#include "sandbox/store/FolderLock.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Com::Brenmoor::Talvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The limit for each `RunsUntil` call, not for a whole test.
constexpr std::chrono::minutes Patience{3};
// Kept short because `RunsUntil` tests its condition between waits, and that condition may be what
// keeps the sandbox going.
constexpr int ListenMilliseconds = 5;

/// A program that was built beside this test, by default `talvane`, running on the real clock. It is killed if it
/// outlives the test.
class ClientProcess {
public:
    // The flags are taken by value because the argument array needs pointers to writable
    // characters, which must stay valid until the spawn.
    explicit ClientProcess(std::vector<std::string> flags, const std::string& name = "talvane") {
        // The link leads to the running test binary, so /build/bin/tests becomes
        // /build/bin/talvane whatever the working directory is.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
        std::vector<char*> arguments{program.data()};
        for (std::string& flag : flags) {
            arguments.push_back(flag.data());
        }
        // The argument array has to end with a null pointer.
        arguments.push_back(nullptr);

        int ends[2];
        // The flag closes both original ends when the child starts its program. The copies made
        // for its output streams do not inherit the flag and stay open.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        console = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        // A folder other than its own, as a player's shell would have.
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // As long as this process held a writing end, the pipe would never report its end and
        // `hasEnded` would stay false.
        close(ends[1]);
        // `posix_spawn` returns its error number, so `errno` is not consulted here.
        if (failure != 0) {
            throw std::system_error(failure, std::generic_category(), program);
        }
    }

    // A copy would kill the same process and close the same descriptor a second time.
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    ~ClientProcess() {
        // Zero means that `ExitStatus` has already collected the child. The test matters, because
        // `kill` with 0 would signal the whole process group, this test included.
        if (process != 0) {
            kill(process, SIGKILL);
            // Collects the killed child so that it does not remain as a zombie.
            waitpid(process, nullptr, 0);
        }
        close(console);
    }

    /// Collects its output until the condition holds. False if it ends first, or takes too long.
    bool RunsUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!condition()) {
            // The condition is tested again before this line, so it still counts if the program's
            // last output makes it true.
            if (hasEnded || std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Listen();
        }
        return true;
    }

    void Signal(int signal) const { kill(process, signal); }

    /// Waits for its end. None if it hangs or is killed by a signal.
    std::optional<int> ExitStatus() {
        // The end of the output is taken as the end of the program. After a timeout `process`
        // keeps its value, and the destructor does the killing.
        if (!RunsUntil([this] { return hasEnded; })) {
            return std::nullopt;
        }
        int status = 0;
        // Clears `process` while collecting it, so the destructor cannot signal a number that the
        // system may have given to another process.
        waitpid(std::exchange(process, 0), &status, 0);
        return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
    }

    /// Both of its streams.
    std::string output;

private:
    void Listen() {
        pollfd waiting{.fd = console, .events = POLLIN};
        // A closed pipe also wakes `poll`, although only `POLLIN` was asked for; that is how the
        // end is noticed.
        if (poll(&waiting, 1, ListenMilliseconds) > 0) {
            char buffer[4096];
            const ssize_t count = read(console, buffer, sizeof buffer);
            // Zero is the end of the stream and -1 an error; both stop the listening, and neither
            // may reach `append` as a length.
            hasEnded = count <= 0;
            output.append(buffer, hasEnded ? 0 : count);
        }
    }

    pid_t process = 0;
    int console = -1;
    bool hasEnded = false;
};

TEST(Program, SignsInToTheServersOfItsConfigurationAndLeavesCleanlyOnASignal) {
    Sandbox::Backend sandbox(AppFolders::Cache());
    const std::string session = sandbox.accounts.OpenSession(sandbox.accounts.Register("Ann").Id());
    ApiClient::SetSessionKey(session);

    const Configuration servers = sandbox.ClientConfiguration();
    // Points the program at the sandbox's own host and port, so that it talks to this process.
    const MessageDictionary configuration{{"apiHost", servers.apiHost},
                                          {"apiClientKey", servers.apiClientKey},
                                          {"stationHost", servers.stationHost},
                                          {"stationPorts", std::vector<int>{sandbox.station.Port()}},
                                          {"caFile", servers.caFile.string()}};
    const std::filesystem::path file = AppFolders::Data() / "servers.json";
    ReplaceFile(file, configuration.ToJson());

    ClientProcess talvane({"--config", file, "--data-dir", AppFolders::Data(), "--size", "320x180"});
    // Pumps the sandbox before each look at what it has received; without that the program would
    // get no answers.
    const auto sends = [&](Opcode opCode) {
        return talvane.RunsUntil([&] {
            sandbox.Pump();
            return !sandbox.station.Received(opCode).empty();
        });
    };
    // The events are asked for only once the login has been accepted.
    ASSERT_TRUE(sends(Opcode::ListEvents)) << talvane.output;

    sandbox.station.DropConnections();
    // Forgets the first login too, so the `Auth` found below must come from the reconnection.
    sandbox.station.ForgetReceived();
    ASSERT_TRUE(sends(Opcode::Auth)) << talvane.output;
    const auto meta = sandbox.station.Received(Opcode::Auth).front().Required<MessageDictionary>("meta");
    // The second login has to name the codex that the sandbox serves; a missing hash fails the
    // comparison as well.
    EXPECT_EQ(meta.Optional<std::string>("codexHash"), sandbox.world.codex->Hash);

    talvane.Signal(SIGTERM);
    // A program that simply died of the signal would give no status here, so success shows that it
    // shut itself down.
    EXPECT_EQ(talvane.ExitStatus(), EXIT_SUCCESS) << talvane.output;
    EXPECT_THAT(talvane.output, testing::ContainsRegex("Init - Start\nIsLittleEndian:(True|False)\n.*"
                                                       "Game Version: [0-9.]+\nInit - End\n"));
    EXPECT_THAT(talvane.output, Not(HasSubstr("| ERROR |")));
    // The session and the client key were both given to the client, but neither may show up in its
    // output.
    EXPECT_THAT(talvane.output, Not(HasSubstr(session)));
    EXPECT_THAT(talvane.output, Not(HasSubstr(servers.apiClientKey)));
}

TEST(Program, RefusesABadFlagOrFileWithOneLineAndStatusTwo) {
    const std::filesystem::path file = AppFolders::Data() / "servers.json";
    // Leaves out `stationHost` on purpose. The last case complains of that, while the two before
    // it must stop at the flag and not mention the file.
    ReplaceFile(file, R"({"apiHost": "api.test", "apiClientKey": "key"})");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "--config"},
        {{"--config", file, "--bogus"}, "--bogus"},
        // Only the demo plays as a new player.
        {{"--config", file, "--new-player"}, "--new-player"},
        {{"--config", file}, R"(servers.json: "stationHost" is required)"},
    };
    for (const auto& [flags, complaint] : cases) {
        ClientProcess talvane(flags);
        EXPECT_EQ(talvane.ExitStatus(), 2) << complaint;
        EXPECT_THAT(talvane.output, HasSubstr(complaint));
        // Counting line breaks makes sure that no second complaint or log line follows the first.
        EXPECT_EQ(std::ranges::count(talvane.output, '\n'), 1) << talvane.output;
    }
}

TEST(Program, ASecondDemoOnADataFolderInUseSaysSoAndWritesNothing) {
    const std::filesystem::path folder = AppFolders::Data() / "demo";
    std::filesystem::create_directories(folder);
    // In the place of the demo that uses the folder.
    const std::optional<Sandbox::FolderLock> first = Sandbox::FolderLock::Take(folder);
    ASSERT_TRUE(first);
    // Any content will do: the file is there so that overwriting it would show in its size or
    // time.
    ReplaceFile(folder / Sandbox::Backend::StoreName, "the first demo's world");
    const auto listing = [&] {
        std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Directories count as size 0, but their time of change still reveals entries added or
            // removed inside them.
            files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
        }
        return files;
    };
    // Taken after the lock and the store file are in place, so neither counts as a change.
    const auto before = listing();

    ClientProcess demo({"--data-dir", folder.string(), "--size", "320x180"}, "talvane-demo");
    EXPECT_EQ(demo.ExitStatus(), Sandbox::FolderInUseStatus);
    // Compares the whole output, so nothing else may be printed.
    EXPECT_EQ(demo.output, "talvane-demo: " + folder.string() + " is in use by another demo\n");
    EXPECT_EQ(listing(), before);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
