/*
 * Hands the command line to runProgram, which calls the lambda with the parsed options to create
 * and play the application.
 */
#include "host/src/CommandLine.h"
#include "host/src/Play.h"

int main(int argc, char** argv) {
    const host::Program program = {.name = "plumeo", .description = "Drag, let go, and see how far the bird flies."};
    return host::runProgram(program, {argv, argv + argc}, [](const host::Options& options) {
        host::play(*host::createApplication(options), options);
    });
}
