// An environment variable set, or removed, for one scope and put back as it was when the scope
// ends, so a test that points the engine at its own content or drivers leaves the next test the
// environment it found, in any order the tests run.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class FScopedEnv
{
public:
    // Value null: the variable is removed for the scope.
    FScopedEnv(const char* InName, const char* Value) : Name(InName)
    {
        if (const char* Old = std::getenv(Name))
        {
            Previous = Old;
        }
        if (Value)
        {
            setenv(Name, Value, 1);
        }
        else
        {
            unsetenv(Name);
        }
    }
    ~FScopedEnv()
    {
        if (Previous)
        {
            setenv(Name, Previous->c_str(), 1);
        }
        else
        {
            unsetenv(Name);
        }
    }

private:
    const char* Name;
    std::optional<std::string> Previous;
};

