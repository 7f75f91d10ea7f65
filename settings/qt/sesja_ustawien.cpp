// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/sesja_ustawien.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "common/powod_bledu.h"
#include "common/version.h"
#include "qt/codepage.h"

using namespace klatwomat;

// ---- WidgetGeometry ------------------------------------------------------

WindowGeometry::State WidgetGeometry::GetState() const {
  // Minimized is checked first, because a minimized window can still report maximized.
  if (window_->isMinimized()) return State::Minimized;
  return window_->isMaximized() ? State::Maximized : State::Normal;
}

void WidgetGeometry::SetState(State state) {
  // Only Maximized is set as asked; every other state, Minimized included, opens as a normal
  // window.
  window_->setWindowState(state == State::Maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

int WidgetGeometry::Left() const { return window_->pos().x(); }
int WidgetGeometry::Top() const { return window_->pos().y(); }
int WidgetGeometry::Width() const { return window_->width(); }
int WidgetGeometry::Height() const { return window_->height(); }

namespace {

// The free area of all screens: what the panels and task bars leave.
QRect DostepnyObszar() { return QGuiApplication::primaryScreen()->availableVirtualGeometry(); }

// A place that keeps a window of the given length inside the area.
int DopasujMiejsce(int place, int length, int first, int areaLength) {
  // E.g. place 1500, length 600, first 0, areaLength 1920 gives min(1500, 1320) = 1320, so the
  // right edge stays inside. When the window is longer than the area, max returns first and the
  // left edge stays visible.
  return std::max(first, std::min(place, first + areaLength - length));
}

}  // namespace

// Too small a size is the layout's to raise; too large a one is cut to the area.
void WidgetGeometry::SetWidth(int width) {
  // Only an upper bound is applied here.
  window_->resize(std::min(width, DostepnyObszar().width()), window_->height());
}
void WidgetGeometry::SetHeight(int height) {
  window_->resize(window_->width(), std::min(height, DostepnyObszar().height()));
}

void WidgetGeometry::SetLeft(int left) {
  const QRect area = DostepnyObszar();
  window_->move(DopasujMiejsce(left, window_->width(), area.left(), area.width()), window_->pos().y());
}

void WidgetGeometry::SetTop(int top) {
  const QRect area = DostepnyObszar();
  window_->move(window_->pos().x(), DopasujMiejsce(top, window_->height(), area.top(), area.height()));
}

// The full screen size, not the free area that DostepnyObszar gives.
int WidgetGeometry::ScreenWidth() const { return QGuiApplication::primaryScreen()->size().width(); }
int WidgetGeometry::ScreenHeight() const { return QGuiApplication::primaryScreen()->size().height(); }

// ---- SesjaUstawien -------------------------------------------------------

namespace {

// The window a message goes over: the one in front.
QWidget* Przod() {
  // An open modal window comes first, so a message goes over an options window rather than behind
  // it.
  QWidget* front = QApplication::activeModalWidget();
  return front ? front : QApplication::activeWindow();
}

QString Nazwa(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

}  // namespace

SesjaUstawien::SesjaUstawien(std::filesystem::path katalogUstawien, std::filesystem::path katalogDanych,
                             MainWindowSettings& form1, WindowGeometry& okno, QObject* parent)
    : QObject(parent), plik_(std::move(katalogUstawien), form1, okno, std::move(katalogDanych)) {}

// Delegates with an empty data directory.
SesjaUstawien::SesjaUstawien(const QString& katalog, MainWindowSettings& form1, WindowGeometry& okno, QObject* parent)
    : SesjaUstawien(ToPath(katalog), {}, form1, okno, parent) {}

SesjaUstawien::~SesjaUstawien() = default;

void SesjaUstawien::SetOptionWindows(GenerationOptions* opcje, ProgramSettings* ustawienia) {
  plik_.SetOptionWindows(opcje, ustawienia);
}

// Warnings gather across calls. A BladUstawien is shown at once and makes the call return false.
bool SesjaUstawien::WczytajUstawienia(std::string_view faza) {
  try {
    for (std::string& ostrzezenie : plik_.WczytajUstawienia(faza)) ostrzezenia_.push_back(std::move(ostrzezenie));
  } catch (const BladUstawien& blad) {
    ShowBlad(ToQt(blad.what()));
    return false;
  }
  // During OnCreate, warnings stay in ostrzezenia_ until a later phase. Otherwise they are shown
  // from the event loop once it runs, after the current work is done.
  if (PhaseNamed(faza) != Phase::OnCreate && !ostrzezenia_.empty())
    QTimer::singleShot(0, this, &SesjaUstawien::ShowOstrzezenia);
  return true;
}

bool SesjaUstawien::ZapiszUstawienia() {
  const std::optional<BladZapisu> blad = plik_.ZapiszUstawienia();
  // A file that had to become UTF-8 to keep what the user wrote: said once.
  for (const std::string& komunikat : plik_.TakeKomunikaty())
    QMessageBox::information(Przod(), ToQt(NazwaProgramu), ToQt(komunikat));
  if (!blad) return true;
  // With jedenKomunikat_ nonzero, only the first failure is shown; pokazanoBlad_ is set either
  // way.
  if (jedenKomunikat_ == 0 || !pokazanoBlad_) ShowBlad(TekstBleduZapisu(*blad));
  pokazanoBlad_ = true;
  return false;
}

void SesjaUstawien::ZastosujUstawienia() {
  // wyglad_ is stored before applied is emitted, so receivers already find the new value.
  wyglad_ = plik_.ZastosujUstawienia();
  emit applied();
}

QString SesjaUstawien::TekstBleduZapisu(const BladZapisu& blad) {
  return QStringLiteral(
             "Nie można zapisać ustawień do pliku \"%1\".\n%2\n\n"
             "Ustawienia zostają w programie do następnego zapisu.")
      .arg(Nazwa(blad.plik), QString::fromStdString(PowodBledu(blad.powod)));
}

QString SesjaUstawien::TekstOstrzezen(const std::vector<std::string>& ostrzezenia) {
  QStringList lines;
  for (const std::string& line : ostrzezenia) lines << ToQt(line);
  return lines.join(QLatin1Char('\n'));
}

void SesjaUstawien::ShowOstrzezenia() {
  // Several queued calls can be pending, and the first one shows and clears everything.
  if (ostrzezenia_.empty()) return;  // told by an earlier call
  const QString tekst = TekstOstrzezen(ostrzezenia_);
  // The list is cleared before the modal box runs its own event loop, so a call queued meanwhile
  // finds nothing to show again.
  ostrzezenia_.clear();
  QMessageBox::warning(Przod(), ToQt(NazwaProgramu), tekst);
}

void SesjaUstawien::ShowBlad(const QString& text) { QMessageBox::critical(Przod(), ToQt(NazwaProgramu), text); }
