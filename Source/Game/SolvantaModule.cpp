// The game's two modules: NativizedAssets holds every game class, the OrbiterData struct and
// the asset table; Solvanta is the project's main game module and holds no code of its own.
#include "Engine/Object/ClassRegistry.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, NativizedAssets)
IMPLEMENT_MODULE(FDefaultModuleImpl, Solvanta)
