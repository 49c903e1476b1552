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

bool EditHistory::Undo()
{
    if (m_undo.empty())
        return false;
    m_redo.push_back(std::move(m_current));
    m_current = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool EditHistory::Redo()
{
    if (m_redo.empty())
        return false;
    m_undo.push_back(std::move(m_current));
    m_current = std::move(m_redo.back());
    m_redo.pop_back();
    return true;
}

}  // namespace clipora
