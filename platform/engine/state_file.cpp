/*
 * Writes the document as indented JSON to a draft beside the target, then renames the draft over
 * it.
 */
#include "platform/engine/state_file.h"

#include <fstream>
#include <system_error>

namespace outbreak {

bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& doc, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path draft = file.string() + ".new";
  {
    std::ofstream out(draft, std::ios::trunc);
    out << doc.dump(2) << '\n';
    if (!out) {
      *error = draft.string() + ": cannot be written";
      return false;
    }
  }
  // The stream is closed by now; the call also resets ec, dropping any error from creating the
  // folder.
  std::filesystem::rename(draft, file, ec);
  if (ec) *error = file.string() + ": " + ec.message();
  return !ec;
}

}  // namespace outbreak
