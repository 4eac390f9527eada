// The rules window, Form2.
#pragma once

namespace zz {

// Loads the rules window unless it is loaded already, and shows it.
void ShowRulesWindow();

}  // namespace zz
