/*
 * Splits a help line at its first colon and trims the end of each half.
 */
#include "app/help_lines.h"

namespace clipora {

namespace {

std::string WithoutTrailingSpaces(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

HelpRow SplitHelpLine(std::string_view line)
{
    // "F1 : Help " gives "F1" and " Help"; later colons stay in the action.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return {WithoutTrailingSpaces(line), std::string()};
    }
    return {WithoutTrailingSpaces(line.substr(0, colon)), WithoutTrailingSpaces(line.substr(colon + 1))};
}

}  // namespace clipora
