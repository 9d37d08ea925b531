#include "app/RunClient.h"
#include "platform/AppFolders.h"
#include "sandbox/Backend.h"

int main(int argc, char** argv) {
    using namespace Com::Brenmoor;
    const ProgramInfo program{.name = "talvane-demo", .description = "The Talvane client with a demo world"};
    return Launch(program, argc, argv, [](const LaunchOptions& options) {
        Talvane::Sandbox::Backend sandbox(AppFolders::Cache());
        sandbox.PrepareDemo();
        return Talvane::RunClient(options, [&sandbox] { sandbox.ServeThisProcess(); });
    });
}
