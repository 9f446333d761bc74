/*
 * Plays one seed from the command line and prints its report. It exits with 0 after a full play, 1
 * after a failure and 2 for a wrong number of arguments.
 */
#include <cstdlib>
#include <iostream>

#include "engine/src/files/FileWriter.h"
#include "tests/monkey/Monkey.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: plumeo-monkey SEED FRAMES [MOST_FRAMES_ON_A_SCREEN]\n";
        return 2;
    }
    std::string folder = std::filesystem::temp_directory_path() / "plumeo-monkey-XXXXXX";
    // `mkdtemp` writes the folder's final name over the X's in place.
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;

    try {
        // A word that is not a number ends in the handler below, since `std::stoi` throws.
        Monkey monkey(std::stoi(argv[1]), folder, argc == 4 ? std::stoi(argv[3]) : Monkey::kMostFramesOnAScreen);
        monkey.play(std::stoi(argv[2]));
        monkey.report(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "Seed " << argv[1] << ", " << error.what() << "\nThe game's files are kept in " << folder << '\n';
        return EXIT_FAILURE;
    }
    // The game's last saves end before their folder goes.
    engine::FileWriter::shared().finish();
    std::filesystem::remove_all(folder);
}
