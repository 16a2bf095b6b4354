// MainWindow, the main window of the game.

#include "ui/MainWindow.h"

#include <QElapsedTimer>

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

#include "platform/DataPaths.h"
#include "ui/Accessibility.h"
#include "ui/Assets.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"
#include "ui/MainMenu.h"
#include "ui/Pace.h"
#include "ui/Pixels.h"
#include "ui/Placement.h"
#include "ui/Style.h"
#include "ui/WarChart.h"

namespace tarnel::ui {

namespace {

// The top-left pixel of each province's icon; it is also the seed of the
// province's region on the map picture.
constexpr std::array<QPoint, kProvinces> kIconPositions = {{
    {296, 128},
    {248, 168},
    {168, 168},
    {288, 200},
    {352, 224},
    {424, 280},
    {400, 240},
    {232, 232},
    {296, 280},
    {224, 296},
    {104, 280},
    {152, 216},
    {168, 288},
    {352, 304},
}};

constexpr std::array<const char*, 8> kCommandCaptions = {
    QT_TRANSLATE_NOOP("MainWindow", "耕地開発"), QT_TRANSLATE_NOOP("MainWindow", "城街造"),
    QT_TRANSLATE_NOOP("MainWindow", "兵　備"),   QT_TRANSLATE_NOOP("MainWindow", "訓　練"),
    QT_TRANSLATE_NOOP("MainWindow", "武　備"),   QT_TRANSLATE_NOOP("MainWindow", "糧購入"),
    QT_TRANSLATE_NOOP("MainWindow", "領内視察"), QT_TRANSLATE_NOOP("MainWindow", "無行動")};

constexpr std::array<QPoint, 7> kValuePositions = {
    {{560, 128}, {560, 152}, {560, 176}, {560, 200}, {640, 128}, {640, 152}, {640, 176}}};
constexpr std::array<QPoint, 7> kCaptionPositions = {
    {{528, 136}, {528, 160}, {528, 184}, {528, 208}, {608, 136}, {608, 160}, {608, 184}}};
constexpr std::array<const char*, 7> kValueCaptions = {
    QT_TRANSLATE_NOOP("MainWindow", "産"),  QT_TRANSLATE_NOOP("MainWindow", "城街"),
    QT_TRANSLATE_NOOP("MainWindow", "糧"),  QT_TRANSLATE_NOOP("MainWindow", "金"),
    QT_TRANSLATE_NOOP("MainWindow", "兵"),  QT_TRANSLATE_NOOP("MainWindow", "訓練"),
    QT_TRANSLATE_NOOP("MainWindow", "武備")};

QString FormText(const char* text) { return QCoreApplication::translate("MainWindow", text); }

QColor ValueColor(int index) {
  if (index <= 1) return QColor(0, 128, 128);  // farmland, town
  if (index <= 3) return QColor(0, 0, 255);  // food, gold
  return QColor(255, 0, 0);  // the army
}

QColor ToQColor(Rgb c) { return QColor(c.red(), c.green(), c.blue()); }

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
      open_(OpenDocument),
      computerTickMs_(timing.computerTickMs),
      warChart_(std::make_unique<WarChart>()) {
  InstallAccessibleRoles();  // before any control can be asked for
  setObjectName("@@MainWindow@@");
  setWindowTitle(QStringLiteral("Tarnel"));
  setFixedSize(kClientSize);
  setWindowIcon(QIcon(QPixmap::fromImage(assets.gameIcon)));
  warChart_->setWindowIcon(windowIcon());
  ApplyWindowBackground(this);
  BuildControls(assets);
  DescribeMainWindow(*this);

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(PacedMs(timing.computerTickMs));
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::OnComputerTimer);
  timer2_.setObjectName("Timer2");
  timer2_.setInterval(timing.blinkMs);
  connect(&timer2_, &QTimer::timeout, this, &MainWindow::OnBlinkTimer);
  timer2_.start();  // armed from creation, never disarmed
  noticeRetry_.setInterval(200);
  connect(&noticeRetry_, &QTimer::timeout, this, &MainWindow::ShowPendingNotices);

  // The window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::BuildControls(const LoadedAssets& assets) {
  // Back to front: each new sibling lies over the ones made before it.
  shapeTrg_ = new ShapeWidget(this, "ShapeTrg", QRect(kIconPositions[0], QSize(33, 33)),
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
    connect(icon, &ProvinceIcon::pressed, this, [this](int index, MouseButton button) {
      if (game_ && !detached_) game_->PressProvinceIcon(index, button);
    });
    command2_[std::size_t(i)] = icon;
  }
  for (int k = 7; k >= 0; --k) {
    auto* button = new QPushButton(FormText(kCommandCaptions[std::size_t(k)]), this);
    button->setObjectName(QStringLiteral("Command1_%1").arg(k));
    button->setGeometry(62 * k, 408, 63, 52);
    button->setFont(DefaultFont());
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, k] {
      if (game_ && !detached_) game_->PressCommand(k);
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
                    "@@MainWindow@@", "英語のページがないため、日本語のページを開きました。")) +
                "\r\n" + page.missing);
}

void MainWindow::QueueNotice(const QString& text) {
  pendingNotices_.push_back(text);
  ShowPendingNotices();
}

void MainWindow::ShowPendingNotices() {
  if (detached_) pendingNotices_.clear();
  if (pendingNotices_.empty()) {
    noticeRetry_.stop();
    return;
  }
  // Never over another window and never inside a turn: a computer turn
  // could not show its own message while this one is on screen.
  const bool busy = tickRunning_ || noticeOpen_ || holds_ > 0 || (game_ && game_->busy()) ||
                    QApplication::activeModalWidget() != nullptr;
  if (busy) {
    if (!noticeRetry_.isActive()) noticeRetry_.start();
    return;
  }
  noticeRetry_.stop();
  noticeOpen_ = true;
  timer1_.stop();  // the computer waits while the player reads, as for its own messages
  while (!pendingNotices_.empty() && !detached_) {
    const QString text = pendingNotices_.front();
    pendingNotices_.erase(pendingNotices_.begin());
    emit noticeRequested(text);
  }
  noticeOpen_ = false;
  if (computerArmed_ && !detached_) StartComputerTimer();
}

void MainWindow::Detach() {
  detached_ = true;
  timer1_.stop();
  timer2_.stop();
  warChart_->hide();
}

void MainWindow::CentreOnScreen() { CentreOnAvailableArea(*this); }

void MainWindow::HoldComputer(bool held) {
  holds_ = std::max(0, holds_ + (held ? 1 : -1));
  if (holds_ > 0) {
    timer1_.stop();
  } else if (computerArmed_ && !detached_ && !tickRunning_ && !noticeOpen_ && !timer1_.isActive()) {
    StartComputerTimer();
  }
}

void MainWindow::ToggleWarChartFromMenu() {
  if (game_ && !detached_) game_->PressKey(Key::G, KeyModifiers{true, false, false});
}

void MainWindow::OpenManual() { OpenPage(QStringLiteral("vorak.htm")); }

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (detached_) return;
  HoldComputer(true);
  ShowMainMenu(*this, event->globalPos());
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
  if (game_) {
    const LordId lord = game_->world().province(province).owner;
    owner = lord == 0 ? FormText(QT_TRANSLATE_NOOP("MainWindow", "空き国")) : PersonName(lord);
  }
  icon->setAccessibleName(ProvinceIconName(icon->toolTip(), owner));
}

QString MainWindow::PersonName(PersonId person) const {
  if (!game_ || person < 0 || person >= kPersonSlots) return {};
  return ShownPersonName(game_->world().person(person).name);
}

void MainWindow::SetYearLabel(const QString& text) {
  SetFittedText(label7_, text);
  label7_->setAccessibleName(FormText(QT_TRANSLATE_NOOP("MainWindow", "%1年")).arg(text));
}
void MainWindow::SetSeasonLabel(const QString& text) { SetFittedText(label8_, text); }

// The year and a one-character season fit between the date frame's corner
// squares where they always sat. Season words of several letters (the
// English edition's "Sum", "Win") would run into the right-hand squares
// there, so the frame grows to its left, once, to hold the widest of them.
void MainWindow::FitTheDateFrameToTheSeasons() {
  constexpr int kSeasonX = 160, kRightSquareX = 184, kClearance = 4, kGap = 4, kTextToFrame = 17;
  int widest = 0;
  for (const char* season : {"春", "夏", "秋", "冬"})
    widest = std::max(widest, label8_->fontMetrics().horizontalAdvance(
                                  QCoreApplication::translate("SeasonLabel", season)));
  const int seasonRight = kRightSquareX - kClearance;
  if (kSeasonX + widest <= seasonRight) return;
  const int seasonX = seasonRight - widest;
  const int yearX = seasonX - kGap - label7_->fontMetrics().horizontalAdvance(QStringLiteral("888"));
  auto* frame = findChild<QWidget*>(QStringLiteral("Shape3_5"));
  const int grow = frame->x() - (yearX - kTextToFrame);
  if (grow <= 0) return;
  frame->setGeometry(frame->geometry().adjusted(-grow, 0, 0, 0));
  for (const char* square : {"Shape3_6", "Shape3_7"}) {
    auto* corner = findChild<QWidget*>(QLatin1String(square));
    corner->move(corner->x() - grow, corner->y());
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
  const QRect changed = map_.FloodFill(seed, qRgb(color.red(), color.green(), color.blue()));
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
}

void MainWindow::SetComputerTimer(bool armed) {
  computerArmed_ = armed;
  // Inside a tick or under a notice the timer stays off; it is re-armed
  // when that ends.
  if (tickRunning_ || noticeOpen_ || holds_ > 0 || detached_) return;
  if (!armed)
    timer1_.stop();
  else if (!timer1_.isActive())
    StartComputerTimer();
}

// The pace is read at every arming, so a new pace applies from the next turn.
void MainWindow::StartComputerTimer(int spent) {
  timer1_.setInterval(std::max(0, PacedMs(computerTickMs_) - spent));
  timer1_.start();
}

void MainWindow::OnComputerTimer() {
  if (!game_ || detached_ || tickRunning_ || noticeOpen_ || holds_ > 0) return;
  // The timer is off for as long as the tick is handled, message and chooser
  // windows included, so no tick can be queued behind a long wait.
  timer1_.stop();
  tickRunning_ = true;
  ++ticksDelivered_;
  windowsInTick_ = 0;
  QElapsedTimer tick;
  tick.start();
  game_->ComputerTick();
  tickRunning_ = false;
  // Lords that plan think inside the tick; the pause after a tick that
  // showed nothing is shortened by that time, so their turns keep the pace.
  // A tick that showed a window waits the whole pause, as always.
  const bool thought = game_->planningOpponents() && windowsInTick_ == 0;
  if (computerArmed_ && !detached_) StartComputerTimer(thought ? int(tick.elapsed()) : 0);
}

void MainWindow::OnBlinkTimer() {
  if (game_ && !detached_) game_->BlinkMarker();
}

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
  SetLabelTextColor(BattleCaption(side), ToQColor(color));
}

void MainWindow::SetBattlePortrait(BattleSide side, const QImage& portrait) {
  (side == BattleSide::Attacker ? imageK2_ : imageK3_)->setImage(portrait);
}

void MainWindow::SetBattleBarColor(BattleSide side, Rgb color) {
  BattleBar(side)->setFill(ToQColor(color));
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
  warChart_->ToggleBeside(*this);
}

void MainWindow::UpdateWarChart(const WarChartData& data) { warChart_->SetData(data); }

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.drawImage(QPoint(0, 0), map_.image());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // No question, no saving: the program ends here.
  event->accept();
  if (game_ && !detached_) game_->Close();
  Detach();
  emit closeRequested();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && HandleKey(static_cast<QKeyEvent*>(event), widget->window())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::HandleKey(QKeyEvent* event, const QWidget* window) {
  const std::optional<Key> key = KeyOf(event->key());
  if (!key) return false;
  const Qt::KeyboardModifiers m = event->modifiers();
  const KeyModifiers modifiers{m.testFlag(Qt::ControlModifier), m.testFlag(Qt::ShiftModifier),
                               m.testFlag(Qt::AltModifier)};
  // Ctrl+G works from every window of the game once this one is up, a
  // waiting message or chooser included: the chart only looks on.
  if (*key == Key::G && modifiers.onlyCtrl() && isVisible()) {
    if (game_ && !detached_) game_->PressKey(*key, modifiers);
    return true;
  }
  // The chart passes on this window's keys: with the chart in front, F1..F8
  // and the Ctrl keys still play the game.
  if (window != this && window != warChart_.get()) return false;
  const bool commandKey = *key >= Key::F1 && *key <= Key::F8;
  const bool ctrlLetter = !commandKey && *key != Key::F9 && *key != Key::F10 && *key != Key::F11 &&
                          *key != Key::F12 && modifiers.onlyCtrl();
  if (!commandKey && !ctrlLetter) return false;
  if (game_ && !detached_) game_->PressKey(*key, modifiers);
  return true;
}

}  // namespace tarnel::ui
