#include "Engine/Launch/EngineLoop.h"

#include "Engine/Assets/AssetRegistry.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Framework/GameInstance.h"
#include "Engine/World/GameModeBase.h"
#include "Engine/Launch/MapLoader.h"
#include "Engine/Launch/WorldStart.h"
#include "Engine/Core/FileText.h"
#include "Engine/Core/Paths.h"
#include "Engine/Launch/StateDump.h"
#include "Engine/Object/ClassRegistry.h"
#include "Engine/Physics/CollisionConfig.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/GameViewportRenderer.h"
#include "Engine/World/SceneView.h"
#include "Engine/UMG/WidgetViewport.h"
#include "Engine/World/SceneComponent.h"
#include "Engine/World/World.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr double MaxRealDeltaSeconds = 0.1;   // a stall (debugger, slow disk) must not fling the simulation
constexpr double FirstFrameSeconds = 1.0 / 60.0;

// The channels classes asked for that Config/Collision.json lacks, as one line; empty when none.
std::string TakeMissingChannels()
{
    const std::vector<std::string> Missing = FCollisionConfig::TakeMissingChannels();
    if (Missing.empty())
        return {};
    std::string Names;
    for (const std::string& Name : Missing)
        Names += (Names.empty() ? "\"" : ", \"") + Name + "\"";
    return FCollisionConfig::ProjectFilePath() + ": channels: the game's classes use " + Names + ", which the file does not name";
}

// What the content refused since the last look (channels, then asset recipes), as one line; empty
// when nothing was.
std::string TakeContentErrors()
{
    if (std::string Channels = TakeMissingChannels(); !Channels.empty())
    {
        FAssetRegistry::TakeReportedErrors();
        return Channels;
    }
    const std::vector<std::string> Errors = FAssetRegistry::TakeReportedErrors();
    if (Errors.empty())
        return {};
    return Errors.front() + (Errors.size() > 1 ? " (and " + std::to_string(Errors.size() - 1) + " more refused recipes)" : "");
}

EPlatformMode ToPlatformMode(ELaunchDisplay Display)
{
    switch (Display)
    {
    case ELaunchDisplay::Headless: return EPlatformMode::Headless;
    case ELaunchDisplay::Offscreen: return EPlatformMode::Offscreen;
    case ELaunchDisplay::Window: break;
    }
    return EPlatformMode::Windowed;
}
} // namespace

FEngineLoop::FEngineLoop(FLaunchOptions InOptions) : Options(std::move(InOptions)) {}

FEngineLoop::~FEngineLoop()
{
    if (bInitialised)
        Shutdown();
    FCollisionConfig::EndCollectingMissingChannels();
}

void FEngineLoop::ReportError(const std::string& Message)
{
    EngineLog().Write("Error", Message);
    std::fprintf(stderr, "Solvanta: %s\n", Message.c_str());
}

bool FEngineLoop::Init(std::string& OutError)
{
    if (!Options.LogFile.empty() && !EngineLog().OpenFile(Options.LogFile))
    {
        const std::string Why = DescribeUnwritableFile(Options.LogFile);
        OutError = Options.LogFile + ": cannot open the log file" + (Why.empty() ? "" : " (it " + Why + ")");
        return false;
    }
    if (Options.Seed)
        EngineRandom().Seed(*Options.Seed);
    ContentOnDemand.emplace();

    FAssetRegistry::TakeReportedErrors(); // what an earlier run of this process refused is not this run's

    // The configuration is read and checked before any class is made: class constructors read the
    // collision channels, and a bad file must be refused here, not stop the process in one of them.
    if (!FGameConfig::LoadFile(FGameConfig::ProjectFilePath(), Config, OutError))
        return false;
    // The project's channels are read once per process and then held (FCollisionConfig::Get), as
    // the classes built from them are made once per process too.
    if (!FCollisionConfig::LoadProject(OutError))
        return false;

    // Game classes register from static initialisers; they exist only once this has run.
    FCollisionConfig::BeginCollectingMissingChannels();
    FClassRegistry::Get().ProcessDeferredRegistrations();
    FModuleManager::Get().StartupModules();
    if (OutError = TakeContentErrors(); !OutError.empty())
        return false;
    if (!Options.InputFile.empty() && !Script.LoadFile(Options.InputFile, OutError))
        return false;

    FPlatformConfig PlatformConfig;
    PlatformConfig.Mode = ToPlatformMode(Options.Display);
    PlatformConfig.Width = Options.Width;
    PlatformConfig.Height = Options.Height;
    // Scripted and fixed-step runs are measured in frames, not in display refreshes.
    PlatformConfig.bVSync = Options.Display == ELaunchDisplay::Window && !Options.FixedDeltaSeconds;
    PlatformConfig.FrameCapHz = Options.FixedDeltaSeconds || Options.Display != ELaunchDisplay::Window ? 0.f : 60.f;
    // Offscreen runs are tests and screenshots, which nobody hears; an audio device would cost
    // its start, its thread and, at quit, the wait for that thread.
    PlatformConfig.bAudio = Options.Display == ELaunchDisplay::Window;
    Platform = CreatePlatform(PlatformConfig, OutError);
    if (!Platform)
        return false;
    Renderer = std::make_unique<FGameViewportRenderer>(*Platform);
    Audio = std::make_unique<FAudioDevice>(*Platform);

    UClass* GameInstanceClass = Config.ResolveGameInstanceClass();
    GameInstance = NewObject<UGameInstance>(nullptr, GameInstanceClass);
    GameInstance->Init();

    const std::string FirstLevel = Options.Level.empty() ? Config.StartMap : Options.Level;
    World = LoadCheckedMap(FirstLevel, OutError);
    if (!World)
        return false;
    StartWorld(World, GetWorldStart());
    EngineLog().Write("Launch", "level '" + FirstLevel + "' started");
    bInitialised = true;
    return true;
}

double FEngineLoop::NextDeltaSeconds()
{
    if (Options.FixedDeltaSeconds)
        return *Options.FixedDeltaSeconds;
    const double Now = Platform->GetTimeSeconds();
    const double Delta = LastTime < 0 ? FirstFrameSeconds : std::clamp(Now - LastTime, 0.0, MaxRealDeltaSeconds);
    LastTime = Now;
    return Delta;
}

void FEngineLoop::ApplyPlatformEvent(const FPlatformEvent& Event)
{
    switch (Event.Type)
    {
    case EPlatformEventType::KeyDown:
    case EPlatformEventType::KeyUp:
    case EPlatformEventType::MouseButtonDown:
    case EPlatformEventType::MouseButtonUp:
    {
        if (Event.Type == EPlatformEventType::MouseButtonDown || Event.Type == EPlatformEventType::MouseButtonUp)
            Input.SetCursorPosition(Event.Position);
        if (Event.bRepeat)
            return;
        const FKey Key = EKeys::FindKey(Event.Key);
        if (!Key.IsValid())
            return; // a key the engine has no name for binds nothing
        const bool bDown = Event.Type == EPlatformEventType::KeyDown || Event.Type == EPlatformEventType::MouseButtonDown;
        Input.InputKey(Key, bDown ? IE_Pressed : IE_Released);
        return;
    }
    case EPlatformEventType::MouseMove: Input.SetCursorPosition(Event.Position); return;
    case EPlatformEventType::MouseWheel: Input.InputAxis(EKeys::MouseWheelAxis, Event.WheelDelta); return;
    case EPlatformEventType::WindowResized: return; // the viewport size is read from the platform each frame
    case EPlatformEventType::Quit: bQuitRequested = true; return;
    }
}

void FEngineLoop::PlaceCursorOnWorldPoint(const FVector& WorldPoint, int32 Line)
{
    APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
    FMinimalViewInfo View;
    if (Player)
        Player->GetCameraView(View);
    const FPlatformSize Size = Platform->GetViewportSize();
    const FSceneView SceneView(View, FVector2D(float(Size.Width), float(Size.Height)));
    FVector2D Screen;
    if (!SceneView.ProjectWorldToScreen(WorldPoint, Screen))
    {
        ReportError(Options.InputFile + ":" + std::to_string(Line) + ": mouse-world: the point is behind the player's view; the cursor stays");
        return;
    }
    Input.SetCursorPosition(Screen);
}

void FEngineLoop::ApplyScriptInput()
{
    for (const FInputScriptEvent* Event : Script.EventsAt(Frame))
    {
        switch (Event->Type)
        {
        case EInputScriptEventType::Key: Input.InputKey(Event->Key, Event->bDown ? IE_Pressed : IE_Released); break;
        case EInputScriptEventType::Mouse: Input.SetCursorPosition(Event->Position); break;
        case EInputScriptEventType::MouseWorld: PlaceCursorOnWorldPoint(Event->WorldPoint, Event->Line); break;
        case EInputScriptEventType::Wheel: Input.InputAxis(EKeys::MouseWheelAxis, Event->WheelDelta); break;
        default: break;
        }
    }
}

bool FEngineLoop::RunScriptControlEvents()
{
    if (ControlEventsDoneFrame == Frame)
        return !bQuitRequested;
    ControlEventsDoneFrame = Frame;
    for (const FInputScriptEvent* Event : Script.EventsAt(Frame))
    {
        if (Event->Type == EInputScriptEventType::Dump)
        {
            std::string Error;
            if (!DumpState(Event->File, Error))
            {
                ReportError(Error);
                bFailed = true;
            }
        }
        else if (Event->Type == EInputScriptEventType::Quit)
            bQuitRequested = true;
    }
    return !bQuitRequested;
}

void FEngineLoop::WriteViewportState()
{
    const FPlatformSize Size = Platform->GetViewportSize();
    FWorldViewportState& State = World->ViewportState;
    State.ViewportSize = FVector2D(float(Size.Width), float(Size.Height));
    State.CursorPosition = Input.GetCursorPosition();
    State.bHasCursor = State.bHasCursor || Input.HasCursorPosition();
    APlayerController* Player = World->GetFirstPlayerController();
    const bool bShown = Player && Player->bShowMouseCursor;
    if (bShown != State.bCursorShown || Frame == 0)
        Platform->SetCursorVisible(bShown);
    State.bCursorShown = bShown;
}

void FEngineLoop::ArrangeWidgetsIfNotArranged()
{
    // Hit tests and dumps use the arrangement the last frame drew, as the player saw it. Laying
    // out again would evaluate every binding a second time in a frame; only a headless world that
    // no frame has drawn yet (the first frame, a dump before it) needs a layout of its own.
    if (World && !bWidgetsArranged && !Platform->CanDraw())
    {
        ArrangeViewport(GetViewportLayers(World->ViewportWidgets), World->ViewportState.ViewportSize, nullptr);
        bWidgetsArranged = true;
    }
}

void FEngineLoop::RouteMouseToWidgets()
{
    ArrangeWidgetsIfNotArranged();
    const FVector2D Cursor = Input.GetCursorPosition();
    if (Input.HasCursorPosition())
        HandleViewportMouse(World, EWidgetMouseEvent::Move, Cursor);
    const TArray<FKeyEventRecord> Events = Input.GetFrameEvents();
    int32 Removed = 0;
    for (int32 I = 0; I < Events.Num(); ++I)
    {
        const FKeyEventRecord& Event = Events[size_t(I)];
        if (Event.Key != EKeys::LeftMouseButton)
            continue;
        const EWidgetMouseEvent Mouse = Event.Event == IE_Pressed ? EWidgetMouseEvent::ButtonDown : EWidgetMouseEvent::ButtonUp;
        if (HandleViewportMouse(World, Mouse, Cursor))
            Input.ConsumeFrameEvent(I - Removed++);
    }
}

void FEngineLoop::DispatchPlayerInput()
{
    APlayerController* Player = World->GetFirstPlayerController();
    if (!IsValid(Player))
        return;
    // The stack's storage is kept from frame to frame (taken out while in use).
    TArray<UInputComponent*> Stack;
    Stack.swap(InputStackScratch);
    Player->BuildInputStack(Stack);
    Input.ProcessInputStack(Stack, false);
    InputStackScratch.swap(Stack);
}

UWorld* FEngineLoop::LoadCheckedMap(const std::string& MapName, std::string& OutError)
{
    UWorld* Loaded = FMapLoader::LoadMap(MapName, Config, OutError);
    if (Loaded && !(OutError = TakeContentErrors()).empty())
    {
        UWorld::DestroyWorld(Loaded, EEndPlayReason::Quit);
        return nullptr;
    }
    return Loaded;
}

FWorldStart FEngineLoop::GetWorldStart()
{
    // The world sees the window before its first begin play, as it does before every frame.
    return {GameInstance.Get(), Audio.get(), [this] { WriteViewportState(); }};
}

void FEngineLoop::FailOnContentErrors()
{
    if (const std::string Error = TakeContentErrors(); !Error.empty())
    {
        ReportError(Error);
        bFailed = true;
    }
}

bool FEngineLoop::TravelTo(const std::string& MapName)
{
    std::string Error;
    // The next level is built before the current one ends, so a refused level leaves the
    // player where they were instead of in no level at all.
    UWorld* NextWorld = LoadCheckedMap(MapName, Error);
    if (!NextWorld)
    {
        ReportError("travel refused, staying in '" + World->GetMapName().ToString() + "': " + Error);
        return false;
    }
    UWorld* Leaving = World;
    World = NextWorld;
    bWidgetsArranged = false;
    StartWorld(World, GetWorldStart(), Leaving);
    EngineLog().Write("Launch", "travelled to '" + MapName + "'");
    return true;
}

void FEngineLoop::PerformRequestedTravel()
{
    if (!World->PendingTravel)
        return;
    const FName Next = *World->PendingTravel;
    World->PendingTravel.reset();
    World->PendingTravelOptions.clear();
    TravelTo(Next.ToString());
}

void FEngineLoop::Draw(const std::vector<std::string>& Screenshots)
{
    // The renderer begins the frame itself; headless platforms draw nothing, but the renderer still
    // lays the widgets out for hit tests.
    Renderer->RenderFrame(World);
    bWidgetsArranged = World != nullptr;
    for (const std::string& File : Screenshots)
    {
        std::string Error;
        if (!Platform->SaveScreenshot(File, Error))
        {
            ReportError("screenshot " + File + ": " + Error);
            bFailed = true;
        }
    }
    Platform->Present();
}

bool FEngineLoop::Tick()
{
    if (!bInitialised || bQuitRequested || (Options.MaxFrames && Frame >= *Options.MaxFrames))
        return false;
    ScriptMessages().CurrentFrame = Frame;
    if (!RunScriptControlEvents())
        return false;

    Input.BeginFrame();
    std::vector<FPlatformEvent> Events;
    Platform->PollEvents(Events);
    for (const FPlatformEvent& Event : Events)
        ApplyPlatformEvent(Event);
    ApplyScriptInput();
    WriteViewportState();

    RouteMouseToWidgets();
    DispatchPlayerInput();

    const double Delta = NextDeltaSeconds();
    World->Tick(float(Delta));
    ScriptMessages().TickScreen(float(Delta));
    PerformRequestedTravel();

    std::vector<std::string> Screenshots;
    for (const FInputScriptEvent* Event : Script.EventsAt(Frame))
        if (Event->Type == EInputScriptEventType::Screenshot)
            Screenshots.push_back(Event->File);
    Draw(Screenshots);

    // A recipe refused while the level plays (an asset made on first use) fails the run.
    FailOnContentErrors();

    ++Frame;
    return !bQuitRequested && !(Options.MaxFrames && Frame >= *Options.MaxFrames);
}

bool FEngineLoop::DumpState(const std::string& Path, std::string& OutError)
{
    ArrangeWidgetsIfNotArranged();
    FStateDumpInfo Info;
    Info.Frame = Frame;
    Info.Time = World ? World->GetTimeSeconds() : 0.0;
    return WriteStateDump(Path, BuildStateDump(World, Info), OutError);
}

int FEngineLoop::Shutdown()
{
    if (!bInitialised)
        return 1;
    bInitialised = false;
    ScriptMessages().CurrentFrame = Frame;
    // A dump or quit at the frame the run stopped on still belongs to the run.
    RunScriptControlEvents();
    const size_t Unused = std::count_if(Script.GetEvents().begin(), Script.GetEvents().end(),
        [&](const FInputScriptEvent& E) { return E.Frame > Frame || (E.Frame == Frame && E.Type != EInputScriptEventType::Dump && E.Type != EInputScriptEventType::Quit); });
    if (Unused > 0)
        EngineLog().Write("Launch", std::to_string(Unused) + " input script events after the last frame (" + std::to_string(Frame)
            + ") were not used");

    if (!Options.ScreenshotFile.empty())
        Draw({Options.ScreenshotFile});
    if (!Options.DumpStateFile.empty())
    {
        std::string Error;
        if (!DumpState(Options.DumpStateFile, Error))
        {
            ReportError(Error);
            bFailed = true;
        }
    }

    Audio->StopAll();
    Audio->Detach();
    UWorld::DestroyWorld(World, EEndPlayReason::Quit);
    World = nullptr;
    if (UGameInstance* Instance = GameInstance.Get())
    {
        Instance->CurrentWorld = nullptr;
        Instance->Shutdown();
        DestroyObject(Instance);
    }
    GameInstance = nullptr;
    Audio.reset();
    Renderer.reset();
    Platform.reset();
    FailOnContentErrors();
    if (EngineLog().HasWriteFailed())
    {
        std::fprintf(stderr, "Solvanta: %s: writing the log file failed\n", Options.LogFile.c_str());
        bFailed = true;
    }
    ContentOnDemand.reset();
    return bFailed ? 1 : 0;
}

int FEngineLoop::Run()
{
    std::string Error;
    if (!Init(Error))
    {
        std::fprintf(stderr, "Solvanta: %s\n", Error.c_str());
        EngineLog().Write("Error", Error);
        return 1;
    }
    while (Tick())
    {
    }
    return Shutdown();
}

UGameInstance* FEngineLoop::GetGameInstance() const { return GameInstance.Get(); }
