#include "app/RunClient.h"
#include "platform/AppFolders.h"
#include "runtime/EngineLogger.h"
#include "sandbox/Backend.h"
#include "sandbox/DemoProgram.h"
#include "sandbox/store/FolderLock.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace Com::Brenmoor;
    const ProgramInfo program = Talvane::Sandbox::DemoProgram();
    return Launch(program, argc, argv, [&program](const LaunchOptions& options) {
        // Before anything is written, so that a second demo leaves the first one's world alone.
        const auto lock = Talvane::Sandbox::FolderLock::Take(AppFolders::Data());
        if (!lock) {
            std::cerr << program.name << ": " << AppFolders::Data().string() << " is in use by another demo\n";
            return Talvane::Sandbox::FolderInUseStatus;
        }
        // So that what the store says of its file is seen from the start.
        Talvane::EngineLogger::Init();
        // The demo's world has a past of months; a test's has a short one.
        Talvane::Sandbox::World::pastDays = Talvane::Sandbox::World::FullPast;
        Talvane::Sandbox::Backend sandbox(AppFolders::Cache());
        sandbox.KeepWorldIn(AppFolders::Data());
        Talvane::Sandbox::PrepareDemo(sandbox, options);
        const int status = Talvane::RunClient(options, [&sandbox] { sandbox.ServeThisProcess(); });
        // However the client ended, its player is seen to go as it did.
        sandbox.EndSessions();
        return status;
    });
}
