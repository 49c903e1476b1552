#pragma once

#include <QKeyEvent>
#include <QKeySequence>

#include <span>

#include "app/command_ids.h"

namespace clipora {

struct Accelerator {
    QKeySequence key;
    CommandId command;
};

// The main window's keyboard accelerators, in table order.
std::span<const Accelerator> AcceleratorTable();

// Whether a key press is one of the table's keys.
bool IsAcceleratorKey(const QKeyEvent& event);

}  // namespace clipora
