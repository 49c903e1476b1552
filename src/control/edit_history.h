#pragma once

#include <vector>

#include "control/scene_edits.h"

namespace clipora {

// The edits of one scene as whole states: undo steps back to the state before the
// last edit, redo forward again, and a new edit forgets what could be redone.
class EditHistory {
public:
    // Starts over at `state`, with nothing to undo or redo.
    void Reset(EditState state);
    void Push(EditState next);
    bool Undo();
    bool Redo();

    const EditState& Current() const { return m_current; }
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

private:
    bool Step(std::vector<EditState>& from, std::vector<EditState>& to);

    EditState m_current;
    std::vector<EditState> m_undo;
    std::vector<EditState> m_redo;
};

}  // namespace clipora
