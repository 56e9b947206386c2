/*
 * Builds a user widget's instance data from what its class holds. InitializeWidgetStatic replaces
 * the instance's tree, points the instance's properties at the new widgets, attaches property
 * bindings and finally binds the delegates recorded along the class chain. The tree comes first
 * because every later step works on its widgets or on the instance that holds it.
 */
#include "Engine/UMG/WidgetBlueprintGeneratedClass.h"

#include "Engine/UMG/ComponentDelegateBinding.h"
#include "Engine/UMG/UserWidget.h"

DEFINE_ENUM(EBindingKind, "/Script/UMG", "Function, Property")

BEGIN_STRUCT(FDynamicPropertyPath, "/Script/PropertyPath", "DynamicPropertyPath")
    UFIELD(Segments)
END_STRUCT()

BEGIN_STRUCT(FDelegateRuntimeBinding, "/Script/UMG", "DelegateRuntimeBinding")
    UFIELD(ObjectName)
    UFIELD(PropertyName)
    UFIELD(FunctionName)
    UFIELD(SourcePath)
    UFIELD(Kind)
END_STRUCT()

namespace
{
void AttachPropertyBinding(UUserWidget* UserWidget, UWidgetTree* Tree, const FDelegateRuntimeBinding& Binding)
{
    UWidget* Widget = Tree->FindWidget(FName(Binding.ObjectName));
    FName FunctionName = Binding.FunctionName;
    // An explicit FunctionName wins. With None and Segments holding "GetIconBrush", that first
    // segment becomes the function name; further segments are not read.
    if (FunctionName.IsNone() && !Binding.SourcePath.Segments.IsEmpty())
        FunctionName = FName(Binding.SourcePath.Segments[0]);
    // A refused binding is reported and skipped on its own; the caller goes on with the rest of
    // the list.
    const char* Why = !Widget ? "no widget of that name in the tree"
        : Binding.Kind != EBindingKind::Function ? "only function bindings are supported"
                                                 : nullptr;
    if (Why)
    {
        ScriptMessages().Error(FormatString("Cannot bind %s of %s to %s: %s.", Binding.PropertyName.c_str(), Binding.ObjectName.c_str(),
            FunctionName.c_str(), Why));
        return;
    }
    Widget->AddPropertyBinding(Binding.PropertyName, UserWidget, FunctionName);
}

void BindClassDelegates(UUserWidget* UserWidget, const UClass* Class)
{
    // Ends the recursion above the topmost class.
    if (!Class)
        return;
    BindClassDelegates(UserWidget, Class->GetSuperClass()); // bases first, as the class chain was built
    for (UObject* BindingObject : Class->DynamicBindingObjects)
        if (const auto* Binding = Cast<UComponentDelegateBinding>(BindingObject))
            Binding->BindDynamicDelegates(UserWidget);
}
} // namespace

void UWidgetBlueprintGeneratedClass::InitializeWidgetStatic(UUserWidget* UserWidget, const UClass* InClass, bool bHasTemplate,
    bool bAllowDynamicCreation, UWidgetTree* InWidgetTree, const TArray<UObject*>& InAnimations,
    const TArray<FDelegateRuntimeBinding>& InBindings)
{
    if (!UserWidget)
        return;
    // On a repeated call the instance still holds its earlier tree, which is destroyed before its
    // replacement is made.
    if (UWidgetTree* Old = UserWidget->WidgetTree.Get())
        DestroyObject(Old);
    // The instance works on a duplicate, so its changes do not reach the class's tree. Without a
    // source tree an empty one is created, so the steps below have a tree to search.
    UWidgetTree* Tree = InWidgetTree ? InWidgetTree->Duplicate(UserWidget)
                                     : NewObject<UWidgetTree>(UserWidget, UWidgetTree::StaticClass(), FName("WidgetTree"));
    UserWidget->WidgetTree = Tree;

    TArray<UWidget*> Widgets;
    Tree->GetAllWidgets(Widgets);
    // Matching is by name, and the pointers stored are those of the instance's own copies, not the
    // widgets of the class's tree.
    for (UWidget* Widget : Widgets)
        SetObjectPropertyByName(UserWidget, Widget->GetFName(), Widget);

    for (const FDelegateRuntimeBinding& Binding : InBindings)
        AttachPropertyBinding(UserWidget, Tree, Binding);
    // InClass decides only whose delegate bindings are used; null falls back to the instance's
    // actual class.
    BindClassDelegates(UserWidget, InClass ? InClass : UserWidget->GetClass());
}

UWidgetTree* UWidgetBlueprintGeneratedClass::FindClassWidgetTree(const UClass* InClass)
{
    // The walk goes from derived to base, so a class with its own tree hides the trees of its
    // bases.
    for (const UClass* Class = InClass; Class; Class = Class->GetSuperClass())
        for (UObject* Subobject : Class->MiscConvertedSubobjects)
            if (auto* Tree = Cast<UWidgetTree>(Subobject))
                return Tree;
    return nullptr;
}
