/*
 * Paints a score chart into a given rectangle with QPainter: background, plot frame, bands, axes,
 * series lines, symbols and legend, in that order, so that later layers cover earlier ones. The
 * plot's place comes from font metrics. Room is left on the left for the tick labels and their
 * title, on the right for the legend, above for the winners' symbols, and below for the round
 * numbers and caption. Frame turns a round and a total into a point. Every painting helper reads
 * the same Frame, so the bands, grid, lines and symbols line up. The painter's state is saved and
 * restored around the whole drawing.
 */
#include "dialogs/score_chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "dialogs/chart_symbols.h"
#include "platform/qt_text.h"

namespace zunpa::qt {
namespace {

// The background comes from the shared chart colour; the other colours are fixed here.
const QColor kGround = QColor::fromRgb(ui::kChartBackground);
const QColor kInk(0xD8, 0xDE, 0xE9);
const QColor kFaintInk(0x9A, 0xA3, 0xB2);
const QColor kGrid(0x2C, 0x33, 0x40);
const QColor kZeroLine(0x6B, 0x75, 0x85);
// The band is white at low alpha, so the grid and lines stay visible through it.
const QColor kBand(0xFF, 0xFF, 0xFF, 0x1C);
constexpr qreal kSymbolRadius = 4.5;
constexpr qreal kPad = 10;
constexpr qreal kSampleWidth = 26;

// One row of the symbol key: the symbol drawn, and its text.
struct LegendLine {
  ChartSymbol symbol;
  const char* text;
};

// The legend lists the symbols in this order, below the series rows.
constexpr LegendLine kSymbolLegend[] = {{ChartSymbol::Halved, "半減"},
                                        {ChartSymbol::Doubled, "倍増"},
                                        {ChartSymbol::ZunpaWin, "ズンパ勝ち"},
                                        {ChartSymbol::CounterWin, "ズンパ返し"},
                                        {ChartSymbol::ZunpaLoss, "ズンパ負け"}};
constexpr const char* kBandLegend = "ズンパの回";
constexpr const char* kTotalsTitle = "得点";

// Rounds 0 (the start, every total 0) to 20 across, totals up.
struct Frame {
  QRectF plot;
  ui::ChartAxis axis;
  // Example: a plot 400 px wide with 20 rounds gives 20 px per round, so round 5 lies 100 px right
  // of the plot's left edge.
  qreal RoundWidth() const { return plot.width() / kRoundsInGame; }
  qreal X(qreal round) const { return plot.left() + round * RoundWidth(); }
  qreal Y(int total) const {
    // The span is at least 1, so equal low and high totals never divide by zero. Example: low -50,
    // high 150 and a 200 px plot put total 0 at 50 px above the bottom.
    const qreal span = std::max(1, axis.high - axis.low);
    return plot.bottom() - (total - axis.low) * plot.height() / span;
  }
  QPointF At(int round, int total) const { return {X(round), Y(total)}; }
};

// The legend width is the line sample, an 8 px gap, the widest text among the band label, the
// series names and the symbol texts, and the pad.
qreal LegendWidth(const QFontMetricsF& metrics, const ui::ScoreChart& chart) {
  qreal widest = metrics.horizontalAdvance(QString::fromUtf8(kBandLegend));
  for (const ui::ChartSeries& series : chart.series)
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(series.name)));
  for (const LegendLine& line : kSymbolLegend)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(line.text)));
  return kSampleWidth + 8 + widest + kPad;
}

Frame FrameOf(const QRectF& area, const QFontMetricsF& small, const ui::ScoreChart& chart, qreal legendWidth) {
  // The label column is as wide as the widest of the axis title and every tick's number.
  qreal labelWidth = small.horizontalAdvance(QString::fromUtf8(kTotalsTitle));
  for (int tick : chart.axis.Ticks())
    labelWidth = std::max(labelWidth, small.horizontalAdvance(QString::number(tick)));
  const qreal line = small.height();
  // Above the plot: the title of the totals, clear of the top label, and
  // the winners' stars.
  const qreal top = kPad + line * 1.5 + 4;
  // The plot starts after the pad, the label column and a 6 px gap. Its width loses the legend,
  // the labels, both pads and 12 px. Its height keeps two small lines plus 10 px below it for the
  // round numbers and the caption.
  const QRectF plot(area.left() + kPad + labelWidth + 6, area.top() + top,
                    area.width() - legendWidth - labelWidth - 2 * kPad - 12,
                    area.height() - top - kPad - 2 * line - 10);
  return {plot, chart.axis};
}

void PaintBands(QPainter& p, const Frame& f, const ui::ScoreChart& chart) {
  // Each band is 70% of a round's width, centred on the round's x.
  const qreal width = f.RoundWidth() * 0.7;
  for (const ui::ZunpaRound& call : chart.zunpaRounds) {
    p.fillRect(QRectF(f.X(call.round) - width / 2, f.plot.top(), width, f.plot.height()), kBand);
    // Who won the round, at the top of its band.
    const qreal step = kSymbolRadius * 2.4;
    // The callers' symbols are centred on the band. Example: with three callers the step is 10.8,
    // so the first symbol sits 10.8 px left of the centre.
    qreal x = f.X(call.round) - step * (int(call.callers.size()) - 1) / 2;
    for (int seat : call.callers) {
      // One countered call marks every caller of that round with the counter symbol.
      const ChartSymbol symbol = call.countered ? ChartSymbol::CounterWin : ChartSymbol::ZunpaWin;
      DrawChartSymbol(p, symbol, {x, f.plot.top() - kSymbolRadius - 3}, kSymbolRadius * 0.9,
                      QColor::fromRgb(chart.series[seat - 1].colour), kGround);
      x += step;
    }
  }
}

void PaintTotalsAxis(QPainter& p, const Frame& f, const QFontMetricsF& small) {
  for (int tick : f.axis.Ticks()) {
    const qreal y = f.Y(tick);
    // The zero total gets a lighter, thicker line than the other grid lines.
    p.setPen(QPen(tick == 0 ? kZeroLine : kGrid, tick == 0 ? 1.4 : 1));
    p.drawLine(QPointF(f.plot.left(), y), QPointF(f.plot.right(), y));
    p.setPen(kFaintInk);
    // Each tick label is right-aligned in a 200 px box that ends 6 px left of the plot.
    const QRectF label(f.plot.left() - 200 - 6, y - small.height() / 2, 200, small.height());
    p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
  }
  // Over the labels, level with the winners' stars above the plot.
  p.setPen(kInk);
  p.drawText(QRectF(f.plot.left() - 200 - 6, f.plot.top() - small.height() * 1.5 - 2, 200, small.height()),
             Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(kTotalsTitle));
}

void PaintRoundsAxis(QPainter& p, const Frame& f, const QFontMetricsF& small) {
  // Every round is numbered where there is room, else every second, fifth
  // or tenth.
  const qreal needed = small.horizontalAdvance("20") + 6;
  // The step falls back to 10 when even every fifth round is too narrow for a two-digit label.
  int every = 10;
  for (int candidate : {1, 2, 5})
    if (f.RoundWidth() * candidate >= needed) {
      every = candidate;
      break;
    }
  for (int round = 1; round <= kRoundsInGame; ++round) {
    const qreal x = f.X(round);
    p.setPen(QPen(kGrid, 1));
    p.drawLine(QPointF(x, f.plot.bottom()), QPointF(x, f.plot.bottom() + 4));
    // Every round gets a tick mark, but only multiples of the chosen step get a number.
    if (round % every != 0) continue;
    p.setPen(kFaintInk);
    p.drawText(QRectF(x - 20, f.plot.bottom() + 5, 40, small.height()), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(round));
  }
  // The axis lines go on after the ticks, so they lie over the ticks' ends.
  p.setPen(QPen(kZeroLine, 1));
  p.drawLine(f.plot.bottomLeft(), f.plot.bottomRight());
  p.drawLine(f.plot.bottomLeft(), f.plot.topLeft());
  p.setPen(kInk);
  p.drawText(QRectF(f.plot.left(), f.plot.bottom() + 5 + small.height(), f.plot.width(), small.height() + 4),
             Qt::AlignHCenter | Qt::AlignBottom, "ラウンド");
}

void PaintSeriesLine(QPainter& p, const Frame& f, const ui::ChartSeries& series) {
  if (series.points.empty()) return;
  // Each line starts from round 0 and total 0 before the first point. The points are joined in the
  // order they are stored.
  QPainterPath path(f.At(0, 0));
  for (const ui::ChartPoint& point : series.points)
    path.lineTo(f.At(point.round, point.total));
  p.setPen(QPen(QColor::fromRgb(series.colour), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Plain rounds first, so that no seat's dot hides another's mark.
void PaintSeriesSymbols(QPainter& p, const Frame& f, const ui::ChartSeries& series, bool marked) {
  for (const ui::ChartPoint& point : series.points) {
    const ChartSymbol symbol = SymbolOf(point.marks);
    // Each call draws one class only: when marked is false it draws plain points, and when true it
    // draws marked ones.
    if ((symbol != ChartSymbol::Plain) != marked) continue;
    DrawChartSymbol(p, symbol, f.At(point.round, point.total), kSymbolRadius, QColor::fromRgb(series.colour), kGround);
  }
}

void PaintLegendRow(QPainter& p, QPointF at, const QFontMetricsF& metrics, const QString& text) {
  p.setPen(kInk);
  p.drawText(QRectF(at.x() + kSampleWidth + 8, at.y() - metrics.height() / 2, 400, metrics.height()),
             Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PaintLegend(QPainter& p, QPointF at, const QFontMetricsF& metrics, const ui::ScoreChart& chart) {
  const qreal row = metrics.height() + 5;
  for (const ui::ChartSeries& series : chart.series) {
    // Unnamed series get no legend row, though their lines and symbols are still drawn.
    if (series.name.empty()) continue;
    const QColor colour = QColor::fromRgb(series.colour);
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, at + QPointF(kSampleWidth, 0));
    DrawChartSymbol(p, ChartSymbol::Plain, at + QPointF(kSampleWidth / 2, 0), kSymbolRadius, colour, kGround);
    PaintLegendRow(p, at, metrics, ToQString(series.name));
    at.ry() += row;
  }
  // A half-row gap separates the series rows from the symbol key.
  at.ry() += row / 2;
  for (const LegendLine& line : kSymbolLegend) {
    DrawChartSymbol(p, line.symbol, at + QPointF(kSampleWidth / 2, 0), kSymbolRadius, kInk, kGround);
    PaintLegendRow(p, at, metrics, QString::fromUtf8(line.text));
    at.ry() += row;
  }
  // The band sample is a 10 px strip in the band colour, centred where the symbols sit.
  p.fillRect(QRectF(at.x() + kSampleWidth / 2 - 5, at.y() - metrics.height() / 2, 10, metrics.height()), kBand);
  PaintLegendRow(p, at, metrics, QString::fromUtf8(kBandLegend));
}

}  // namespace

// Only one symbol shows per point, chosen by priority: halved, doubled, counter win, zunpa win,
// then loss. Example: a point that is both halved and a zunpa loss shows Halved.
ChartSymbol SymbolOf(const ui::ChartMarks& marks) {
  if (marks.halved) return ChartSymbol::Halved;
  if (marks.doubled) return ChartSymbol::Doubled;
  if (marks.counterCall) return ChartSymbol::CounterWin;
  if (marks.zunpaCall) return ChartSymbol::ZunpaWin;
  if (marks.zunpaLoss) return ChartSymbol::ZunpaLoss;
  return ChartSymbol::Plain;
}

void PaintScoreChart(QPainter& p, const QRectF& area, const ui::ScoreChart& chart, const QFont& font) {
  // save here and restore at the end leave the caller's pen, brush, font and hints as they were.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, kGround);
  QFont small = font;
  // Axis labels and numbers use 90% of the given point size; the legend and the empty-chart notice
  // use the full font.
  small.setPointSizeF(font.pointSizeF() * 0.9);
  const QFontMetricsF metrics(font), smallMetrics(small);
  const qreal legendWidth = LegendWidth(metrics, chart);
  const Frame frame = FrameOf(area, smallMetrics, chart, legendWidth);
  p.setFont(small);
  PaintBands(p, frame, chart);
  PaintTotalsAxis(p, frame, smallMetrics);
  PaintRoundsAxis(p, frame, smallMetrics);
  for (const ui::ChartSeries& series : chart.series)
    PaintSeriesLine(p, frame, series);
  // The first pass draws every series' plain dots and the second draws all marks, so no plain dot
  // from a later series covers an earlier series' mark.
  for (bool marked : {false, true})
    for (const ui::ChartSeries& series : chart.series)
      PaintSeriesSymbols(p, frame, series, marked);
  p.setFont(font);
  // The notice is drawn over whatever axes and bands were already painted.
  if (chart.Empty()) {
    p.setPen(kFaintInk);
    p.drawText(frame.plot, Qt::AlignCenter, "まだ得点がありません");
  }
  // The legend's first row is centred half a line below the plot's top, 4 px inside the space kept
  // for the legend.
  PaintLegend(p, {area.right() - legendWidth + 4, frame.plot.top() + metrics.height() / 2}, metrics, chart);
  p.restore();
}

}  // namespace zunpa::qt
