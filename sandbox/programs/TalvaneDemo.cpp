#include "app/RunClient.h"

int main(int argc, char** argv) {
    using namespace Com::Brenmoor;
    const ProgramInfo program{.name = "talvane-demo", .description = "The Talvane client with a demo world"};
    return Launch(program, argc, argv, [](const LaunchOptions& options) { return Talvane::RunClient(options); });
}
