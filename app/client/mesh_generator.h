#pragma once
// The meshes the game makes for itself where no artist's model exists: low-poly people with a
// skeleton, the guns of every family, the blades, grenade, pickups, the markers of the world and
// (prop_meshes.h) the levels' props.
// Every part is a closed, tapered box bound whole to one bone.
#include <optional>
#include <string_view>

#include "app/client/mesh_data.h"

namespace outbreak {

enum class CharacterKind { Survivor, Companion, Walker, Runner, Mutant, Boss };
enum class GunFamily { Pistol, Revolver, SubmachineGun, Rifle, Shotgun, Sniper, MachineGun };

MeshData GenerateCharacter(CharacterKind kind);
MeshData GenerateGun(GunFamily family);  // made in gun_meshes.cpp, with the named models

// Any mesh by its library name ("Walker", "Rifle", "Axe", "CheckpointRing", "Car", ...); none for a
// name the generator does not know.
std::optional<MeshData> GenerateMesh(std::string_view name);
std::optional<CharacterKind> CharacterKindNamed(std::string_view name);
std::optional<GunFamily> GunFamilyNamed(std::string_view name);
const char* NameOf(CharacterKind kind);
const char* NameOf(GunFamily family);

}  // namespace outbreak
