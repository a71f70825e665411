// Scene and template files: the format is described for level makers in docs/scene-files.md,
// and every class and field they may use in docs/components.md.
#include "platform/engine/scene_file.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/asset_reader.h"
#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/engine/template_library.h"

namespace outbreak {

namespace {

std::string Joined(const std::vector<AssetProblem>& problems) {
  std::string out;
  for (const AssetProblem& p : problems) out += (out.empty() ? "" : "; ") + p.ToString();
  return out;
}

bool BuildFile(const std::filesystem::path& file, const std::filesystem::path& templates,
               Engine& engine, SceneObject& stage, std::string* error) {
  std::vector<AssetProblem> problems;
  std::string text;
  if (ReadAssetFile(file, problems, &text) &&
      SceneFiles::BuildFromText(text, file.string(), templates, engine, stage, problems))
    return true;
  if (error) *error = Joined(problems);
  return false;
}

std::filesystem::path SceneFileOf(const std::filesystem::path& scenes, std::string_view name) {
  return scenes / (std::string(name) + ".json");
}

// What an entry named like an asset is when it is not a file that can be read.
std::string NotAFile(const std::filesystem::path& entry) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(entry, ec);
  if (ec) return "a link that leads to no file (" + ec.message() + ")";
  switch (status.type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return "not a plain file";
  }
}

// The .json files of a folder (and, when asked, of its subfolders), in path order so that reports
// come out the same every run. An entry with that name which the game could not load as a file (a
// folder, a pipe, a device, a looping or broken link) is a problem of its own: skipped silently, it
// would pass the check and then be missing from the game.
template <class Iterator>
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder,
                                             std::vector<AssetProblem>& problems) {
  std::vector<std::filesystem::path> files, others;
  std::error_code ec;
  for (Iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::error_code kind;
    (it->is_regular_file(kind) ? files : others).push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::sort(others.begin(), others.end());
  for (const std::filesystem::path& other : others)
    problems.push_back({other.string(), "", "cannot be loaded: it is " + NotAFile(other)});
  return files;
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder,
                                               std::vector<AssetProblem>& problems) {
  return JsonFiles<std::filesystem::directory_iterator>(folder, problems);
}

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder,
                                                  std::vector<AssetProblem>& problems) {
  return JsonFiles<std::filesystem::recursive_directory_iterator>(folder, problems);
}

}  // namespace

std::string AssetProblem::ToString() const {
  return file + ": " + (jsonPath.empty() ? "" : jsonPath + ": ") + reason;
}

bool SceneFiles::BuildFromText(std::string_view text, const std::string& file,
                               const std::filesystem::path& templates, Engine& engine,
                               SceneObject& stage, std::vector<AssetProblem>& problems) {
  TemplateLibrary library(engine, templates, problems);
  AssetReader reader(engine, library, file, problems);
  return reader.ReadScene(text, stage);
}

void SceneFiles::Install(const std::filesystem::path& root) {
  const std::filesystem::path scenes = root / "scenes";
  const std::filesystem::path templates = root / "templates";
  SceneRegistry::AddSource(
      [scenes](std::string_view name) {
        std::error_code ec;
        return IsAssetName(name) && std::filesystem::is_regular_file(SceneFileOf(scenes, name), ec);
      },
      [scenes, templates](std::string_view name, Engine& engine, SceneObject& stage,
                          std::string* error) {
        if (!IsAssetName(name)) {
          if (error) *error = "\"" + std::string(name) + "\" is not a scene name";
          return false;
        }
        return BuildFile(SceneFileOf(scenes, name), templates, engine, stage, error);
      });
}

SceneBuilder SceneFiles::BuilderFor(const std::filesystem::path& file,
                                    const std::filesystem::path& templates) {
  std::filesystem::path folder =
      templates.empty() ? file.parent_path().parent_path() / "templates" : templates;
  return [file, folder](std::string_view, Engine& engine, SceneObject& stage, std::string* error) {
    return BuildFile(file, folder, engine, stage, error);
  };
}

std::vector<AssetProblem> SceneFiles::CheckAll(const std::filesystem::path& root) {
  std::vector<AssetProblem> problems;
  Launch launch;
  Engine& engine = launch.engine();
  TemplateLibrary library(engine, root / "templates", problems);

  const std::filesystem::path scenes = root / "scenes";
  std::error_code ec;
  if (!std::filesystem::is_directory(scenes, ec)) problems.push_back({scenes.string(), "", "no scenes folder"});
  for (const std::filesystem::path& file : JsonFilesIn(scenes, problems)) {
    std::string text;
    if (!ReadAssetFile(file, problems, &text)) continue;
    SceneObject& stage = engine.CreateDetached("check " + file.stem().string());
    AssetReader reader(engine, library, file.string(), problems);
    reader.ReadScene(text, stage);
    engine.Remove(stage);
  }
  // Templates no scene uses are checked too; those already read are not read again.
  const std::filesystem::path templates = root / "templates";
  for (const std::filesystem::path& file : JsonFilesUnder(templates, problems)) {
    // A template in a subfolder is named by its path from the templates folder.
    const std::string name = file.lexically_relative(templates).replace_extension().generic_string();
    std::string why;
    if (!IsTemplateName(name))
      problems.push_back({file.string(), "", "\"" + name + "\" is not a template name"});
    else
      library.Get(name, &why);
  }
  return problems;
}

}  // namespace outbreak
