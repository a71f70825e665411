/*
 * Keeps one program-wide pointer to the output, null until Install is called.
 */
#include "platform/audio/audio_output.h"

namespace outbreak {
namespace {
AudioOutput* current = nullptr;
}  // namespace

void AudioOutput::Install(AudioOutput* output) { current = output; }
AudioOutput* AudioOutput::installed() { return current; }

}  // namespace outbreak
