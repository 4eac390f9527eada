// The flame picture: 20 x 20, a red flame with a yellow core on white.
#pragma once

#include <QImage>

namespace zz {

inline constexpr char kFlameResource[] = ":/images/flame.png";
inline constexpr char kFlameResource2x[] = ":/images/flame@2x.png";

// The program's flame resource, the sharper one for a screen of more than
// one pixel per unit, or a painted stand-in while the resource is missing.
QImage LoadFlame(qreal pixelRatio);
QImage PaintedFlame();

}  // namespace zz
