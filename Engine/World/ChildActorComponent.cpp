/*
 * Ties the life of one spawned actor to this component's registration. Registering, or changing
 * the class while registered, destroys the current child and then spawns, fills, attaches and
 * finishes a new one, in that order. Unregistering destroys the child.
 */
#include "Engine/World/ChildActorComponent.h"

#include "Engine/Core/Messages.h"
#include "Engine/World/Actor.h"
#include "Engine/World/World.h"

BEGIN_ENGINE_CLASS(UChildActorComponent, "ChildActorComponent", "/Script/Engine", CLASS_None)
    UPROP(ChildActorClass, CPF_GroupPerInstance)
    UPROP(ChildActorTemplate, CPF_GroupPerInstance)
    UPROP(ChildActor, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient)
    UFUNC(GetChildActor, FUNC_GroupPure)
    UFUNC(SetChildActorClass, FUNC_GroupCallable, "InClass")
END_CLASS()

UChildActorComponent::UChildActorComponent() = default;

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> InClass)
{
    ChildActorClass = InClass;
    // Before registration only the class is stored; OnRegister makes the child from it later.
    if (IsRegistered())
        CreateChildActor();
}

void UChildActorComponent::CreateChildActor()
{
    // Runs ahead of the checks below, so setting a null class on a registered component removes
    // the old child and leaves none.
    DestroyChildActor();
    UWorld* World = GetWorld();
    UClass* Class = ChildActorClass.Get();
    if (!World || !Class)
        return;

    const FTransform Transform = GetComponentTransform();
    AActor* Child = World->SpawnActorDeferred(Class, Transform, GetOwner());
    if (!Child)
        return;
    if (const AActor* Template = ChildActorTemplate.Get())
    {
        // The child must be of the template's class or derive from it, so it has the properties
        // being copied.
        if (Child->IsA(Template->GetClass()))
            CopyReflectedProperties(Template, Child);
        else
            EngineLog().Write("World", FormatString("child actor template %s is not a %s; its values are not used",
                Template->GetName().c_str(), Class->GetName().c_str()));
    }
    // Stored before the spawn finishes, so GetChildActor() already answers for code that runs
    // during finishing.
    ChildActor = Child;
    // Attached before it finishes, so its components register where they will be drawn.
    if (USceneComponent* ChildRoot = Child->GetRootComponent())
    {
        ChildRoot->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetIncludingScale);
        // A hidden holder starts its actor hidden; SetVisibility with propagation shows it later.
        if (!bVisible)
            ChildRoot->SetVisibility(false, true);
    }
    World->FinishSpawningActor(Child, Transform);
}

void UChildActorComponent::DestroyChildActor()
{
    if (AActor* Child = ChildActor.Get())
        Child->Destroy();
    ChildActor = nullptr;
}

void UChildActorComponent::OnRegister()
{
    Super::OnRegister();
    CreateChildActor();
}

void UChildActorComponent::OnUnregister()
{
    DestroyChildActor();
    Super::OnUnregister();
}
