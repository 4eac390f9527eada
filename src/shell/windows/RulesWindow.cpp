#include "shell/windows/RulesWindow.h"

namespace zz {

void ShowRulesWindow() {}

}  // namespace zz
