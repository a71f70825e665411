/*
 * Keeps one function pointer and asks it for the kill count on each read; with no source set, a
 * read returns false.
 */
#include "levelplay/level_kill_count.h"

namespace outbreak {

namespace {
LevelKillCount::Source& CurrentSource() {
  // A static inside the function is initialised on first use, so SetSource also works during
  // another library's static initialisation.
  static LevelKillCount::Source source = nullptr;
  return source;
}
}  // namespace

void LevelKillCount::SetSource(Source source) {
  CurrentSource() = source;
}

bool LevelKillCount::Read(int* count) {
  Source source = CurrentSource();
  return source && source(count);
}

}  // namespace outbreak
