/*
 * Keeps the commands in a map made on first use, so that static initialisers in other source files
 * can add to it in whatever order they run.
 */
#include "app/headless/driver_commands.h"

#include <map>

namespace outbreak {

namespace {
std::map<std::string, DriverCommand, std::less<>>& Commands() {
  static std::map<std::string, DriverCommand, std::less<>> commands;
  return commands;
}
}  // namespace

// A name already taken keeps its first command, and the result is false.
bool DriverCommands::Add(std::string name, DriverCommand command) {
  return Commands().emplace(std::move(name), std::move(command)).second;
}

const DriverCommand* DriverCommands::Find(std::string_view name) {
  auto it = Commands().find(name);
  return it == Commands().end() ? nullptr : &it->second;
}

}  // namespace outbreak
