#pragma once
// Where the program finds its own files. An installed program lives in PREFIX/bin with its assets
// in PREFIX/share/outbreak/assets; the build tree keeps the same shape, so a program finds its
// assets the same way wherever it was built or copied to.
#include <filesystem>

#include "app/program/command_line.h"

namespace outbreak {

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ProgramFolder();

// --assets, else $OUTBREAK_ASSETS, else ../share/outbreak/assets beside the program, else assets/
// beside it. With none of them there, the first of the two beside the program, so that what fails
// to load names the place looked in.
std::filesystem::path AssetsFolder(const CommandLine& line);

}  // namespace outbreak
