/*
 * Shows a card game's display model as a Qt widget: captions placed from a shared twips layout, a
 * draw button, lists shown only in x-ray mode, and cards moved through motion_. SetGame stores
 * only the game's address, and each Sync copies the model into labels, lists and focus, hands the
 * cards to motion_, then marks just the changed areas for repainting. A TableTransform maps twips
 * to pixels; it is rebuilt on resize and on an x-ray toggle, which also re-places every widget and
 * drops scaled pictures. Mouse and key input leave as signals rather than changing the game.
 */
#include "table/table_widget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "platform/qt_text.h"
#include "table/balloon.h"
#include "table/table_accessible.h"
#include "ui_logic/hit_test.h"
#include "ui_logic/picture_files.h"
#include "ui_logic/start_hint.h"
#include "ui_logic/table_layout.h"

namespace zunpa::qt {
namespace {

const QColor kCaption(255, 255, 255);
constexpr double kLabelPoints = 9;
using ui::kListHeight, ui::kListLeft, ui::kListStep, ui::kListTop, ui::kListWidth;

// Unpacks a 0xRRGGBB value, e.g. 0xFF8000 gives (255, 128, 0).
QColor ColourOf(unsigned rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void SetTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// A style sheet is costly to apply and to compare; the colour it was made
// from is kept beside it.
void SetColourIfChanged(QLabel* label, unsigned rgb) {
  // On a label's first call the property is not yet valid, so the sheet is always applied once.
  const QVariant shown = label->property("rgb");
  if (shown.isValid() && shown.toUInt() == rgb) return;
  label->setProperty("rgb", rgb);
  label->setStyleSheet(QString("color: %1;").arg(ColourOf(rgb).name()));
}

}  // namespace

// motion_ calls back with the area a slide covers, or with nothing to repaint the whole table.
// BuildSeatPanels must run before BuildCentre, which uses the caption pointers it fills.
TableWidget::TableWidget(QWidget* parent)
    : QWidget(parent), motion_(*this, [this](std::optional<ui::TwipsRect> area) { RepaintCards(area); }) {
  setObjectName("table");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Before anything asks for the table's accessible interface (naming it
  // does, with a screen reader on), or it gets the plain widget's for good.
  TableAccessible::InstallFactory();
  setAccessibleName("テーブル");
  BuildSeatPanels();
  BuildCentre();
}

void TableWidget::SetGame(const Game& game) {
  // Only the address is kept, so the game must stay alive while this widget shows it.
  game_ = &game;
  Sync();
}

void TableWidget::SetProgramFolder(const QString& folder) {
  pictures_.SetFolder(folder);
  update();
}

// Collects 52 names with the flag true, one with it false, four suit markers and two arrows: 59
// pictures loaded ahead of use.
void TableWidget::PreloadPictures() {
  const auto name = [](std::string_view file) { return QString::fromUtf8(file.data(), qsizetype(file.size())); };
  QStringList names;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      names << ToQString(ui::CardPictureFile(suit, rank, true));
  names << ToQString(ui::CardPictureFile(1, 1, false));
  for (int marker = 0; marker < 4; ++marker)
    names << name(ui::SuitMarkerFile(marker));
  for (const bool up : {false, true})
    names << name(ui::ArrowFile(up));
  pictures_.Preload(names);
}

// The twips box and point size are kept so PlaceWidgets can rescale the label on each resize.
QLabel* TableWidget::AddLabel(const QString& name, QRect twips, double points, Qt::Alignment alignment) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setAlignment(alignment);
  // Every caption but lblROUND lets clicks through to the table; lblROUND needs them for its
  // double-click filter.
  label->setAttribute(Qt::WA_TransparentForMouseEvents, name != "lblROUND");
  label->setStyleSheet(QString("color: %1;").arg(kCaption.name()));
  labels_.push_back({label, twips, points});
  return label;
}

// The captions stand where the shared layout puts them; the window keeps
// a pointer to each one it writes.
void TableWidget::BuildSeatPanels() {
  const auto align = [](ui::Align a) {
    return a == ui::Align::Left    ? Qt::AlignLeft | Qt::AlignVCenter
           : a == ui::Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                   : Qt::Alignment(Qt::AlignCenter);
  };
  // A layout name that is one of these stems plus exactly one character is a seat label, indexed
  // by that character's digit: "lblJUNI2" goes to standings_[2].
  const std::array<std::pair<const char*, std::array<QLabel*, kSeats>*>, 6> seatLabels = {{{"lblPLNM", &names_},
                                                                                           {"lblJUNI", &standings_},
                                                                                           {"lblRUIS", &totals_},
                                                                                           {"lblPOINT", &lastPoints_},
                                                                                           {"lblDNUM", &zunpaRecords_},
                                                                                           {"lblWNUM", &wins_}}};
  // These captions match by the whole name.
  const std::array<std::pair<const char*, QLabel**>, 5> centre = {{{"lblROUND", &roundCaption_},
                                                                   {"lblZAN", &stockCounter_},
                                                                   {"lblGOKEI", &handTotal_},
                                                                   {"lblSTART", &startHint_},
                                                                   {"lblYOMI", &adviceLine_}}};
  for (const ui::LabelPlace& place : ui::TableLabels()) {
    const QString name = ToQString(place.name);
    QLabel* label =
        AddLabel(name, {place.left, place.top, place.width, place.height}, place.points, align(place.align));
    // Labels with fixed text are written once here and never touched by Sync.
    if (!place.fixedText.empty()) label->setText(ToQString(place.fixedText));
    for (const auto& [stem, labels] : seatLabels)
      if (name.startsWith(stem) && name.size() == int(std::strlen(stem)) + 1)
        (*labels)[name.back().digitValue()] = label;
    for (const auto& [own, pointer] : centre)
      if (name == own) *pointer = label;
  }
}

void TableWidget::BuildCentre() {
  roundCaption_->installEventFilter(this);
  roundCaption_->setToolTip("ダブルクリックでレントゲン機能");
  adviceLine_->setWordWrap(true);
  adviceLine_->setStyleSheet("color: rgb(255, 236, 150);");
  adviceLine_->hide();
  startHint_->setStyleSheet("color: rgba(255, 255, 255, 190);");
  balloon_ = new Balloon(this);
  drawButton_ = new QPushButton("めくる", this);
  drawButton_->setObjectName("cmdMEKU");
  // The table keeps the keyboard: "めくる" is one of its focus stops.
  drawButton_->setFocusPolicy(Qt::NoFocus);
  connect(drawButton_, &QPushButton::clicked, this, &TableWidget::DrawPressed);
  // Named "List1" plus the index, so list 0 is "List10". They stay disabled and only show in x-ray
  // mode.
  for (int i = 0; i < int(lists_.size()); ++i) {
    lists_[i] = new QListWidget(this);
    lists_[i]->setObjectName("List1" + QString::number(i));
    lists_[i]->setEnabled(false);
    lists_[i]->hide();
  }
}

QSize TableWidget::tableTwips() const {
  // X-ray mode lays the table out on a larger twips area.
  return xray_ ? kXrayTableTwips : kTableTwips;
}

QSize TableWidget::minimumSizeHint() const {
  return TableTransform::LayoutPixels(tableTwips());
}

QSize TableWidget::sizeHint() const {
  // Asks for half as much again as the smallest size the layout can be read at.
  return TableTransform::LayoutPixels(tableTwips()) * 3 / 2;
}

void TableWidget::Sync() {
  if (!game_) return;
  // Only a change of mode redoes the geometry: the size hints, the transform for the new twips
  // area, the scaled pictures and every widget's place.
  if (xray_ != game_->display.xray) {
    xray_ = game_->display.xray;
    updateGeometry();
    transform_ = TableTransform(size(), tableTwips());
    pictures_.ForgetScaled();
    PlaceWidgets();
  }
  SyncSeatPanels();
  SyncCentre();
  SyncLists();
  SyncFocus();
  motion_.Take(game_->display.cards, game_->options.SpeedIndex);
  UpdateDirtyParts();
}

// A step that moves one card repaints that card's old and new places, not
// the whole table with its forty captions. The rings and the hint's tag
// stand outside the pictures, so while they show the whole table is.
void TableWidget::UpdateDirtyParts() {
  // With nothing painted yet, a keyboard ring shown or a hint active, the whole widget is dirtied;
  // otherwise only the rectangles DirtyAreas reports between the last painted state and this one.
  ui::PaintedTable now = ui::PaintedTable::Of(game_->display);
  if (!painted_ || focusShown() || hint_) {
    Dirty(rect());
  } else {
    for (const ui::TwipsRect& area : ui::DirtyAreas(*painted_, now))
      Dirty(transform_.ToPixels(area.left, area.top, area.right - area.left, area.bottom - area.top)
                .adjusted(-2, -2, 2, 2));
  }
  painted_ = std::move(now);
}

// What is dirtied is painted when the events run, or at once before a wait.
void TableWidget::Dirty(const QRect& area) {
  // pending_ gathers every dirtied area so ShowLanded can paint them at once instead of waiting
  // for the event loop.
  pending_ += area;
  update(area);
}

// A frame of the slides repaints only the ground they cover.
void TableWidget::RepaintCards(std::optional<ui::TwipsRect> area) {
  // No area means the whole table.
  if (!area) return Dirty(rect());
  constexpr int kRoundingPixels = 2;
  Dirty(transform_.ToPixels(area->left, area->top, area->right - area->left, area->bottom - area->top)
            .adjusted(-kRoundingPixels, -kRoundingPixels, kRoundingPixels, kRoundingPixels));
}

void TableWidget::LandCards() {
  // Finishes any slides; the repaint is left to the event loop.
  motion_.Land();
}

void TableWidget::ShowLanded() {
  motion_.Land();
  // Also forces an immediate repaint of the gathered areas, only while the widget is visible.
  if (!pending_.isEmpty() && isVisible()) repaint(pending_);
}

// The model changes many times a step, a panel seldom: only a changed one
// is written into its labels.
void TableWidget::SyncSeatPanels() {
  for (int i = 0; i < kSeats; ++i) {
    const SeatPanel& panel = game_->display.seats[i];
    // shownPanels_ starts empty, so the first Sync writes every seat.
    if (shownPanels_[i] && *shownPanels_[i] == panel) continue;
    shownPanels_[i] = panel;
    SetTextIfChanged(names_[i], ToQString(panel.name));
    SetColourIfChanged(names_[i], panel.nameColour);
    SetTextIfChanged(standings_[i], ToQString(panel.standing));
    SetColourIfChanged(standings_[i], panel.standingColour);
    SetTextIfChanged(totals_[i], ToQString(panel.total));
    SetTextIfChanged(lastPoints_[i], ToQString(panel.lastPoints));
    SetTextIfChanged(zunpaRecords_[i], ToQString(panel.zunpaRecord));
    SetTextIfChanged(wins_[i], ToQString(panel.wins));
    // A screen reader hears the name with the current total; the description carries the standing
    // and last points. Each is set only when it differs.
    const QString spoken = ToQString(panel.name) + " 現在得点 " + ToQString(panel.total);
    if (names_[i]->accessibleName() != spoken) names_[i]->setAccessibleName(spoken);
    const QString more = ToQString(panel.standing) + " 前回得点 " + ToQString(panel.lastPoints);
    if (names_[i]->accessibleDescription() != more) names_[i]->setAccessibleDescription(more);
  }
}

void TableWidget::SyncCentre() {
  const DisplayModel& d = game_->display;
  SetTextIfChanged(roundCaption_, ToQString(d.roundCaption));
  SetTextIfChanged(stockCounter_, ToQString(d.stockCounter));
  stockCounter_->setVisible(d.stockCounterVisible);
  SetTextIfChanged(handTotal_, ToQString(d.handTotal));
  handTotal_->setVisible(d.handTotalVisible);
  drawButton_->setVisible(d.drawButtonVisible);
  drawButton_->setEnabled(d.drawButtonEnabled);
  const QString hint = ToQString(ui::StartHint(d));
  SetTextIfChanged(startHint_, hint);
  // An empty hint hides the caption.
  startHint_->setVisible(!hint.isEmpty());
}

void TableWidget::SyncLists() {
  // In normal mode the lists are hidden and nothing is filled.
  for (QListWidget* list : lists_)
    list->setVisible(xray_);
  if (!xray_) return;
  // Codes are compared as text with what the list shows, and the list is cleared and refilled only
  // when they differ.
  auto fill = [](QListWidget* list, auto begin, auto end) {
    QStringList codes;
    for (auto it = begin; it != end; ++it)
      codes << QString::number(*it);
    QStringList shown;
    for (int k = 0; k < list->count(); ++k)
      shown << list->item(k)->text();
    if (shown == codes) return;
    list->clear();
    list->addItems(codes);
  };
  // Seats count from 1, lists from 0: seat 1 fills lists_[0].
  for (int seat = 1; seat <= kSeats; ++seat) {
    const Hand& hand = game_->round.HandOf(seat);
    fill(lists_[seat - 1], hand.begin(), hand.end());
  }
  // lists_[5] shows the pile log rather than a hand.
  fill(lists_[5], game_->round.pileLog.begin(), game_->round.pileLog.end());
}

void TableWidget::resizeEvent(QResizeEvent*) {
  // Scaled pictures depend on the old transform, so they are dropped with it.
  transform_ = TableTransform(size(), tableTwips());
  pictures_.ForgetScaled();
  PlaceWidgets();
}

// Fonts grow with the table, as the pictures do.
void TableWidget::PlaceWidgets() {
  // 20 twips make a point, so scale × 15 × 96 / 72 is pixels per point; at a scale of 1/15 that is
  // 1.333, and a 9-point label gets int(12 + 0.5) = 12 pixels, never under 6.
  const double pixelsPerPoint = transform_.scale() * 15 * 96 / 72;
  for (const PlacedLabel& placed : labels_) {
    placed.label->setGeometry(
        transform_.ToPixels(placed.twips.x(), placed.twips.y(), placed.twips.width(), placed.twips.height()));
    QFont font = placed.label->font();
    font.setPixelSize(std::max(6, int(placed.points * pixelsPerPoint + 0.5)));
    placed.label->setFont(font);
  }
  drawButton_->setGeometry(
      transform_.ToPixels(ui::kDrawButton.left, ui::kDrawButton.top, ui::kDrawButton.width, ui::kDrawButton.height));
  QFont buttonFont = drawButton_->font();
  buttonFont.setPixelSize(std::max(6, int(kLabelPoints * pixelsPerPoint + 0.5)));
  drawButton_->setFont(buttonFont);
  for (int i = 0; i < int(lists_.size()); ++i) {
    lists_[i]->setGeometry(transform_.ToPixels(kListLeft + kListStep * i, kListTop, kListWidth, kListHeight));
    lists_[i]->setFont(buttonFont);
  }
  // A shown balloon is placed again at its stored twips point so it follows the rescaled table.
  if (balloon_->isVisible()) ShowBalloon(balloon_->text(), balloonTwips_);
}

void TableWidget::ShowBalloon(const QString& text, QPoint twips) {
  // The twips point is kept so PlaceWidgets can re-place the balloon after a resize.
  balloonTwips_ = twips;
  balloon_->ShowAt(text, transform_.ToPixels(twips.x(), twips.y()).toPoint(), transform_.scale());
}

void TableWidget::HideBalloon() {
  balloon_->hide();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  // Other buttons, or no game yet, go to QWidget's handling.
  if (event->button() != Qt::LeftButton || !game_) return QWidget::mousePressEvent(event);
  // A click hides the keyboard focus ring, which needs a full repaint.
  if (focusShown_) {
    focusShown_ = false;
    update();
  }
  const QPoint twips = transform_.ToTwips(event->position());
  const std::optional<Card> card = ui::CardAt(game_->display, twips.x(), twips.y());
  // Only a card the model marks enabled emits CardClicked; clicks elsewhere do nothing.
  if (card && game_->display.Card(card->suit, card->rank).enabled) emit CardClicked(card->suit, card->rank);
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
  // Keys with Ctrl, Alt or Meta pass on to the base class so shortcuts still reach other handlers.
  if (!game_ || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Left:
      return MoveFocus(-1);
    case Qt::Key_Right:
      return MoveFocus(+1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return PressFocused();
    case Qt::Key_Down:
    case Qt::Key_D:
      // Down or D acts like a click on "めくる", only while that button is visible and enabled.
      if (drawButton_->isVisible() && drawButton_->isEnabled()) emit DrawPressed();
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
  // The double click is consumed here so lblROUND itself never handles it.
  if (watched == roundCaption_ && event->type() == QEvent::MouseButtonDblClick) {
    emit RoundCaptionDoubleClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zunpa::qt
