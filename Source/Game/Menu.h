// Menu: the title screen widget of the menu level: a title picture, a second picture below it
// and the line "Press Space to begin" placed from the bottom centre. It has no functions, bindings
// or state; the menu level creates it and handles Space.
#pragma once

#include "Engine/UMG/UserWidget.h"

class UImage;

class Menu : public UUserWidget
{
    DECLARE_CLASS(Menu, UUserWidget)

public:
    TObjectPtr<UImage> Image_131; // the title picture
    TObjectPtr<UImage> Image_209; // the second picture

    void InitializeNativeClassData() override;

private:
    static void InitClass(UClass* Class);
};
