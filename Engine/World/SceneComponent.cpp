/*
 * Places components in a tree and converts between world and relative transforms. Only relative
 * values are stored; world getters climb the parent chain through GetSocketTransform, and world
 * setters divide the parent's socket transform out before storing. The setters end in
 * SetRelativeValues, which drops repeats and otherwise calls PropagateTransformUpdate down the
 * tree. Attaching and detaching write the fields directly and then propagate themselves. Both
 * links, AttachParent and the parent's AttachChildren, are changed together in SetupAttachment,
 * which also keeps the tree free of loops.
 */
#include "Engine/World/SceneComponent.h"

#include "Engine/Core/Messages.h"
#include "Engine/Object/CoreStructs.h"
#include "Engine/World/HitResult.h"
#include "Engine/World/Actor.h"

#include <cstring>
#include <type_traits>

BEGIN_ENGINE_CLASS(USceneComponent, "SceneComponent", "/Script/Engine", CLASS_None)
    UPROP(RelativeLocation, CPF_GroupPerInstance)
    UPROP(RelativeRotation, CPF_GroupPerInstance)
    UPROP(RelativeScale3D, CPF_GroupPerInstance)
    UPROP(bVisible, CPF_GroupPerInstance)
    UPROP(bHiddenInGame, CPF_GroupPerInstance)
    UPROP(Mobility, CPF_GroupPerInstance)
    UFUNC(K2_GetComponentToWorld, FUNC_GroupPure)
    UFUNC(GetComponentLocation, FUNC_GroupPure)
    UFUNC(GetComponentRotation, FUNC_GroupPure)
    UFUNC(GetComponentScale, FUNC_GroupPure)
    UFUNC(GetForwardVector, FUNC_GroupPure)
    UFUNC(SetRelativeLocation, FUNC_GroupCallable, "NewLocation")
    UFUNC(SetRelativeRotation, FUNC_GroupCallable, "NewRotation")
    UFUNC(SetRelativeScale3D, FUNC_GroupCallable, "NewScale3D")
    UFUNC(SetWorldScale3D, FUNC_GroupCallable, "NewScale")
    UFUNC(K2_SetWorldRotation, FUNC_GroupCallableOut, "NewRotation", "bSweep", "SweepHitResult", "bTeleport")
    UFUNC(K2_SetWorldLocation, FUNC_GroupCallableOut, "NewLocation", "bSweep", "SweepHitResult", "bTeleport")
    UFUNC(K2_AttachToComponent, FUNC_GroupCallable, "Parent", "SocketName", "LocationRule", "RotationRule", "ScaleRule",
        "bWeldSimulatedBodies")
    UFUNC(SetVisibility, FUNC_GroupCallable, "bNewVisibility", "bPropagateToChildren")
    UFUNC(SetHiddenInGame, FUNC_GroupCallable, "NewHidden", "bPropagateToChildren")
    UFUNC(IsVisible, FUNC_GroupPure)
END_CLASS()

namespace
{
// Turns a world scale into a relative one, axis by axis: (2, 3, 4) over (2, 0, 0.5) gives (1, 0,
// 8).
FVector SafeDivide(const FVector& A, const FVector& B)
{
    // A collapsed parent axis leaves the child's scale collapsed too, rather than infinite.
    auto Div = [](float X, float Y) { return Y == 0.f ? 0.f : X / Y; };
    return {Div(A.X, B.X), Div(A.Y, B.Y), Div(A.Z, B.Z)};
}

// Bit for bit, so that a -0 replacing a 0 (which a dump shows) still counts as a change.
template <class T>
bool SameBits(const T& A, const T& B)
{
    // Comparing raw bytes has a meaning just for trivially copyable types. It also makes a NaN
    // equal to an identical NaN, which == would not, so a repeated NaN does not count as a change.
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&A, &B, sizeof(T)) == 0;
}
} // namespace

USceneComponent::USceneComponent() = default;

FTransform USceneComponent::GetRelativeTransform() const
{
    // The check is made on reading because RelativeRotation is public and can be written without
    // any setter. Both cached members start from a default FRotator, so they agree before the
    // first call.
    if (!SameBits(QuaternionOf, RelativeRotation))
    {
        QuaternionOf = RelativeRotation;
        RelativeQuaternion = FQuat(RelativeRotation);
    }
    return FTransform(RelativeQuaternion, RelativeLocation, RelativeScale3D);
}

FTransform USceneComponent::GetComponentTransform() const
{
    const USceneComponent* Parent = AttachParent.Get();
    // The relative transform stands on the left: it applies first, then the parent's. The parent's
    // own transform is found the same way, so the cost grows with the depth of attachment.
    return Parent ? GetRelativeTransform() * Parent->GetSocketTransform(AttachSocketName) : GetRelativeTransform();
}

FTransform USceneComponent::GetSocketTransform(FName SocketName) const { return GetComponentTransform(); }

FVector USceneComponent::GetComponentLocation() const { return GetComponentTransform().GetLocation(); }

FRotator USceneComponent::GetComponentRotation() const
{
    // Unattached, the rotation is the one that was set, angles as given.
    return AttachParent ? GetComponentTransform().Rotator() : RelativeRotation;
}

FVector USceneComponent::GetComponentScale() const { return GetComponentTransform().GetScale3D(); }

FVector USceneComponent::GetForwardVector() const
{
    return GetComponentTransform().GetRotation().RotateVector(FVector::ForwardVector);
}

void USceneComponent::SetRelativeValues(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale3D)
{
    // Code that has already written the fields directly and then passes the same values gets no
    // update from here; it must call PropagateTransformUpdate itself, as AttachToComponent does.
    if (SameBits(NewLocation, RelativeLocation) && SameBits(NewRotation, RelativeRotation) && SameBits(NewScale3D, RelativeScale3D))
        return;
    // The arguments may refer to these very fields, as when SetRelativeLocation passes
    // RelativeRotation and RelativeScale3D. Each field is assigned from its own counterpart alone,
    // so the overlap does no harm.
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    RelativeScale3D = NewScale3D;
    PropagateTransformUpdate();
}

void USceneComponent::SetRelativeLocation(FVector NewLocation) { SetRelativeValues(NewLocation, RelativeRotation, RelativeScale3D); }

void USceneComponent::SetRelativeRotation(FRotator NewRotation) { SetRelativeValues(RelativeLocation, NewRotation, RelativeScale3D); }

void USceneComponent::SetRelativeScale3D(FVector NewScale3D) { SetRelativeValues(RelativeLocation, RelativeRotation, NewScale3D); }

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
    SetRelativeValues(NewTransform.GetLocation(), NewTransform.Rotator(), NewTransform.GetScale3D());
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
    SetRelativeValues(NewLocation, NewRotation, RelativeScale3D);
}

void USceneComponent::SetWorldLocation(FVector NewLocation)
{
    const USceneComponent* Parent = AttachParent.Get();
    // The stored location is in the socket's frame, so the world point is taken back through the
    // parent's socket transform first.
    SetRelativeValues(Parent ? Parent->GetSocketTransform(AttachSocketName).InverseTransformPosition(NewLocation) : NewLocation,
                      RelativeRotation, RelativeScale3D);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation)
{
    const USceneComponent* Parent = AttachParent.Get();
    if (!Parent)
    {
        SetRelativeValues(RelativeLocation, NewRotation, RelativeScale3D);
        return;
    }
    const FTransform ParentTransform = Parent->GetSocketTransform(AttachSocketName);
    FWorldRotationMemo& Memo = WorldRotationMemo;
    // The parent's transform is part of the key, so moving the parent or attaching elsewhere needs
    // no explicit reset of the memo: a different transform fails the comparison and the relative
    // rotation is worked out again.
    if (!Memo.bValid || !SameBits(Memo.World, NewRotation) || !SameBits(Memo.Parent, ParentTransform))
    {
        Memo.World = NewRotation;
        Memo.Parent = ParentTransform;
        Memo.Relative = ParentTransform.InverseTransformRotation(NewRotation.Quaternion()).Rotator();
        Memo.bValid = true;
    }
    // With a memo hit and an unchanged RelativeRotation the bits match, and SetRelativeValues
    // returns without telling anyone.
    SetRelativeValues(RelativeLocation, Memo.Relative, RelativeScale3D);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
    const USceneComponent* Parent = AttachParent.Get();
    // A world scale of 6 under a parent scale of 2 is stored as 3; under a parent scale of 0 it is
    // stored as 0.
    SetRelativeValues(RelativeLocation, RelativeRotation,
                      Parent ? SafeDivide(NewScale, Parent->GetSocketTransform(AttachSocketName).GetScale3D()) : NewScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
    if (const USceneComponent* Parent = AttachParent.Get())
    {
        SetRelativeTransform(NewTransform.GetRelativeTransform(Parent->GetSocketTransform(AttachSocketName)));
        return;
    }
    SetRelativeTransform(NewTransform);
}

void USceneComponent::K2_SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
    SweepHitResult = FHitResult();
    SetWorldRotation(NewRotation);
}

void USceneComponent::K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
    SweepHitResult = FHitResult();
    SetWorldLocation(NewLocation);
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Ancestor) const
{
    // The walk starts at the parent, so a component does not count as attached to itself; callers
    // test that case separately. It ends because attachments form no loops.
    for (const USceneComponent* Parent = AttachParent.Get(); Parent; Parent = Parent->AttachParent.Get())
        if (Parent == Ancestor)
            return true;
    return false;
}

void USceneComponent::SetupAttachment(USceneComponent* Parent, FName SocketName)
{
    checkf(Parent != this && (!Parent || !Parent->IsAttachedTo(this)), "SetupAttachment would make an attachment loop");
    // Leaving the old parent comes first, so attaching again to the same parent moves this
    // component to the end of its children instead of listing it twice.
    if (USceneComponent* Old = AttachParent.Get())
        Old->AttachChildren.Remove(this);
    AttachParent = Parent;
    AttachSocketName = Parent ? SocketName : NAME_None;
    if (Parent)
        Parent->AttachChildren.Add(this);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName SocketName)
{
    if (!Parent)
        return false;
    if (Parent == this || Parent->IsAttachedTo(this))
    {
        ScriptMessages().Error(FormatString("AttachToComponent: %s cannot be attached to %s: it would be attached to itself",
            GetName().c_str(), Parent->GetName().c_str()));
        return false;
    }

    // The world transform has to be read before SetupAttachment changes the parent, since it is
    // computed through AttachParent.
    const FTransform OldWorld = GetComponentTransform();
    SetupAttachment(Parent, SocketName);
    // The old world transform expressed in the new socket's frame. With a socket at (100, 0, 0),
    // unrotated and unscaled, a component at (150, 0, 0) gets a kept location of (50, 0, 0).
    const FTransform KeptWorld = OldWorld.GetRelativeTransform(Parent->GetSocketTransform(SocketName));

    // The three rules are independent: location may snap while rotation keeps its world value.
    // KeepRelative leaves the stored numbers alone, so the world value may jump under the new
    // parent.
    switch (Rules.LocationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeLocation = KeptWorld.GetLocation(); break;
    case EAttachmentRule::SnapToTarget: RelativeLocation = FVector::ZeroVector; break;
    }
    switch (Rules.RotationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeRotation = KeptWorld.Rotator(); break;
    case EAttachmentRule::SnapToTarget: RelativeRotation = FRotator::ZeroRotator; break;
    }
    switch (Rules.ScaleRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeScale3D = KeptWorld.GetScale3D(); break;
    case EAttachmentRule::SnapToTarget: RelativeScale3D = FVector::OneVector; break;
    }
    // Unconditional, because a new parent can change the world transform even when no relative
    // value did.
    PropagateTransformUpdate();
    return true;
}

bool USceneComponent::K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule,
    EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies)
{
    return AttachToComponent(Parent, {LocationRule, RotationRule, ScaleRule, bWeldSimulatedBodies}, SocketName);
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
    USceneComponent* Parent = AttachParent.Get();
    if (!Parent)
        return;
    const FTransform OldWorld = GetComponentTransform();
    SetupAttachment(nullptr);
    // Without a parent, relative and world values are the same thing, so the old world parts are
    // stored unconverted. Parts not kept retain their numbers, which now read as world values.
    if (Rules.LocationRule == EDetachmentRule::KeepWorld)
        RelativeLocation = OldWorld.GetLocation();
    if (Rules.RotationRule == EDetachmentRule::KeepWorld)
        RelativeRotation = OldWorld.Rotator();
    if (Rules.ScaleRule == EDetachmentRule::KeepWorld)
        RelativeScale3D = OldWorld.GetScale3D();
    PropagateTransformUpdate();
}

TArray<USceneComponent*> USceneComponent::GetAttachChildren() const
{
    // The result is a separate list, so a callback that attaches or detaches children does not
    // disturb a loop running over it.
    TArray<USceneComponent*> Children;
    for (const TObjectPtr<USceneComponent>& Child : AttachChildren)
        if (USceneComponent* Live = Child.Get())
            Children.Add(Live);
    return Children;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    if (bVisible != bNewVisibility)
    {
        bVisible = bNewVisibility;
        OnVisibilityChanged();
    }
    // Children are visited even when this component already had the requested value, because
    // theirs may differ.
    if (bPropagateToChildren)
        for (USceneComponent* Child : GetAttachChildren())
            Child->SetVisibility(bNewVisibility, true);
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
        for (USceneComponent* Child : GetAttachChildren())
            Child->SetHiddenInGame(bNewHidden, true);
}

bool USceneComponent::ShouldRender() const
{
    const AActor* Owner = GetOwner();
    // A component without an owner is judged by its own flags alone.
    return IsVisible() && (!Owner || !Owner->IsHidden());
}

void USceneComponent::PropagateTransformUpdate()
{
    // The parent is told before its children. The new relative values are already stored by then,
    // so a child that asks for its world transform during the update gets the current one.
    OnUpdateTransform();
    for (USceneComponent* Child : GetAttachChildren())
        Child->PropagateTransformUpdate();
}
