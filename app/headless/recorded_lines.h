#pragma once
// A driver line a recording kept (RecordedWords), done again on the game a replay plays: a scene
// load only asks for the scene (the frames that activated it are in the recording), every other
// line runs its command as the script did.
#include <string>
#include <vector>

namespace outbreak {

class ScriptSession;

// Empty when done, else why not.
std::string RunRecordedLine(ScriptSession& session, const std::vector<std::string>& words);

}  // namespace outbreak
