#pragma once

#include <optional>
#include <string>

namespace clipora {

// Why no window can be opened with the platform Qt is going to choose, or nothing when
// one can. Looked at before the application object exists, because Qt aborts when its
// platform cannot start.
std::optional<std::string> MissingDisplayReason();

}  // namespace clipora
