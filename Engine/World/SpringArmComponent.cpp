/*
 * The arm's end is computed on demand from the component's transform, the length and the offset,
 * so no end position is stored.
 */
#include "Engine/World/SpringArmComponent.h"

#include "Engine/Object/CoreStructs.h"

BEGIN_ENGINE_CLASS(USpringArmComponent, "SpringArmComponent", "/Script/Engine", CLASS_None)
    UPROP(TargetArmLength, CPF_GroupPerInstance)
    UPROP(SocketOffset, CPF_GroupPerInstance)
    UPROP(bDoCollisionTest, CPF_GroupPerInstance)
    UFUNC(SetTargetArmLength, FUNC_GroupCallable, "NewLength")
END_CLASS()

const FName USpringArmComponent::SocketName("SpringEndpoint");

USpringArmComponent::USpringArmComponent() = default;

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
    FTransform Socket = GetComponentTransform();
    const FVector Offset = FVector(-TargetArmLength, 0.f, 0.f) + SocketOffset;
    // Only rotation is applied to the offset: length 300 with SocketOffset (0, 0, 50) gives (-300,
    // 0, 50), turned but unscaled.
    Socket.SetLocation(Socket.GetLocation() + Socket.GetRotation().RotateVector(Offset));
    return Socket;
}

void USpringArmComponent::SetTargetArmLength(float NewLength)
{
    TargetArmLength = NewLength;
    // The length must be stored before this, since the socket transform is derived from it.
    PropagateTransformUpdate();
}
