// Added to each test program that plays the game's levels: before its first test it installs the
// game's rules for the character kit, as the program does at its start.
#include <gtest/gtest.h>

#include "app/program/game_rules.h"

namespace outbreak {
namespace {

class GameRulesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InstallGameRules(); }
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GameRulesEnvironment);

}  // namespace
}  // namespace outbreak
