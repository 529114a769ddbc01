/*
 * Renders the whole sound library and writes each clip as a WAV file into the folder given on the
 * command line.
 */
#include "Library.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace Orvak::Sounds;
    // A leading dash is taken as a request for help, not as a folder. Wrong usage returns 2, a
    // failure while working 1.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: velmora-sounds FOLDER\nWrites the game's sounds and music into FOLDER (assets/Sounds).\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Both libraries are complete before the loop starts, so an error in the notation stops the
    // run before any file is written.
    for (const Library& library : {Effects(), Music()})
        for (const auto& [name, clip] : library) clip.Save(folder / (name + ".wav"));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
