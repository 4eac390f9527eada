// A label as the game's windows use it: top-left text that wraps at the
// label's width. A one-line caption laid out with runs of spaces (a legend
// with a word at each end) is spread over the label's width, so that its
// words stay at the ends whatever the font: the caption itself is kept.
// The background is painted only behind a caption: the counters above the
// board stand on the frame's black band, which an empty label must not cut.
#pragma once

#include <QLabel>

namespace zz {

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // Whether the caption is drawn spread rather than as QLabel lays it out.
    bool spread() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zz
