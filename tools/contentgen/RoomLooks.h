#pragma once
// The shop rooms' looks and work places as content: the room models by level
// and their shelves, benches and goods, the buy marker and the markers of
// room positions, the manager figures, the effects of a sale and an unlock,
// and the goods pictures; in the chapter scenes, the rooms' shelf, desk and
// walking points and the room-level set.
#include <array>
#include <filesystem>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen {

// The decoration parts the game takes from every room model, one per room
// level threshold of the room table.
constexpr int kDecorParts = 5;

// Writes the room templates and the goods pictures.
void WriteRoomLooks(const std::filesystem::path& content);
// Adds a room's shelf spots, shelf and desk anchors and walking points to its
// seat-and-door layout; s is +1 for the melee column, -1 for the ranged one.
void AddRoomWorkPoints(Json& layout, double s);
// Forge bench place n of a room in its own frame; s as above.
std::array<double, 3> ForgePlace(int n, double s);
// The room-level set of a chapter scene, with one level controller at each
// room centre (world positions). With placedModels, each controller carries
// its room's model ready-made, as the scene's designer placed it (see
// RoomLooks.cpp); otherwise the game builds the models when it sets up.
Json RoomLevelSet(const std::vector<std::array<double, 3>>& roomCentres, bool placedModels);

}  // namespace korvel::contentgen
