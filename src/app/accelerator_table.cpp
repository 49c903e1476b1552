/*
 * Lists which keys run which commands and answers whether a key press is one of them.
 * IsAcceleratorKey scans the same table that AcceleratorTable hands out, so a new row reaches
 * both.
 */
#include "app/accelerator_table.h"

#include <array>

namespace clipora {

std::span<const Accelerator> AcceleratorTable()
{
    // Enter covers both Return and the keypad's Enter: the shortcut map retries a
    // keypad key without its keypad modifier, but Key_Enter and Key_Return differ.
    static const std::array<Accelerator, 16> table{{
        {QKeySequence(Qt::CTRL | Qt::Key_C), CommandId::EditCopy},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), CommandId::EditCopy},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), CommandId::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_X), CommandId::EditCut},
        {QKeySequence(Qt::CTRL | Qt::Key_V), CommandId::EditPaste},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), CommandId::EditPaste},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), CommandId::EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), CommandId::EditUndo},
        {QKeySequence(Qt::CTRL | Qt::Key_P), CommandId::Play},
        {QKeySequence(Qt::Key_F1), CommandId::Help},
        {QKeySequence(Qt::Key_F6), CommandId::NextPane},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), CommandId::PrevPane},
        {QKeySequence(Qt::Key_Return), CommandId::StartClipping},
        {QKeySequence(Qt::Key_Enter), CommandId::StartClipping},
        {QKeySequence(Qt::Key_Right), CommandId::NextScene},
        {QKeySequence(Qt::Key_Space), CommandId::ResetScene},
    }};
    // The span points into a function-local static, so it stays valid after the return.
    return table;
}

bool IsAcceleratorKey(const QKeyEvent& event)
{
    // Drops the keypad flag, which no row carries: the keypad's Enter arrives as Key_Enter with
    // that flag and matches only without it. Other modifiers must match exactly, so Ctrl+Shift+C
    // is not Ctrl+C.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    for (const Accelerator& accelerator : AcceleratorTable()) {
        if (accelerator.key == pressed) {
            return true;
        }
    }
    return false;
}

}  // namespace clipora
