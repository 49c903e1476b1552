#pragma once

#include <cmath>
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

// A figure as the texts show it, to one decimal; one that is not finite is shown as
// "out of range", never as inf or nan.
inline std::string FigureText(double value)
{
    return std::isfinite(value) ? FormatText("%.1f", value) : std::string("out of range");
}

}  // namespace clipora
