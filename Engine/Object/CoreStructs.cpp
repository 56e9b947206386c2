/*
 * Describes six core value types to reflection under their names without the F prefix, all in
 * /Script/CoreUObject. Each block lists the members that become reflected fields; every type but
 * FTransform also asks the builder for the array form, while FTransform only lists its three
 * parts.
 */
#include "Engine/Object/CoreStructs.h"

BEGIN_STRUCT(FVector, "/Script/CoreUObject", "Vector")
    Builder.SerializeAsArray();
    UFIELD(X)
    UFIELD(Y)
    UFIELD(Z)
END_STRUCT()

BEGIN_STRUCT(FVector2D, "/Script/CoreUObject", "Vector2D")
    Builder.SerializeAsArray();
    UFIELD(X)
    UFIELD(Y)
END_STRUCT()

BEGIN_STRUCT(FRotator, "/Script/CoreUObject", "Rotator")
    Builder.SerializeAsArray();
    UFIELD(Pitch)
    UFIELD(Yaw)
    UFIELD(Roll)
END_STRUCT()

BEGIN_STRUCT(FQuat, "/Script/CoreUObject", "Quat")
    Builder.SerializeAsArray();
    UFIELD(X)
    UFIELD(Y)
    UFIELD(Z)
    UFIELD(W)
END_STRUCT()

BEGIN_STRUCT(FLinearColor, "/Script/CoreUObject", "LinearColor")
    Builder.SerializeAsArray();
    UFIELD(R)
    UFIELD(G)
    UFIELD(B)
    UFIELD(A)
END_STRUCT()

BEGIN_STRUCT(FTransform, "/Script/CoreUObject", "Transform")
    UFIELD(Rotation)
    UFIELD(Translation)
    UFIELD(Scale3D)
END_STRUCT()
