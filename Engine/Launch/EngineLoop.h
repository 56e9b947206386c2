// FEngineLoop: one run of the engine, from boot to quit, frame by frame.
//
// Init reads the configuration, opens the platform, creates the game instance and loads the
// first level. Each Tick is one frame, in this order (other comments cite these steps by number):
//   1. platform and scripted events become key, button, cursor and wheel state;
//   2. the widgets see the cursor first and may take a left-button press and its release;
//   3. the player controller's input stack is dispatched;
//   4. the world's actors tick;
//   5. latent actions advance;
//   6. actors destroyed during the frame are freed;
//   7. a travel asked for during the frame happens;
//   8. the frame is drawn.
// Offscreen and headless runs open no audio device, and generated asset content is made only
// when first drawn or heard. The loop owns its engine services (messages, log, random), so each
// instance, in a test or in main(), starts clean.
//
// Input script timing: key, mouse and wheel events of frame F are input of frame F; a `dump`
// or `quit` of frame F happens before frame F runs (a dump of frame F shows F frames run); a
// `screenshot` of frame F saves what frame F draws.
#pragma once

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Core/Messages.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Launch/CommandLine.h"
#include "Engine/Launch/GameConfig.h"
#include "Engine/Launch/InputScript.h"
#include "Engine/Object/ObjectPtr.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IPlatform;
class FAudioDevice;
class FGameViewportRenderer;
class UWorld;
class UGameInstance;
struct FPlatformEvent;
struct FWorldStart;

class FEngineLoop
{
public:
    explicit FEngineLoop(FLaunchOptions InOptions);
    ~FEngineLoop();
    FEngineLoop(const FEngineLoop&) = delete;
    FEngineLoop& operator=(const FEngineLoop&) = delete;

    // Boots; false with OutError (one line) when the run cannot start.
    bool Init(std::string& OutError);
    // One frame; false once the run should stop (quit event, --frames reached, window closed).
    bool Tick();
    // Writes --dump-state, ends play and frees everything. Returns the exit code.
    int Shutdown();

    // Init, Tick until done, Shutdown: the exit code (0 on a normal quit, 1 when refused).
    int Run();

    UWorld* GetWorld() const { return World; }
    UGameInstance* GetGameInstance() const;
    int64 GetFrame() const { return Frame; }
    FEngineServices& GetServices() { return Services.Get(); }
    FPlayerInput& GetPlayerInput() { return Input; }

    // Performs a travel now (what step 7 does with a requested one). False, with an error
    // logged, when the level is refused: the current level stays.
    bool TravelTo(const std::string& MapName);
    // Writes the state dump now.
    bool DumpState(const std::string& Path, std::string& OutError);

private:
    void ReportError(const std::string& Message);
    // The map built but not begun, or null with the reason: a map whose content (an asset
    // recipe, a collision channel) was refused while it was built is not kept.
    UWorld* LoadCheckedMap(const std::string& MapName, std::string& OutError);
    // How this loop's levels start (StartWorld): heard by its audio device, made its game
    // instance's current world, and given the window's state just before play begins.
    FWorldStart GetWorldStart();
    // Content refused since the last look (an asset made on first use) fails the run.
    void FailOnContentErrors();
    void ApplyPlatformEvent(const FPlatformEvent& Event);
    void ApplyScriptInput();
    bool RunScriptControlEvents();   // dumps and quits of this frame; false: quit
    void PlaceCursorOnWorldPoint(const FVector& WorldPoint, int32 Line);
    void ArrangeWidgetsIfNotArranged();
    void RouteMouseToWidgets();
    void DispatchPlayerInput();
    void PerformRequestedTravel();
    void Draw(const std::vector<std::string>& Screenshots);
    void WriteViewportState();
    double NextDeltaSeconds();

    FLaunchOptions Options;
    FScopedEngineServices Services;
    // Pixels are made when drawn and samples when heard, so a run makes only what its mode uses.
    std::optional<FAssetRegistry::FContentOnDemandScope> ContentOnDemand;
    FGameConfig Config;
    FInputScript Script;
    FPlayerInput Input;
    std::unique_ptr<IPlatform> Platform;
    std::unique_ptr<FGameViewportRenderer> Renderer; // the scene, the widgets, the on-screen messages
    std::unique_ptr<FAudioDevice> Audio;             // hears the current world's sounds
    TObjectPtr<UGameInstance> GameInstance;
    UWorld* World = nullptr;             // the level in play; owned by the loop
    int64 Frame = 0;                     // frames run so far, across travels
    double LastTime = -1.0;              // platform seconds at the previous frame; < 0 before the first
    bool bQuitRequested = false;
    bool bFailed = false;                // a dump or screenshot the run asked for could not be made
    bool bInitialised = false;
    // The current world's widgets were laid out by a frame's drawing (which lays them out in every
    // mode, evaluating their bindings); until then there is no arrangement to hit-test or dump.
    bool bWidgetsArranged = false;
    int64 ControlEventsDoneFrame = -1;   // the frame whose dumps and quits already ran
    TArray<UInputComponent*> InputStackScratch; // storage for each frame's input stack
};
