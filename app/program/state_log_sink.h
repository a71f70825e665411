#pragma once
// The log file of a run that plays, kept in the player's state folder and rotated there: at
// `maxBytes` outbreak.log becomes outbreak.1.log, outbreak.1.log becomes outbreak.2.log and so on,
// `keep` old files in all. The folder and the file are opened without following a link, and
// every rename happens inside that one opened folder, so nothing outside it is ever written or
// moved, whatever links someone put in its place.
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace outbreak {

class StateLogSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  // Throws spdlog::spdlog_ex with the reason when the file cannot be opened as described.
  StateLogSink(const std::filesystem::path& file, size_t maxBytes, size_t keep);
  ~StateLogSink() override;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  void Open();
  void Rotate();
  std::string Numbered(size_t index) const;

  int folder_ = -1;
  int file_ = -1;
  std::string stem_, extension_;
  size_t maxBytes_, keep_, size_ = 0;
};

}  // namespace outbreak
