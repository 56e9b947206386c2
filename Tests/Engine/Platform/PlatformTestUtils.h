// Helpers for the platform tests: an environment variable set for one scope, and a scratch folder.
#pragma once

#include <cstdlib>
#include <filesystem>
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

inline std::filesystem::path PlatformScratchDir(const std::string& TestName)
{
    const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("solvanta-platform-" + TestName);
    std::filesystem::create_directories(Dir);
    return Dir;
}
