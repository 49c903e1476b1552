#include "control/edit_history.h"

#include <utility>

namespace clipora {

void EditHistory::Reset(EditState state)
{
    m_current = std::move(state);
    m_undo.clear();
    m_redo.clear();
}

void EditHistory::Push(EditState next)
{
    m_undo.push_back(std::move(m_current));
    m_current = std::move(next);
    m_redo.clear();
}

// Undo and redo are one move in opposite directions: the current state goes on one
// stack and the top of the other becomes current.
bool EditHistory::Step(std::vector<EditState>& from, std::vector<EditState>& to)
{
    if (from.empty())
        return false;
    to.push_back(std::move(m_current));
    m_current = std::move(from.back());
    from.pop_back();
    return true;
}

bool EditHistory::Undo() { return Step(m_undo, m_redo); }

bool EditHistory::Redo() { return Step(m_redo, m_undo); }

}  // namespace clipora
