#pragma once
#include <string>
#include <vector>

namespace outbreak {

// The whole of the outbreak program, given its arguments without the program's name; returns
// the exit code.
int RunProgram(const std::vector<std::string>& args);

}  // namespace outbreak
