// Reading outside JSON (maps, configuration files, asset recipes) without aborting, and showing
// a piece of it in a message without walking all of it.
//
// ParseJsonText never throws: a syntax error, a number outside the double range (1e400), text
// nested deeper than MaxJsonDepth or larger than MaxJsonTextBytes is an error naming the line and
// column. DescribeJsonValue writes at most a few dozen characters of a value, whatever its size
// or depth, in the form nlohmann's dump() would give it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// Deeper nesting than any map, configuration or recipe needs (the shipped files go 6 deep).
inline constexpr int MaxJsonDepth = 64;
// 64 MiB: a map of many thousands of bodies is a few megabytes.
inline constexpr size_t MaxJsonTextBytes = size_t(64) << 20;

// False with OutError ("line 3, column 7: not valid JSON (...)") when Text is not one JSON value
// within the limits above; Out is then left null.
bool ParseJsonText(const std::string& Text, nlohmann::json& Out, std::string& OutError);

// A short text of Value for messages: its dump, cut to MaxChars with "..." at the end.
std::string DescribeJsonValue(const nlohmann::json& Value, size_t MaxChars = 60);
