// A world per test with fresh script messages, and helpers to create, paint and click the test
// widgets on its viewport.
#pragma once

#include "RecordingPaintContext.h"
#include "TestWidgets.h"

#include "Engine/Core/Messages.h"
#include "Engine/UMG/WidgetBlueprintLibrary.h"
#include "Engine/UMG/WidgetViewport.h"
#include "Engine/World/World.h"

#include <gtest/gtest.h>

class UMGViewportTest : public testing::Test
{
protected:
    void SetUp() override { World = UWorld::CreateWorld("UMGTestLevel"); }
    void TearDown() override { UWorld::DestroyWorld(World); }

    template <class T>
    T* AddWidget(int32 ZOrder = 0)
    {
        auto* Widget = Cast<T>(UWidgetBlueprintLibrary::Create(World, T::StaticClass(), nullptr));
        if (Widget)
            Widget->AddToViewport(ZOrder);
        return Widget;
    }

    void SetViewport(float Width, float Height) { World->ViewportState.ViewportSize = {Width, Height}; }

    FRecordingPaintContext Paint()
    {
        FRecordingPaintContext Context;
        PaintViewport(World, Context);
        return Context;
    }

    bool Press(const FVector2D& At) { return HandleViewportMouse(World, EWidgetMouseEvent::ButtonDown, At); }
    bool Release(const FVector2D& At) { return HandleViewportMouse(World, EWidgetMouseEvent::ButtonUp, At); }

    // The dump's entry for the widget named Name (a test failure when there is none).
    FWidgetDescription Describe(const char* Name) const
    {
        for (const FWidgetDescription& Description : DescribeViewport(World))
            if (Description.Name == Name)
                return Description;
        ADD_FAILURE() << "no widget named " << Name << " on the viewport";
        return {};
    }

    FScopedEngineServices Services;
    UWorld* World = nullptr;
};

// Rectangles compared to a hundredth of a pixel.
inline void ExpectRectNear(const FPaintRect& Actual, const FPaintRect& Expected, const char* What)
{
    constexpr float Tolerance = 0.01f;
    EXPECT_NEAR(Actual.Position.X, Expected.Position.X, Tolerance) << What;
    EXPECT_NEAR(Actual.Position.Y, Expected.Position.Y, Tolerance) << What;
    EXPECT_NEAR(Actual.Size.X, Expected.Size.X, Tolerance) << What;
    EXPECT_NEAR(Actual.Size.Y, Expected.Size.Y, Tolerance) << What;
}
