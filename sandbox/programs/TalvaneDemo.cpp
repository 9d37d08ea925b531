#include "app/RunClient.h"
#include "platform/AppFolders.h"
#include "sandbox/Backend.h"
#include "sandbox/DemoProgram.h"

int main(int argc, char** argv) {
    using namespace Com::Brenmoor;
    return Launch(Talvane::Sandbox::DemoProgram(), argc, argv, [](const LaunchOptions& options) {
        Talvane::Sandbox::Backend sandbox(AppFolders::Cache());
        Talvane::Sandbox::PrepareDemo(sandbox, options);
        return Talvane::RunClient(options, [&sandbox] { sandbox.ServeThisProcess(); });
    });
}
