/*
 * Starts the client program by handing Launch its description and RunClient, with no scene
 * preparation.
 */
#include "app/RunClient.h"

int main(int argc, char** argv) {
    using namespace Com::Brenmoor;
    const ProgramInfo program{.name = "talvane", .description = "The Talvane client", .usesRealServers = true};
    return Launch(program, argc, argv, [](const LaunchOptions& options) { return Talvane::RunClient(options); });
}
