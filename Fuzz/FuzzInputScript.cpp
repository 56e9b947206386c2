// libFuzzer target: the input-script reader (--input).
#include "Fuzz/FuzzSupport.h"

#include "Engine/Launch/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzInitEngineOnce();
    FInputScript Script;
    std::string Error;
    // Events are queried only after a successful parse.
    if (Script.Parse(FuzzText(Data, Size), "fuzz.txt", Error))
        (void)Script.EventsAt(0);
    return 0;
}
