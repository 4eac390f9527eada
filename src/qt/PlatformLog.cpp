#include "qt/PlatformLog.h"

namespace zz {
// Warnings and above only by default; the layer logs below that level.
Q_LOGGING_CATEGORY(lcPlatform, "zigzard.platform", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTick, "zigzard.tick", QtWarningMsg)
}  // namespace zz
