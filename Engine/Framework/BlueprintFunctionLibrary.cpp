/*
 * Registers the library base as an abstract class with no functions.
 */
#include "Engine/Framework/BlueprintFunctionLibrary.h"

#include "Engine/Object/Reflection.h"

BEGIN_ENGINE_CLASS(UBlueprintFunctionLibrary, "BlueprintFunctionLibrary", "/Script/Engine", CLASS_Abstract)
END_CLASS()
