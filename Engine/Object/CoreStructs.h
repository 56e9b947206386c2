// Reflection of the engine's core value types, so properties and parameters may hold them.
// Vectors, rotators and colours are written as arrays ([x, y, z]) in maps and dumps.
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Quat.h"
#include "Engine/Core/Math/Rotator.h"
#include "Engine/Core/Math/Transform.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Math/Vector2D.h"
#include "Engine/Object/Reflection.h"

DECLARE_STRUCT(FVector)
DECLARE_STRUCT(FLinearColor)
DECLARE_STRUCT(FVector2D)
DECLARE_STRUCT(FRotator)
DECLARE_STRUCT(FQuat)
DECLARE_STRUCT(FTransform)
