/*
 * Passes the arguments after the program name to RunProgram and returns its result.
 */
#include <string>
#include <vector>

#include "app/program/program.h"

int main(int argc, char** argv) {
  return outbreak::RunProgram(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
