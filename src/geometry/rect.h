#pragma once

namespace clipora {

// An integer rectangle; right and bottom lie just outside it.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

}  // namespace clipora
