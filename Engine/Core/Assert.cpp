/*
 * Ends the program on a failed check, but only reports a failed ensure and returns.
 */
#include "Engine/Core/Assert.h"

#include "Engine/Core/Messages.h"

#include <cstdio>
#include <cstdlib>

void ReportCheckFailure(const char* Expression, const char* Message, const char* File, int Line)
{
    std::fprintf(stderr, "Fatal: check failed: %s %s (%s:%d)\n", Expression, Message, File, Line);
    // abort need not flush open streams, so the text is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void ReportEnsureFailure(const char* Expression, const char* File, int Line)
{
    ScriptMessages().Error(FormatString("Ensure condition failed: %s [File:%s] [Line: %d]", Expression, File, Line));
}
