// EAxis: names one axis of a rotation, matrix or transform (X forward, Y right, Z up).
#pragma once

#include "Engine/Core/CoreTypes.h"

enum class EAxis : uint8
{
    None,
    X,
    Y,
    Z,
};
