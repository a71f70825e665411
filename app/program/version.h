#pragma once

namespace outbreak {

// The project's version ("0.1.0") and the source revision the program was built from (the git
// commit, "-dirty" with uncommitted changes; "unknown" outside a git checkout).
const char* ProgramVersion();
const char* ProgramRevision();

}  // namespace outbreak
