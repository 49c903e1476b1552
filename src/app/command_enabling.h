#pragma once

#include "app/command_ids.h"

namespace clipora {

class CChildView;

// Whether the command would act on the scene as the view shows it now; its menu item
// and toolbar button are greyed when it would not. Its keys stay bound all the same,
// so that a refusal can still say why.
bool CommandCanAct(CommandId command, CChildView& view);

}  // namespace clipora
