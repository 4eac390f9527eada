/*
 * Draws the game's captions as plain, top-left, word-wrapped text. paintEvent fills the palette's
 * window colour only when there is text, then either leaves the drawing to QLabel or, when
 * spread() says so, draws the words itself. In that case the runs of spaces are stretched alike,
 * so that the last word ends at the right edge.
 */
#include "qt/CaptionLabel.h"

#include <QPainter>
#include <QRegularExpression>

namespace zz {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Qt does not clear the background first, so an empty label leaves whatever lies beneath it
    // showing.
    setAttribute(Qt::WA_NoSystemBackground);
}

bool CaptionLabel::spread() const
{
    const QString t = text();
    // "Vert  Bleu" spreads; "A B" (single space), "  A B  " (doubled spaces only at the ends,
    // removed by trimmed) and any text with a line break do not.
    return !t.contains(QLatin1Char('\n')) && t.trimmed().contains(QLatin1String("  "));
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty()) QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
    if (!spread()) {
        QLabel::paintEvent(event);
        return;
    }
    // The words keep their widths; the runs of spaces between them shrink
    // alike, so the line fills the label exactly.
    static const QRegularExpression kRun(QStringLiteral("( +)"));
    const QString t = text();
    const QFontMetricsF fm(font());
    const QRectF area = contentsRect();
    QStringList words;
    qreal wordsWidth = 0, gapsWidth = 0;
    qsizetype from = 0;
    for (auto it = kRun.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        words << t.mid(from, m.capturedStart() - from);
        gapsWidth += fm.horizontalAdvance(m.captured());
        from = m.capturedEnd();
    }
    words << t.mid(from);
    for (const QString& w : words) wordsWidth += fm.horizontalAdvance(w);
    // Example: area 200, words 120, gaps 20 gives scale (200 - 120) / 20 = 4, so each run is drawn
    // four times its natural width; words wider than the area give 0, and the words touch.
    const qreal scale = gapsWidth > 0 ? qMax<qreal>(0, area.width() - wordsWidth) / gapsWidth : 0;

    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    qreal x = area.left();
    int i = 0;
    // The same matches again, so words[i] is the word before the i-th run; the last word is left
    // to the end.
    for (auto it = kRun.globalMatch(t); it.hasNext(); ++i) {
        const auto m = it.next();
        p.drawText(QPointF(x, area.top() + fm.ascent()), words[i]);
        x += fm.horizontalAdvance(words[i]) + fm.horizontalAdvance(m.captured()) * scale;
    }
    // The last word is set flush with the right edge.
    const QString last = words.back();
    // Setting it from the right edge rather than from x keeps rounding in the gaps from moving the
    // end.
    p.drawText(QPointF(area.right() - fm.horizontalAdvance(last), area.top() + fm.ascent()), last);
}

}  // namespace zz
