// The program's pictures that come in several sizes, and which size a
// screen should be shown.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace zz {

inline const QStringList kFlameSources{QStringLiteral(":/images/flame.png"),
                                       QStringLiteral(":/images/flame@2x.png")};
inline const QStringList kTitleSources{QStringLiteral(":/images/title.png"),
                                       QStringLiteral(":/images/title@2x.png")};

// The smallest source at least as wide as the screen pixels the picture
// covers, or the widest when none is: the one with all the detail the
// screen can show, and none of it made up by repeating pixels.
inline QString SharpestSource(const QStringList& sources, int screenWidth)
{
    QString best;
    int bestWidth = 0;
    for (const QString& path : sources) {
        const int w = QImage(path).width();
        const bool better =
            bestWidth < screenWidth ? w > bestWidth : w >= screenWidth && w < bestWidth;
        if (better) {
            best = path;
            bestWidth = w;
        }
    }
    return best;
}

}  // namespace zz
