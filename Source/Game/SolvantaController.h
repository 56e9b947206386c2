// SolvantaController: the player controller of the play levels. It shows the cursor and turns each
// press of the left button into a click on the ring under the cursor, which starts that ring's
// drag; the release reaches every ring through the rings' own bindings.
#pragma once

#include "Engine/World/PlayerController.h"
#include "Engine/Input/Keys.h"

class SolvantaController : public APlayerController
{
    DECLARE_CLASS(SolvantaController, APlayerController)

public:
    SolvantaController();

    virtual void InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_0(FKey Key);

private:
    static void InitClass(UClass* Class);
};
