// OrbiterData: one body of a level's list, as the placed Sun holds it.
//
// The Sun spawns an instance of `Class` in the slot (OrbitIndex, SliceIndex) and hands it the
// partner slot; a wormhole reads the partner slot to find its partner, a magnet zone reads
// PartnerSliceIndex as the offset of the slice it points at.
#pragma once

#include "Engine/Object/Reflection.h"

struct OrbiterData
{
    TSubclassOf<UObject> Class;    // the body class to spawn; the board needs a BaseOrbiter subclass
    int32 OrbitIndex = 0;          // ring of the slot, 0 for the innermost
    int32 SliceIndex = 0;          // slice of the slot, 0 .. SliceAmount - 1
    int32 PartnerOrbitIndex = -1;  // ring of the partner slot
    int32 PartnerSliceIndex = -1;  // slice of the partner slot; a magnet zone's slice offset

    bool operator==(const OrbiterData&) const = default;
};
DECLARE_STRUCT(OrbiterData)
