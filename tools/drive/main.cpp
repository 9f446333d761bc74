/*
 * Reads commands from standard input, plays them on an offscreen driver and answers on standard
 * output. The driver is local to the callback, so the game is torn down as soon as the script
 * ends.
 */
#include <iostream>

#include "host/src/CommandLine.h"
#include "host/src/Play.h"
#include "tools/drive/src/Script.h"

int main(int argc, char** argv) {
    const host::Program program = {.name = "plumeo-drive",
                                   .description = "Plays Plumeo from a script on stdin, with no window and no waiting.",
                                   .helpFooter = drive::describeCommands(),
                                   .isScripted = true};
    return host::runProgram(program, {argv, argv + argc}, [](const host::Options& options) {
        drive::Driver driver(host::createApplication(options), options, drive::Rendering::Offscreen);
        drive::runScript(driver, std::cin, std::cout);
    });
}
