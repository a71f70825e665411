#pragma once
// A fingerprint of where a run left the game: the position of every active object, every
// health value and every profile entry, in the scene's own order. Two runs that agree bit for
// bit give the same number.
#include <cstdint>

namespace outbreak {

class Engine;
class ProfileStore;

uint64_t WorldHash(const Engine& engine, const ProfileStore& profile);
// The profile's entries alone.
uint64_t ProfileHash(const ProfileStore& profile);

}  // namespace outbreak
