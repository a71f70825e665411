/*
 * Gathers the problems of an assets folder from the scene loader and from a list of check
 * functions filled through AddAssetFileCheck. RunCheck walks that list once, so a check has to be
 * added before it runs.
 */
#include "app/tools/check_tool.h"

#include <system_error>

#include "platform/engine/scene_file.h"

namespace outbreak {

namespace {
// Templates may sit in subfolders ("levels/Level03").
size_t JsonFilesIn(const std::filesystem::path& folder) {
  size_t count = 0;
  std::error_code ec;
  // The error_code forms do not throw: a missing folder counts 0, and an error midway ends the
  // walk.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().extension() == ".json") ++count;
  return count;
}

std::string Files(size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? " file" : " files");
}

// A function-local static is built on first use, so a check added during another file's static
// initialisation finds the list ready.
std::vector<AssetFileCheck>& FileChecks() {
  static std::vector<AssetFileCheck> checks;
  return checks;
}
}  // namespace

bool AddAssetFileCheck(AssetFileCheck check) {
  FileChecks().push_back(std::move(check));
  return true;
}

int RunCheck(const std::filesystem::path& assets, std::ostream& out) {
  const std::vector<AssetProblem> problems = SceneFiles::CheckAll(assets);
  for (const AssetProblem& problem : problems) out << problem.ToString() << '\n';
  size_t fileProblems = 0;
  for (const AssetFileCheck& check : FileChecks())
    for (const std::string& problem : check(assets)) {
      out << problem << '\n';
      ++fileProblems;
    }
  if (!problems.empty() || fileProblems) return 1;
  out << assets.string() << ": " << Files(JsonFilesIn(assets / "scenes"), "scene") << " and "
      << Files(JsonFilesIn(assets / "templates"), "template") << ", no problems\n";
  return 0;
}

}  // namespace outbreak
