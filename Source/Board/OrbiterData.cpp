/*
 * Registers the five fields of a level's body entry for reflection.
 */
#include "Source/Board/OrbiterData.h"

BEGIN_STRUCT(OrbiterData, "/Game/Blueprints/OrbiterData", "OrbiterData")
    UFIELD(Class)
    UFIELD(OrbitIndex)
    UFIELD(SliceIndex)
    UFIELD(PartnerOrbitIndex)
    UFIELD(PartnerSliceIndex)
END_STRUCT()
