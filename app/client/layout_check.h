#pragma once
// `outbreak check --layout`: every screen of the game as a player reaches it, laid out at four
// screen sizes and held to the rules of a readable desktop interface:
//   - no two widgets a player can press lie on each other;
//   - no two texts a player can see lie on each other;
//   - every text fits its rectangle at its size (measured with the window's font);
//   - nothing a player can press or read lies partly off the screen;
//   - nothing a player can press peeks out from under a panel that replaces the screen.
// The screens are the `screen NAME` lines of a tour script (assets/scripts/screens.scn), which
// opens them the way a player does.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace outbreak {

class Engine;
class Fonts;
class ScreenLayout;
class Theme;

struct ScreenSize {
  int width, height;
};
inline constexpr ScreenSize kCheckedSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}};

// What is wrong with the screen as `layout` placed it, one line each naming the objects.
std::vector<std::string> LayoutProblems(const ScreenLayout& layout, const Theme& theme, Fonts& fonts);

// Runs the tour headless on a fresh memory profile and checks every screen it names at every
// size; prints each problem as "NAME at WxH: ..." and returns 1, or a summary and 0.
int RunLayoutCheck(const std::filesystem::path& assets, std::ostream& out, std::ostream& err);

}  // namespace outbreak
