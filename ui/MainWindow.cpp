// MainWindow, the main window of the game.

#include "ui/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "commands/CommandTable.h"
#include "platform/DataPaths.h"
#include "ui/Accessibility.h"
#include "ui/Assets.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"
#include "ui/FocusMark.h"
#include "ui/KeyRouter.h"
#include "ui/MainMenu.h"
#include "ui/MainWindowLayout.h"
#include "ui/Pace.h"
#include "ui/Palette.h"
#include "ui/Pixels.h"
#include "ui/Placement.h"
#include "ui/ProvinceCursor.h"
#include "ui/Style.h"
#include "ui/WarChart.h"
#include "world/WorldRules.h"

namespace tarnel::ui {

namespace {

using layout::kIconPositions;

using layout::kCaptionPositions;
using layout::kValuePositions;
constexpr std::array<const char*, 7> kValueCaptions = {
    QT_TRANSLATE_NOOP("MainWindow", "産"),  QT_TRANSLATE_NOOP("MainWindow", "城街"),
    QT_TRANSLATE_NOOP("MainWindow", "糧"),  QT_TRANSLATE_NOOP("MainWindow", "金"),
    QT_TRANSLATE_NOOP("MainWindow", "兵"),  QT_TRANSLATE_NOOP("MainWindow", "訓練"),
    QT_TRANSLATE_NOOP("MainWindow", "武備")};

// Where each province's name stands on the map: the middle of its top edge,
// just under the province's icon and clear of every other icon, of the
// date and of the panels, whichever edition's name it is.
constexpr std::array<QPoint, kProvinces> kNameAnchors = {{
    {312, 161},
    {264, 151},
    {184, 151},
    {304, 233},
    {368, 257},
    {440, 313},
    {416, 223},
    {248, 265},
    {312, 313},
    {240, 329},
    {120, 313},
    {168, 249},
    {184, 321},
    {368, 337},
}};

QFont MapNameFont() { return GameFont(9.75, true); }

// The name the map shows for a province, in the edition's own script.
QString MapNameOf(ProvinceId province) { return ShownProvince(TrimmedProvinceName(province)); }

QString FormText(const char* text) { return QCoreApplication::translate("MainWindow", text); }

QColor ValueColor(int index) {
  if (index <= 1) return QColor(0, 128, 128);  // farmland, town
  if (index <= 3) return QColor(0, 0, 255);  // food, gold
  return QColor(255, 0, 0);  // the army
}

// A label that is as large as its text, from its top-left corner.
QLabel* MakeFittedLabel(QWidget* parent, const QString& name, QPoint at, const QString& text,
                        const QFont& font, QColor color) {
  QLabel* label = MakeLabel(parent, name, QRect(at, QSize(1, 1)), text,
                            {font, color, std::nullopt, Qt::AlignLeft | Qt::AlignTop, false});
  label->adjustSize();
  return label;
}

void SetFittedText(QLabel* label, const QString& text) {
  label->setText(ToDisplayText(text));
  label->adjustSize();
}

std::optional<Key> KeyOf(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_L: return Key::L;
    case Qt::Key_P: return Key::P;
    case Qt::Key_D: return Key::D;
    case Qt::Key_G: return Key::G;
    default: return std::nullopt;
  }
}

}  // namespace

ProvinceIcon::ProvinceIcon(QWidget* parent, int index, QPoint topLeft, const QImage& picture)
    : QWidget(parent), index_(index), picture_(picture) {
  setObjectName(QStringLiteral("Command2_%1").arg(index));
  setGeometry(QRect(topLeft, QSize(32, 32)));
}

void ProvinceIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(rect(), picture_);
}

void ProvinceIcon::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void ProvinceIcon::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit pressed(index_, event->button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other);
}

MainWindow::MainWindow(const LoadedAssets& assets, MainWindowTiming timing)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      map_(assets.map),
      clock_(timing),
      namesShown_(InEnglish()),
      open_(OpenDocument),
      warChart_(std::make_unique<WarChart>()) {
  InstallAccessibleRoles();  // before any control can be asked for
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Tarnel"));
  setFixedSize(kClientSize);
  setWindowIcon(QIcon(QPixmap::fromImage(assets.gameIcon)));
  warChart_->setWindowIcon(windowIcon());
  ApplyWindowBackground(this);
  BuildControls(assets);
  DescribeMainWindow(*this);

  connect(&clock_, &TurnClock::noticeRequested, this, &MainWindow::noticeRequested);
  connect(&PaletteNotifier::Instance(), &PaletteNotifier::changed, this, &MainWindow::ShowColours);

  // The window sees every key before the control that has the focus.
  KeyRouter::Instance().Add(
      KeyRouter::Stage::GameKeys, this,
      [this](QObject* watched, QEvent* event) { return HandleKey(watched, event); });
}

// The application outlives the window: its focus signal must stop reaching
// this window before the children, whose destruction moves the focus, go.
MainWindow::~MainWindow() {
  disconnect(followFocus_);
  KeyRouter::Instance().Remove(KeyRouter::Stage::GameKeys, this);
}

void MainWindow::Attach(Game* game) {
  clock_.Attach(game);
  update();  // the names on the map are the game's
}

// Any button but the left one asks for the province's report, which the
// player reads at his own pace.
void MainWindow::PressProvince(int icon, MouseButton button) {
  Game* game = clock_.game();
  if (!game) return;
  reportAsked_ = button != MouseButton::Left;
  game->PressProvinceIcon(icon, button);
  reportAsked_ = false;
}

void MainWindow::SetProvinceNamesShown(bool shown) {
  if (namesShown_ == shown) return;
  namesShown_ = shown;
  update();
}

// Each name is centred under its anchor, with a pixel of white halo around
// its letters so that it reads on every lord's colour.
namespace {

// Where a name's letters start, and the rectangle they and their halo
// take: the top of the rectangle on the anchor, centred under it.
MapName PlacedName(const QString& text, QPoint anchor, QPoint* baseline) {
  const QFontMetrics metrics(MapNameFont());
  const int advance = metrics.horizontalAdvance(text);
  const QRect box(0, -metrics.ascent(), advance, metrics.height());
  // The ink may reach past the letters' box (a tall kanji, a wide glyph).
  const QRect drawn = box.united(metrics.boundingRect(text)).adjusted(-1, -1, 1, 1);
  *baseline = QPoint(anchor.x() - advance / 2, anchor.y() - drawn.top());
  return {text, drawn.translated(*baseline)};
}

}  // namespace

std::vector<MapName> MainWindow::ProvinceNames() const {
  std::vector<MapName> names;
  const Game* game = clock_.game();
  if (!namesShown_ || !game) return names;
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    QPoint baseline;
    names.push_back(PlacedName(MapNameOf(p), kNameAnchors[std::size_t(p - 1)], &baseline));
  }
  return names;
}

void MainWindow::BuildControls(const LoadedAssets& assets) {
  // Back to front: each new sibling lies over the ones made before it.
  shapeTrg_ = new ShapeWidget(
      this, "ShapeTrg", QRect(kIconPositions[0], QSize(layout::kMarkerSize, layout::kMarkerSize)),
      QColor(255, 255, 0), Qt::yellow, 0);

  MakePanel(this, "Shape3_0", QRect(512, 16, 177, 217));
  image1Home_ = new PortraitLabel(this, "Image1_1", QRect(216, 8, 96, 32));
  image1Home_->setImage(assets.linkHome);
  image1Help_ = new PortraitLabel(this, "Image1_0", QRect(320, 8, 72, 32));
  image1Help_->setImage(assets.linkHelp);
  image1Home_->setCursor(Qt::PointingHandCursor);
  image1Help_->setCursor(Qt::PointingHandCursor);
  connect(image1Help_, &PortraitLabel::clicked, this, &MainWindow::OpenManual);
  connect(image1Home_, &PortraitLabel::clicked, this,
          [this] { OpenPage(QStringLiteral("kelto.htm")); });
  imageK0_ = new PortraitLabel(this, "ImageK_0", QRect(528, 48, 48, 64));
  new ShapeWidget(this, "Line2", QRect(520, 120, 161, 1), QColor(Qt::black), Qt::black, 0);
  label11_ = MakeLabel(this, "Label11", QRect(528, 24, 145, 17), QString(),
                       {GameFont(12), Qt::white, kFrameRed, Qt::AlignCenter, false});
  label12_ =
      MakeLabel(this, "Label12", QRect(578, 72, 108, 21), QStringLiteral("----"),
                {GameFont(15.75), Qt::black, std::nullopt, Qt::AlignHCenter | Qt::AlignTop, false});
  for (int i = 6; i >= 0; --i)
    label10_[std::size_t(i)] = MakeFittedLabel(
        this, QStringLiteral("Label10_%1").arg(i), kCaptionPositions[std::size_t(i)],
        FormText(kValueCaptions[std::size_t(i)]), DefaultFont(), Qt::black);
  for (int i = 6; i >= 0; --i)
    label9_[std::size_t(i)] =
        MakeLabel(this, QStringLiteral("Label9_%1").arg(i),
                  QRect(kValuePositions[std::size_t(i)], QSize(41, 25)), QStringLiteral("--"),
                  {GameFont(15.75, true), ValueColor(i), std::nullopt,
                   Qt::AlignHCenter | Qt::AlignTop, false});
  FitCaptionsBesideValues();
  MakeCornerSquare(this, "Shape3_4", {680, 224});
  MakeCornerSquare(this, "Shape3_3", {680, 8});
  MakeCornerSquare(this, "Shape3_2", {504, 224});
  MakeCornerSquare(this, "Shape3_1", {504, 8});

  MakePanel(this, "Shape3_10", QRect(512, 256, 177, 185));
  MakeCornerSquare(this, "Shape3_14", {680, 432});
  MakeCornerSquare(this, "Shape3_13", {680, 248});
  MakeCornerSquare(this, "Shape3_12", {504, 432});
  MakeCornerSquare(this, "Shape3_11", {504, 248});
  labelKuni_ = MakeLabel(this, "LabelKUNI", QRect(528, 264, 145, 17), QString(),
                         {GameFont(12), Qt::white, kFrameRed, Qt::AlignCenter, false});
  imageK3_ = new PortraitLabel(this, "ImageK_3", QRect(528, 360, 48, 64));
  imageK2_ = new PortraitLabel(this, "ImageK_2", QRect(528, 288, 48, 64));
  label3_ = MakeFittedLabel(this, "Label3", {584, 360}, QStringLiteral("----"), GameFont(11.25),
                            Qt::white);
  label2_ = MakeFittedLabel(this, "Label2", {584, 288}, QStringLiteral("----"), GameFont(11.25),
                            Qt::white);
  shape2_ =
      new ShapeWidget(this, "Shape2", QRect(584, 384, 0, 41), QColor(Qt::white), Qt::white, 0);
  shape1_ =
      new ShapeWidget(this, "Shape1", QRect(584, 312, 0, 41), QColor(Qt::white), Qt::white, 0);

  new ShapeWidget(this, "Shape3_5", QRect(104, 16, 89, 33), QColor(224, 224, 224), kFrameRed, 2);
  MakeCornerSquare(this, "Shape3_9", {184, 40});
  MakeCornerSquare(this, "Shape3_8", {184, 8});
  MakeCornerSquare(this, "Shape3_7", {96, 40});
  MakeCornerSquare(this, "Shape3_6", {96, 8});
  label8_ = MakeFittedLabel(this, "Label8", {160, 24}, QString(), GameFont(14.25), Qt::black);
  label7_ = MakeFittedLabel(this, "Label7", {121, 24}, QString(), GameFont(14.25), Qt::black);
  FitTheDateFrameToTheSeasons();

  for (int i = kProvinces - 1; i >= 0; --i) {
    auto* icon = new ProvinceIcon(this, i, kIconPositions[std::size_t(i)], assets.provinceIcon);
    connect(icon, &ProvinceIcon::pressed, this,
            [this](int index, MouseButton button) { PressProvince(index, button); });
    command2_[std::size_t(i)] = icon;
  }
  for (int k = 7; k >= 0; --k) {
    auto* button = new QPushButton(FormText(kDomesticCommands[std::size_t(k)].caption), this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(k));
    button->setGeometry(layout::kCommandStep * k, layout::kCommandTop, layout::kCommandWidth,
                        layout::kCommandHeight);
    button->setFont(DefaultFont());
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, k] {
      if (Game* game = clock_.game()) game->PressCommand(k);
    });
    command1_[std::size_t(k)] = button;
  }
  // Buttons overlap their right neighbour by a pixel; the left one stays in front.
  for (int k = 7; k >= 0; --k) command1_[std::size_t(k)]->raise();

  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  list1_->setGeometry(8, 72, 481, 62);
  list1_->setFont(DefaultFont());
  list1_->hide();

  cursorMark_ = new FocusMark(this, "FocusMark");
  followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

// The Japanese captions sit well clear of their values. A wider one (the
// English "Troops") would run into the widest value ("100"): its column's
// values move right as far as the panel's inside allows, then the column's
// captions move left, so that a gap stays between each caption and value.
void MainWindow::FitCaptionsBesideValues() {
  constexpr int kPanelInsideRight = 686, kGap = 3;
  const int widest = label9_[0]->fontMetrics().horizontalAdvance(QStringLiteral("100"));
  for (const auto& [first, last] : {std::pair{0, 3}, std::pair{4, 6}}) {
    int overrun = 0;
    for (int i = first; i <= last; ++i) {
      const QLabel* value = label9_[std::size_t(i)];
      const int valueText = value->x() + (value->width() - widest) / 2;
      overrun =
          std::max(overrun, label10_[std::size_t(i)]->geometry().right() + 1 + kGap - valueText);
    }
    if (overrun <= 0) continue;
    const int right =
        std::clamp(kPanelInsideRight - label9_[std::size_t(first)]->geometry().right(), 0, overrun);
    for (int i = first; i <= last; ++i) {
      QLabel* value = label9_[std::size_t(i)];
      QLabel* caption = label10_[std::size_t(i)];
      value->move(value->x() + right, value->y());
      caption->move(caption->x() - (overrun - right), caption->y());
    }
  }
}

void MainWindow::SetDocumentOpener(std::function<void(const QString&)> open) {
  open_ = [open = std::move(open)](const QString& path, OpenFailed) { open(path); };
}

void MainWindow::OpenPage(const QString& name) {
  const ChosenPage page =
      ChoosePage(QDir(pageFolder_.isEmpty() ? DataFolder() : pageFolder_), name);
  const QString path = page.path;
  // The opener may answer long after this window is gone.
  open_(path, [window = QPointer<MainWindow>(this), path](const QString& reason) {
    if (window)
      window->QueueNotice(FormText(QT_TRANSLATE_NOOP("MainWindow", "ページを開けませんでした。")) +
                          "\r\n" + reason + "\r\n" + path);
  });
  if (!page.missing.isEmpty())
    QueueNotice(FormText(QT_TRANSLATE_NOOP(
                    "MainWindow", "英語のページがないため、日本語のページを開きました。")) +
                "\r\n" + page.missing);
}

void MainWindow::Detach() {
  clock_.Detach();
  warChart_->hide();
}

void MainWindow::CentreOnScreen() { CentreOnAvailableArea(*this); }

void MainWindow::ToggleWarChartFromMenu() {
  if (Game* game = clock_.game()) game->PressKey(Key::G, KeyModifiers{true, false, false});
}

void MainWindow::OpenManual() { OpenPage(QStringLiteral("vorak.htm")); }

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  ShowMenuAt(event->globalPos());
}

void MainWindow::ShowMenuAt(QPoint global) {
  if (clock_.detached()) return;
  HoldComputer(true);
  ShowMainMenu(*this, global);
  HoldComputer(false);
}

void MainWindow::SetProvinceTooltip(ProvinceId province, const QString& text) {
  if (province < 1 || province > kProvinces) return;
  command2_[std::size_t(province - 1)]->setToolTip(text);
  NameProvinceIcon(province);
}

// A screen reader hears what the tooltip shows and whose province it is;
// called whenever the tooltip or the owner's colour changes.
void MainWindow::NameProvinceIcon(ProvinceId province) {
  ProvinceIcon* icon = command2_[std::size_t(province - 1)];
  QString owner;
  if (const Game* game = clock_.shownGame()) {
    const LordId lord = game->world().province(province).owner;
    owner = lord == 0 ? FormText(QT_TRANSLATE_NOOP("MainWindow", "空き国")) : PersonName(lord);
  }
  // Told to a screen reader only when it changes: every turn rewrites
  // every tooltip, and a reader would hear each one again.
  const QString name = ProvinceIconName(icon->toolTip(), owner);
  if (icon->accessibleName() != name) icon->setAccessibleName(name);
  if (const Game* game = clock_.shownGame()) {
    QStringList neighbours;
    for (ProvinceId n : game->world().province(province).neighbors)
      if (n >= 1 && n <= kProvinces) neighbours << ShownProvince(TrimmedProvinceName(n));
    const QString description = ProvinceIconDescription(neighbours);
    if (icon->accessibleDescription() != description) icon->setAccessibleDescription(description);
  }
}

QString MainWindow::PersonName(PersonId person) const {
  const Game* game = clock_.shownGame();
  if (!game || person < 0 || person >= kPersonSlots) return {};
  return ShownPersonName(game->world().person(person).name);
}

void MainWindow::SetYearLabel(const QString& text) {
  SetFittedText(label7_, text);
  label7_->setAccessibleName(FormText(QT_TRANSLATE_NOOP("MainWindow", "%1年")).arg(text));
}
void MainWindow::SetSeasonLabel(const QString& text) {
  SetFittedText(label8_, text);
  // A season said first ends where the year begins, whatever its length.
  if (seasonFirst_) label8_->move(label7_->x() - kDateGap - label8_->width(), label8_->y());
}

// The year and a one-character season fit between the date frame's corner
// squares where they always sat. The English edition says the season in
// full and before the year ("Spring 210"), as English dates run: the year
// keeps to the right-hand squares and the frame grows to its left, once,
// to hold the widest season in front of it.
void MainWindow::FitTheDateFrameToTheSeasons() {
  constexpr int kSeasonX = 160, kRightSquareX = 184, kClearance = 4, kTextToFrame = 17;
  int widest = 0;
  for (const char* season : {"春", "夏", "秋", "冬"})
    widest = std::max(widest, label8_->fontMetrics().horizontalAdvance(
                                  QCoreApplication::translate("SeasonLabel", season)));
  seasonFirst_ = InEnglish();
  const int textRight = kRightSquareX - kClearance;
  if (!seasonFirst_ && kSeasonX + widest <= textRight) return;
  const int yearWidth = label7_->fontMetrics().horizontalAdvance(QStringLiteral("888"));
  const int yearX =
      seasonFirst_ ? textRight - yearWidth : textRight - widest - kDateGap - yearWidth;
  const int seasonX = seasonFirst_ ? yearX - kDateGap - widest : textRight - widest;
  const int textLeft = std::min(yearX, seasonX);
  auto* frame = findChild<QWidget*>(QStringLiteral("Shape3_5"));
  const int grow = frame->x() - (textLeft - kTextToFrame);
  if (grow > 0) {
    frame->setGeometry(frame->geometry().adjusted(-grow, 0, 0, 0));
    for (const char* square : {"Shape3_6", "Shape3_7"}) {
      auto* corner = findChild<QWidget*>(QLatin1String(square));
      corner->move(corner->x() - grow, corner->y());
    }
  }
  label7_->move(yearX, label7_->y());
  label8_->move(seasonX, label8_->y());
}

void MainWindow::ShowProvincePanel(const ProvincePanel& panel) {
  label11_->setText(ShownProvince(panel.provinceName));
  label12_->setText(ShownPersonName(panel.lordName));
  for (std::size_t i = 0; i < label9_.size(); ++i) {
    label9_[i]->setText(QString::number(panel.values[i]));
    label9_[i]->setAccessibleName(PanelValueName(int(i), label9_[i]->text()));
  }
  imageK0_->setPicture(panel.lordPortrait);
  imageK0_->setAccessibleName(label12_->text());
}

void MainWindow::PaintProvince(ProvinceId province, Rgb color) {
  if (province < 1 || province > kProvinces) return;
  const QPoint seed = command2_[std::size_t(province - 1)]->pos();
  const Rgb shown = ShownColour(color);
  const QRect changed = map_.FloodFill(seed, qRgb(shown.red(), shown.green(), shown.blue()));
  if (!changed.isEmpty()) update(changed);
  NameProvinceIcon(province);  // a new colour is a new owner
}

void MainWindow::MoveMarker(ProvinceId province) {
  if (province < 1 || province > kProvinces) return;
  shapeTrg_->move(command2_[std::size_t(province - 1)]->pos());
}

// The marker blinks three times a second for as long as the player thinks:
// only its square is repainted.
void MainWindow::SetMarkerVisible(bool visible) { shapeTrg_->setShown(visible); }

void MainWindow::SetCommandButtons(const std::array<bool, 8>& enabled) {
  for (std::size_t k = 0; k < command1_.size(); ++k) command1_[k]->setEnabled(enabled[k]);
  const bool playersTurn = std::find(enabled.begin(), enabled.end(), true) != enabled.end();
  if (playersTurn) AnnouncePlayersTurn();
  playersTurn_ = playersTurn;
}

// The turn has passed to the player (the panel already shows the province):
// a screen reader is told the date and the province, and a cursor the keys
// have been moving goes to the province whose turn it is.
void MainWindow::AnnouncePlayersTurn() {
  // Two of the player's turns never share date and province: the same
  // words are the same turn, told once.
  const QString text = PlayersTurnText(label7_->text(), label8_->text(), label11_->text());
  if (accessibleDescription() == text) return;
  setAccessibleDescription(text);
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  if (provinceCursor() >= 0) PlaceCursor(MarkerIcon());
}

void MainWindow::SetComputerTimer(bool armed) { clock_.SetComputerArmed(armed); }

QLabel* MainWindow::BattleCaption(BattleSide side) const {
  return side == BattleSide::Attacker ? label2_ : label3_;
}

ShapeWidget* MainWindow::BattleBar(BattleSide side) const {
  return side == BattleSide::Attacker ? shape1_ : shape2_;
}

void MainWindow::SetBattleCaption(BattleSide side, const QString& text) {
  SetFittedText(BattleCaption(side), text);
  // The caption names the person whose face is beside it, with his army.
  (side == BattleSide::Attacker ? imageK2_ : imageK3_)->setAccessibleName(SpokenText(text));
}

void MainWindow::SetBattleCaptionColor(BattleSide side, Rgb color) {
  captionColours_[side == BattleSide::Attacker ? 0 : 1] = color;
  SetLabelTextColor(BattleCaption(side), ShownQColor(color));
}

void MainWindow::SetBattlePortrait(BattleSide side, const QImage& portrait) {
  (side == BattleSide::Attacker ? imageK2_ : imageK3_)->setImage(portrait);
}

void MainWindow::SetBattleBarColor(BattleSide side, Rgb color) {
  barColours_[side == BattleSide::Attacker ? 0 : 1] = color;
  BattleBar(side)->setFill(ShownQColor(color));
}

// Another palette: every province, bar and caption again in its lord's colour.
void MainWindow::ShowColours() {
  if (const Game* game = clock_.shownGame())
    for (ProvinceId p = 1; p <= kProvinces; ++p)
      PaintProvince(p, LordColor(game->world().province(p).owner));
  for (BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
    const std::size_t s = side == BattleSide::Attacker ? 0 : 1;
    if (barColours_[s]) BattleBar(side)->setFill(ShownQColor(*barColours_[s]));
    if (captionColours_[s])
      SetLabelTextColor(BattleCaption(side), ShownQColor(*captionColours_[s]));
  }
}

void MainWindow::SetBattleBars(int attackerWidth, int defenderWidth) {
  shape1_->resize(std::max(0, attackerWidth), shape1_->height());
  shape2_->resize(std::max(0, defenderWidth), shape2_->height());
}

void MainWindow::SetAttackedProvince(const QString& name) { labelKuni_->setText(name); }

void MainWindow::AppendChronicleLine(const QString& line) {
  list1_->addItem(line);
  list1_->setCurrentRow(list1_->count() - 1);  // selecting it scrolls it into view
}

void MainWindow::ShowChronicle(const QStringList& lines) {
  list1_->clear();
  list1_->addItems(lines);
  list1_->setCurrentRow(list1_->count() - 1);
}

void MainWindow::SetChronicleVisible(bool visible) { list1_->setVisible(visible); }

void MainWindow::ToggleWarChart(const WarChartData& data) {
  warChart_->SetData(data);
  warChart_->ToggleBeside(*this, MapOnScreen());
}

// The map between the window's top edge and the command buttons: what a
// window may cover on a screen with no room beside this one.
QRect MainWindow::MapOnScreen() const { return QRect(mapToGlobal(QPoint(0, 0)), kMapArea.size()); }

void MainWindow::UpdateWarChart(const WarChartData& data) { warChart_->SetData(data); }

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), map_.image());
  PaintProvinceNames(painter);
}

// Drawn as text at the window's scale, never as an enlarged picture, so
// the names stay sharp at every zoom.
void MainWindow::PaintProvinceNames(QPainter& painter) const {
  const std::vector<MapName> names = ProvinceNames();
  if (names.empty()) return;
  painter.setFont(MapNameFont());
  for (std::size_t i = 0; i < names.size(); ++i) {
    QPoint baseline;
    PlacedName(names[i].text, kNameAnchors[i], &baseline);
    painter.setPen(Qt::white);
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1),
                                QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)})
      painter.drawText(baseline + offset, names[i].text);
    painter.setPen(Qt::black);
    painter.drawText(baseline, names[i].text);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // No question, no saving: the program ends here.
  event->accept();
  if (Game* game = clock_.game()) game->Close();
  Detach();
  emit closeRequested();
}

bool MainWindow::HandleKey(QObject* watched, QEvent* keyEvent) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const QWidget* window = widget->window();
  auto* event = static_cast<QKeyEvent*>(keyEvent);
  if (window == this && HandleCursorKey(*event)) return true;
  const std::optional<Key> key = KeyOf(event->key());
  if (!key) return false;
  const Qt::KeyboardModifiers m = event->modifiers();
  const KeyModifiers modifiers{m.testFlag(Qt::ControlModifier), m.testFlag(Qt::ShiftModifier),
                               m.testFlag(Qt::AltModifier)};
  // Ctrl+G works from every window of the game once this one is up, a
  // waiting message or chooser included: the chart only looks on.
  if (*key == Key::G && modifiers.onlyCtrl() && isVisible()) {
    if (Game* game = clock_.game()) game->PressKey(*key, modifiers);
    return true;
  }
  // The chart passes on this window's keys: with the chart in front, F1..F8
  // and the Ctrl keys still play the game.
  if (window != this && window != warChart_.get()) return false;
  const bool commandKey = *key >= Key::F1 && *key <= Key::F8;
  const bool ctrlLetter = !commandKey && *key != Key::F9 && *key != Key::F10 && *key != Key::F11 &&
                          *key != Key::F12 && modifiers.onlyCtrl();
  if (!commandKey && !ctrlLetter) return false;
  if (Game* game = clock_.game()) game->PressKey(*key, modifiers);
  return true;
}

int MainWindow::provinceCursor() const {
  if (!cursorMark_->isVisible()) return -1;
  auto* icon = qobject_cast<ProvinceIcon*>(focusWidget());
  return icon && icon->window() == this ? icon->index() : -1;
}

// The icon under the turn marker: where the cursor first appears.
int MainWindow::MarkerIcon() const {
  for (int i = 0; i < kProvinces; ++i)
    if (command2_[std::size_t(i)]->pos() == shapeTrg_->pos()) return i;
  return 0;
}

void MainWindow::PlaceCursor(int icon) {
  ProvinceIcon* target = command2_[std::size_t(icon)];
  target->setFocus(Qt::OtherFocusReason);
  cursorMark_->Surround(target);
}

// The mark follows the focus within this window: a click on a button takes
// it away; a message or chooser over the window leaves it where it was.
void MainWindow::FollowFocus(QWidget* now) {
  if (!now || now->window() != this) return;
  if (auto* icon = qobject_cast<ProvinceIcon*>(now))
    cursorMark_->Surround(icon);
  else
    cursorMark_->hide();
}

bool MainWindow::HandleCursorKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                          Qt::MetaModifier | Qt::ShiftModifier);
  const int cursor = provinceCursor();
  const auto press = [this](int icon, MouseButton button) { PressProvince(icon, button); };
  const auto move = [&](Direction direction) {
    if (focusWidget() == list1_ && list1_->isVisible()) return false;  // the chronicle scrolls
    if (cursor < 0)
      PlaceCursor(MarkerIcon());
    else if (const auto next = NearestInDirection(layout::kIconPositions, cursor, direction))
      PlaceCursor(*next);
    return true;
  };
  const bool plain = held == Qt::NoModifier;
  switch (event.key()) {
    case Qt::Key_Left: return plain && move(Direction::Left);
    case Qt::Key_Right: return plain && move(Direction::Right);
    case Qt::Key_Up: return plain && move(Direction::Up);
    case Qt::Key_Down: return plain && move(Direction::Down);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      if (held != Qt::NoModifier && held != Qt::ShiftModifier) return false;
      const int step = event.key() == Qt::Key_Backtab || held == Qt::ShiftModifier ? -1 : +1;
      PlaceCursor(cursor < 0 ? MarkerIcon() : NextInOrder(cursor, step));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!plain || cursor < 0) return false;
      press(cursor, MouseButton::Left);  // the march order
      return true;
    case Qt::Key_Menu:
    case Qt::Key_F10: {
      const bool menuKey = event.key() == Qt::Key_Menu ? plain : held == Qt::ShiftModifier;
      if (!menuKey) return false;
      if (cursor >= 0) {
        press(cursor, MouseButton::Other);  // the report
      } else {
        const QWidget* focus = focusWidget();
        ShowMenuAt(focus && focus != this ? focus->mapToGlobal(focus->rect().center())
                                          : mapToGlobal(rect().center()));
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace tarnel::ui
