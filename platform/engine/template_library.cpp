/*
 * Resolves a template name to its root, asking the engine first and reading the file only when the
 * engine has none. The reader is handed this library, so a template that refers to another can
 * come back into Get while its own file is still being read. The chain of open names stops cycles
 * and runaway depth, and names that failed are remembered.
 */
#include "platform/engine/template_library.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/asset_reader.h"
#include "platform/engine/engine.h"

namespace outbreak {

namespace {
// Each level of templates inside templates reads another file while the outer one is open.
constexpr size_t kMaxTemplateNesting = 16;
}  // namespace

TemplateLibrary::TemplateLibrary(Engine& engine, std::filesystem::path folder,
                                 std::vector<AssetProblem>& problems)
    : engine_(engine), folder_(std::move(folder)), problems_(problems) {}

SceneObject* TemplateLibrary::Get(std::string_view name, std::string* why) {
  if (!IsTemplateName(name)) {
    *why = "\"" + std::string(name) + "\" is not a template name";
    return nullptr;
  }
  if (SceneObject* known = engine_.FindTemplate(name)) return known;
  const std::string key(name);
  // With x, a and b open, a request for a reports "a -> b -> a"; x lies outside the loop and is
  // left out.
  if (auto loop = std::find(reading_.begin(), reading_.end(), key); loop != reading_.end()) {
    *why = "template cycle: ";
    for (auto it = loop; it != reading_.end(); ++it) *why += *it + " -> ";
    *why += key;
    return nullptr;
  }
  if (broken_.count(key)) {
    *why = "template '" + key + "' has problems";
    return nullptr;
  }
  // The seventeenth open template is refused but not marked broken, so a shorter chain may still
  // load it.
  if (reading_.size() >= kMaxTemplateNesting) {
    *why = "templates nested deeper than " + std::to_string(kMaxTemplateNesting) + " levels";
    return nullptr;
  }
  const std::filesystem::path file = folder_ / (key + ".json");
  std::error_code ec;
  const bool present = !folder_.empty() && std::filesystem::exists(file, ec);
  if (!present) {
    // A folder that cannot be looked into would otherwise read as a template that is missing.
    std::error_code folderError;
    const auto folder = std::filesystem::status(folder_, folderError);
    if (folder_.empty() || (!ec && std::filesystem::is_directory(folder))) {
      *why = "no template '" + key + "'";
    } else if (folder.type() == std::filesystem::file_type::not_found) {
      *why = "no template '" + key + "': there is no templates folder \"" + folder_.string() + "\"";
    } else if (ec || folderError) {
      *why = "cannot read the templates folder \"" + folder_.string() + "\" (" +
             (ec ? ec : folderError).message() + ")";
    } else {
      *why = "cannot read the templates folder \"" + folder_.string() + "\": it is not a folder";
    }
    return nullptr;
  }

  std::string text;
  SceneObject* root = nullptr;
  if (ReadAssetFile(file, problems_, &text)) {
    reading_.push_back(key);
    AssetReader reader(engine_, *this, file.string(), problems_);
    root = reader.ReadTemplate(text);
    reading_.pop_back();
  }
  if (!root) {
    // Later requests stop at the check above and add nothing more to the problem list.
    broken_.insert(key);
    *why = "template '" + key + "' has problems";
    return nullptr;
  }
  // Registered only once read, so the engine cannot answer for a template that is still open.
  engine_.AddTemplate(key, *root);
  return root;
}

}  // namespace outbreak
