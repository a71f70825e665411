#pragma once
// Quitting the game. The request is remembered for the program's loop to end on (the window
// client polls it after every frame); a headless run only logs "application: quit".
namespace outbreak {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  static void ResetClassState();
};

}  // namespace outbreak
