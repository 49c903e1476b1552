#pragma once

#include <string>
#include <string_view>

namespace clipora {

// The help list's lines, "key:action", ended by an empty string; the spaces before
// each colon are part of the text.
extern const char* const g_helpLines[];

struct HelpRow {
    std::string key;
    std::string action;
};

// key = the text before the first colon, action = the text after it, each without
// trailing spaces; leading spaces stay. A line without a colon has an empty action.
HelpRow SplitHelpLine(std::string_view line);

}  // namespace clipora
