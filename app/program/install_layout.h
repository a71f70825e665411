#pragma once
// Where the program finds its own files. An installed program lives in PREFIX/bin with its assets
// in PREFIX/share/outbreak/assets; the build tree keeps the same shape, so a program finds its
// assets the same way wherever it was built or copied to.
#include <filesystem>

namespace outbreak {

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ProgramFolder();

// The assets beside the program: ../share/outbreak/assets, else assets/. With neither there, the
// first, so that what fails to load names the place looked in.
std::filesystem::path AssetsBesideProgram();

}  // namespace outbreak
