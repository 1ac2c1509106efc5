// The colours of the conflict check: one per class of a buffer bit or byte, as the
// Conflict Detection dialog paints its grids and its legend and the bit popup its
// cells. Values are 0x00BBGGRR; 0 paints a grid cell in its standard background.
#pragma once

#include <cstdint>

#include "analysis/logic/occupancy_maps.h"

inline constexpr std::uint32_t kColourInput = 0x00FF00;          // green
inline constexpr std::uint32_t kColourOutput = 0xFF0000;         // blue
inline constexpr std::uint32_t kColourConflict = 0x0000FF;       // red
inline constexpr std::uint32_t kColourLocalExchange = 0x00FFFF;  // yellow
inline constexpr std::uint32_t kColourFree = 0;                  // the grid's background

constexpr std::uint32_t OccupancyColour(OccupancyClass occupancy)
{
    switch (occupancy) {
    case OccupancyClass::Input: return kColourInput;
    case OccupancyClass::Output: return kColourOutput;
    case OccupancyClass::Conflict: return kColourConflict;
    case OccupancyClass::LocalExchange: return kColourLocalExchange;
    case OccupancyClass::Free: break;
    }
    return kColourFree;
}
