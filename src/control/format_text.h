#pragma once

#include <cstdio>
#include <string>

namespace clipora {

// printf-style formatting into a string, for the explanation and figure texts, which
// are all well under the buffer's length.
template <typename... Args>
std::string FormatText(const char* format, Args... args)
{
    char text[320];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace clipora
