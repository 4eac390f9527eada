// The platform layer's log, silent unless asked for:
//   QT_LOGGING_RULES="zigzard.platform=true" zigzard2
// tells which way keys are read (the live keymap or events only), the keys
// the keymap watches after every layout change, keymap queries slowed by a
// slow display link, and the pace restarting its chain after a stall.
//   QT_LOGGING_RULES="zigzard.tick=true" zigzard2
// prints "tick N" at every event pump of a round, N counting from 1 over the
// whole run: scripts that watch the game judge spans in its own ticks.
#pragma once

#include <QLoggingCategory>

namespace zz {
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcTick)
}  // namespace zz
