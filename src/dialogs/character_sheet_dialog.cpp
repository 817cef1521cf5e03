/*
 * Builds a modal dialog that shows character data in two parts: a combo box whose chosen entry
 * fills a column of description labels, and a grid of header, caption and value labels. The grid
 * is placed in twips through the layout constants. The constructor builds the sheet once from the
 * records and the user's name, then builds the description, then the grid. It then sizes the
 * window to the wider of the grid and the widest description line, with the OK button at bottom
 * right. RunCharacterSheet makes the dialog on the stack and runs it modally.
 */
#include "dialogs/character_sheet_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "dialogs/window_placement.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/window_system.h"

namespace zunpa::qt {
namespace {

constexpr int kDescriptionLeft = 1800;
constexpr int kDescriptionWidth = 4935;
constexpr int kLineHeight = 195;
constexpr int kColumnLeft = 1620;
constexpr int kColumnStep = 720;
constexpr int kGridTop = 1680;
constexpr int kRowStep = 240;
constexpr int kPlacingsRow = 13;
constexpr int kPlacingsGap = 120;
constexpr int kOkHeight = 375;

// The placings stand a little apart from the counts above them.
int RowTop(int row) {
  // Example: row 2 gives 1680 + 480 = 2160 twips, while row 13 gives 1680 + 3120 + 120 = 4920, so
  // the gap starts at the placings row.
  return kGridTop + kRowStep * row + (row >= kPlacingsRow ? kPlacingsGap : 0);
}

int ColumnLeft(int column) {
  // Example: column 3 starts at 1620 + 3 * 720 = 3780 twips.
  return kColumnLeft + kColumnStep * column;
}

}  // namespace

CharacterSheetDialog::CharacterSheetDialog(QWidget* mainWindow, const Records& records, const std::string& userName)
    : QDialog(mainWindow) {
  setObjectName("frmCHARA");
  setWindowTitle("ｷｬﾗｸﾀｰ･ﾃﾞｰﾀ一覧");
  const ui::CharacterSheet sheet = ui::BuildCharacterSheet(records, userName);
  BuildDescription(sheet);
  BuildGrid(sheet);
  // The window is as wide as the larger of two: the grid's right edge (the left of the column
  // after the last slot) plus 120 twips, or the description's left edge plus 60 twips plus the
  // widest measured line with its padding.
  const int width = std::max(Px(ColumnLeft(kRecordSlots) + 120), Px(kDescriptionLeft + 60) + DescriptionWidth());
  // The OK button sits 120 twips below where a row after the last one would start.
  const int okTop = RowTop(ui::kSheetRows) + 120;
  // The button's right edge stays Px(120) inside the window, because 1215 - 1095 = 120.
  QPushButton* ok = AddButton(this, "Command1", "OK", QRect(width - Px(1215), Px(okTop), Px(1095), Px(kOkHeight)));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The height ends 120 twips below the OK button, and the size is fixed, so the dialog cannot be
  // resized.
  setFixedSize(width, Px(okTop + kOkHeight + 120));
  FitTitle(this);
  AlignTopLeft(this, mainWindow);
}

void CharacterSheetDialog::BuildDescription(const ui::CharacterSheet& sheet) {
  auto* list = new QComboBox(this);
  list->setObjectName("cboCHAR");
  list->setGeometry(TwipsRect(60, 60, 1635, 315));
  for (const std::string& entry : sheet.entries)
    list->addItem(QString::fromStdString(entry));
  // Some lines are wider than the label's design width: the labels grow.
  const int width = std::max(Px(kDescriptionWidth), DescriptionWidth());
  // lines_ must be filled before ShowDescription runs, because ShowDescription writes into every
  // one of its labels.
  for (int i = 0; i < ui::kDescriptionLines; ++i)
    lines_[i] = AddLabel(this, Member("lblDEF", i), {},
                         QRect(Px(kDescriptionLeft), Px(kLineHeight * i), width, Px(kLineHeight)));
  // Adding the first item to an empty combo already made index 0 current before this connection
  // existed. That is why the first description is shown by the explicit call below.
  connect(list, &QComboBox::currentIndexChanged, this, &CharacterSheetDialog::ShowDescription);
  list->setCurrentIndex(0);
  ShowDescription(0);
}

void CharacterSheetDialog::BuildGrid(const ui::CharacterSheet& sheet) {
  QLabel* corner = AddLabel(this, "lblTOP0", ToQString(sheet.headers[0]), TwipsRect(0, 1140, 1635, 495));
  corner->setAlignment(Qt::AlignCenter);
  for (int member = 1; member < static_cast<int>(sheet.headers.size()); ++member) {
    // Headers come in pairs per column: members 1 and 2 go to column 0, and members 3 and 4 go to
    // column 1. Odd members sit on the upper line at 1140 twips and even members on the lower line
    // at 1380.
    const int column = (member - 1) / 2;
    const int top = member % 2 == 1 ? 1140 : 1380;
    QLabel* header = AddLabel(this, Member("lblTOP", member), {}, TwipsRect(ColumnLeft(column), top, kColumnStep, 240));
    header->setAlignment(Qt::AlignCenter);
    // The user's name may be long; the characters' halves always fit.
    SetFittedText(header, ToQString(sheet.headers[member]));
  }
  for (int row = 0; row < ui::kSheetRows; ++row) {
    QLabel* caption =
        AddLabel(this, Member("lblCAP", row), ToQString(sheet.rowCaptions[row]), TwipsRect(0, RowTop(row), 1620, 255));
    caption->setIndent(Px(90));
    for (int column = 0; column < kRecordSlots; ++column) {
      // Value labels are numbered 19 per column. For example, column 1, row 2 becomes lblPOINT21.
      QLabel* value =
          AddLabel(this, Member("lblPOINT", 19 * column + row), QString::fromStdString(sheet.values[column][row]),
                   TwipsRect(ColumnLeft(column), RowTop(row), 735, 255));
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setIndent(Px(90));
    }
  }
}

void CharacterSheetDialog::ShowDescription(int entry) {
  // The entry index goes to DescriptionOf unchecked. Only the first kDescriptionLines lines are
  // shown.
  const auto lines = ui::DescriptionOf(entry);
  for (int i = 0; i < ui::kDescriptionLines; ++i)
    lines_[i]->setText(ToQString(lines[i]));
}

int CharacterSheetDialog::DescriptionWidth() const {
  int widest = 0;
  // Every line of every entry is measured in the dialog's own font, so the labels can be widened
  // before any entry is chosen.
  for (int entry = 0; entry < ui::kSheetEntries; ++entry)
    for (std::string_view line : ui::DescriptionOf(entry))
      widest = std::max(widest, fontMetrics().horizontalAdvance(ToQString(line)));
  return widest + Px(60);
}

void RunCharacterSheet(QWidget* mainWindow, const Records& records, const std::string& userName) {
  // exec blocks until the OK button accepts the dialog or it is closed.
  CharacterSheetDialog dialog(mainWindow, records, userName);
  dialog.exec();
}

}  // namespace zunpa::qt
