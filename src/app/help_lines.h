#pragma once

#include <string>
#include <string_view>

namespace clipora {

// A help-list line of the command table, "key:action", split into its two columns.
struct HelpRow {
    std::string key;
    std::string action;
};

// key = the text before the first colon, action = the text after it, each without
// trailing spaces; leading spaces stay. A line without a colon has an empty action.
HelpRow SplitHelpLine(std::string_view line);

}  // namespace clipora
