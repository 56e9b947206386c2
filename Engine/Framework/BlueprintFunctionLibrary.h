// UBlueprintFunctionLibrary: the base of the engine's static function libraries.
//
// A library holds no state; its functions are static, reflected with FUNC_GroupStatic so that
// scripts call them by name with no object of their own. The class exists so that each library
// has a reflected class to hang those functions on and to be found by under "/Script/Engine".
#pragma once

#include "Engine/Object/Object.h"

class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UBlueprintFunctionLibrary, UObject)
};
