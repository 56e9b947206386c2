// Instance initialisation of user widgets: copying the class's tree into a new instance and
// attaching what the class recorded for it (property bindings and click bindings).
//
// A widget class's InitializeNativeClassData calls InitializeWidgetStatic with the tree it built
// at class initialisation and its list of property bindings. The copy's widgets fill the
// instance's object properties of the same names (StartButton -> the property StartButton), every
// binding of kind Function is attached to its widget with the instance as the object its
// function is called on, and every UComponentDelegateBinding in the class's (and its bases')
// DynamicBindingObjects is bound.
#pragma once

#include "Engine/Object/Reflection.h"

class UUserWidget;
class UWidgetTree;

enum class EBindingKind : uint8
{
    Function,  // call the function by name each frame and use its result
    Property,  // read a property of the instance (not used by the game; reported as unsupported)
};

// The path from the instance to the bound value; a single segment names a function.
struct FDynamicPropertyPath
{
    TArray<FString> Segments;

    FDynamicPropertyPath() = default;
    explicit FDynamicPropertyPath(FString Single) { Segments.Add(std::move(Single)); }
    bool operator==(const FDynamicPropertyPath&) const = default;
};

struct FDelegateRuntimeBinding
{
    FString ObjectName;               // the widget's name in the tree ("Icon")
    FName PropertyName;               // the widget property it drives ("Brush")
    FName FunctionName;               // the instance's function to call ("GetIconBrush")
    FDynamicPropertyPath SourcePath;  // names the function when FunctionName is None
    EBindingKind Kind = EBindingKind::Function;

    bool operator==(const FDelegateRuntimeBinding&) const = default;
};

DECLARE_ENUM(EBindingKind)
DECLARE_STRUCT(FDynamicPropertyPath)
DECLARE_STRUCT(FDelegateRuntimeBinding)

class UWidgetBlueprintGeneratedClass
{
public:
    // bHasTemplate and bAllowDynamicCreation are the caller's description of how the widget is
    // made; only dynamic creation without a template exists here. Animations are accepted and
    // ignored (no widget class has any). A null tree leaves the instance without widgets.
    static void InitializeWidgetStatic(UUserWidget* UserWidget, const UClass* InClass, bool bHasTemplate,
        bool bAllowDynamicCreation, UWidgetTree* InWidgetTree, const TArray<UObject*>& InAnimations,
        const TArray<FDelegateRuntimeBinding>& InBindings);

    // The first widget tree among the class's (or its nearest base's) MiscConvertedSubobjects.
    static UWidgetTree* FindClassWidgetTree(const UClass* InClass);
};
