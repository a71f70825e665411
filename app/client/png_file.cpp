/*
 * Checks the pixel buffer against the given size, flips its rows and writes them out as a PNG
 * through stb_image_write.
 */
#include "app/client/png_file.h"

#include <cstring>
#include <system_error>

#include <stb_image_write.h>

namespace outbreak {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& bottomUpRgba, std::string* error) {
  const size_t row = static_cast<size_t>(width) * 4;
  if (width <= 0 || height <= 0 || bottomUpRgba.size() < row * static_cast<size_t>(height)) {
    *error = "no picture to write";
    return false;
  }
  std::vector<uint8_t> topDown(row * static_cast<size_t>(height));
  // GL's first row is the bottom one, PNG's the top: at height 3, output row 0 is copied from
  // input row 2.
  for (int y = 0; y < height; ++y)
    std::memcpy(&topDown[static_cast<size_t>(y) * row],
                &bottomUpRgba[static_cast<size_t>(height - 1 - y) * row], row);
  std::error_code ec;
  // The error code is not examined; a folder that could not be made shows up as the failed write
  // below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, topDown.data(), static_cast<int>(row))) {
    *error = file.string() + ": cannot write the picture";
    return false;
  }
  return true;
}

}  // namespace outbreak
