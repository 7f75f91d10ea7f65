// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a dark desktop palette: the text and the toolbar's
// pictures stay readable, and what the settings hold stays as it is.

#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "tests/app/mainwindow_fixture.h"

using fixture::Program;

namespace {

// Computes sRGB relative luminance: each channel is linearised (small values divided by 12.92, the
// rest through the 2.4 power curve) and then weighted. Black gives 0 and white gives 1.
double Luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The luminances are ordered so that the ratio is at least 1. Black on white gives (1 + 0.05) / (0
// + 0.05) = 21, and the same colour twice gives 1; the tests ask for 3 or more.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark colour scheme as desktops ship it.
QPalette Dark() {
  // Roles not set here keep the colours of a default-constructed QPalette.
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
  p.setColor(QPalette::WindowText, QColor(0xFC, 0xFC, 0xFC));
  p.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
  p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  p.setColor(QPalette::Text, QColor(0xFC, 0xFC, 0xFC));
  p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
  p.setColor(QPalette::ButtonText, QColor(0xFC, 0xFC, 0xFC));
  p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
  p.setColor(QPalette::HighlightedText, QColor(0xFC, 0xFC, 0xFC));
  return p;
}

// The share of a picture's painted area that stands out from the background
// at least 3:1, as it is drawn over it.
double VisibleShare(const QIcon& icon, const QColor& background) {
  // Converted to ARGB32, which is not premultiplied, so the channels read below are straight
  // colour and the blend formula applies to them.
  const QImage image = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
  double painted = 0, visible = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const double a = c.alphaF();
      // Blends the pixel over the background as it would be drawn. Half-transparent white over
      // black gives grey 0.5, with luminance about 0.214 and contrast with black about 5.3, so it
      // counts as visible.
      const QColor drawn = QColor::fromRgbF(float(c.redF() * a + background.redF() * (1 - a)),
                                            float(c.greenF() * a + background.greenF() * (1 - a)),
                                            float(c.blueF() * a + background.blueF() * (1 - a)));
      // Each pixel is weighted by its alpha, so fully transparent pixels count for nothing and
      // soft edges count in part.
      painted += a;
      if (Contrast(drawn, background) >= 3) visible += a;
    }
  // A picture with no painted pixel gives 0, which fails the 0.25 checks below.
  return painted > 0 ? visible / painted : 0;
}

}  // namespace

class CiemnaPaletaTest : public QObject {
  Q_OBJECT
 private slots:
  // Restores the default palette after every test function and data row, so a dark palette set by
  // one of them cannot reach the next.
  void cleanup() { QApplication::setPalette(QPalette()); }

  void textStaysReadable_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("ini");  // the font and background stored
    QTest::addColumn<QColor>("text");     // the colour the text is drawn in
    QTest::newRow("dark desktop, default black: the desktop's text colour")
        << true << QByteArray() << QColor(0xFC, 0xFC, 0xFC);
    // A dark grey background stored by the user still gets the desktop's light text.
    QTest::newRow("dark desktop, black on a dark chosen background")
        << true << QByteArray("[Ustawienia (tlo)]\r\nkolor=$00202020\r\n") << QColor(0xFC, 0xFC, 0xFC);
    // The stored $00FF8000 is drawn as red 00, green 80, blue FF, so the stored value holds blue
    // in its high byte; the picked colour is not replaced.
    QTest::newRow("dark desktop, a colour the user picked is drawn as picked")
        << true << QByteArray("[Ustawienia (czcionka)]\r\nkolor=$00FF8000\r\n") << QColor(0x00, 0x80, 0xFF);
    // On a stored white background black already has enough contrast, so it is kept.
    QTest::newRow("dark desktop, black on a light chosen background stays black")
        << true << QByteArray("[Ustawienia (tlo)]\r\nkolor=clWhite\r\n") << QColor(Qt::black);
    QTest::newRow("light desktop, default black stays black") << false << QByteArray() << QColor(Qt::black);
  }
  void textStaysReadable() {
    QFETCH(bool, dark);
    QFETCH(QByteArray, ini);
    QFETCH(QColor, text);
    if (dark) QApplication::setPalette(Dark());
    Program p;
    // Written before Start so that starting the program reads it.
    if (!ini.isEmpty()) fixture::WriteFile(p.Path("Ustawienia.ini"), ini);
    p.Start();
    const QPalette memo = p.Memo()->palette();
    QCOMPARE(memo.color(QPalette::Text), text);
    // Checks both the exact colour and its contrast against the text area's background; on
    // failure, the message names the background colour.
    QVERIFY2(Contrast(memo.color(QPalette::Text), memo.color(QPalette::Base)) >= 3,
             qPrintable(memo.color(QPalette::Base).name()));
  }

  // The colour shown is not the colour stored: the settings keep black.
  void theStoredColourStaysAsItWas() {
    QApplication::setPalette(Dark());
    Program p;
    p.Start();
    // Under the dark palette the settings still hold clBlack; only what the text area shows has
    // changed.
    QCOMPARE(p.Ustawienia().Label_Czcionka().GetFont().colour, klatwomat::clBlack);
    QVERIFY(p.window->close());
    // The file is read after close, which is when the test expects the settings to have been
    // written.
    QVERIFY2(fixture::ReadFile(p.Path("Ustawienia.ini")).contains("[Ustawienia (czcionka)]"), "settings written");
    QVERIFY(fixture::ReadFile(p.Path("Ustawienia.ini")).contains("kolor=clBlack"));
  }

  // Switching the desktop to dark while the program runs.
  void aPaletteChangeIsFollowed() {
    Program p;
    p.Start();
    QCOMPARE(p.Memo()->palette().color(QPalette::Text), QColor(Qt::black));
    QApplication::setPalette(Dark());
    // Lets the palette-change event reach the window before the colour is read again.
    QCoreApplication::processEvents();
    QCOMPARE(p.Memo()->palette().color(QPalette::Text), QColor(0xFC, 0xFC, 0xFC));
  }

  void toolbarPicturesShowOnADarkToolbar() {
    QApplication::setPalette(Dark());
    Program p;
    TForm1& w = p.Start();
    auto* toolBar = w.findChild<QToolBar*>("ToolBar1");
    QVERIFY(toolBar);
    const QColor background = toolBar->palette().color(toolBar->backgroundRole());
    for (auto* button : toolBar->findChildren<QToolButton*>()) {
      // Buttons with no action or no picture have nothing to measure, so they are skipped.
      if (!button->defaultAction() || button->icon().isNull()) continue;
      const double share = VisibleShare(button->icon(), background);
      // At least a quarter of each picture's painted area must stand out 3:1 from the toolbar's
      // own background colour.
      QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("%1: %2 of it shows").arg(button->objectName()).arg(share)));
    }
  }

  // A menu first opened after the desktop turned dark shows its pictures
  // drawn for the dark colour.
  void menuPicturesShowAfterTheDesktopTurnsDark() {
    Program p;
    TForm1& w = p.Start();
    // The palette turns dark after start but before the menu is first shown, which is the order
    // this test is about.
    QApplication::setPalette(Dark());
    QCoreApplication::processEvents();
    auto* plik = w.findChild<QMenu*>("Plik1");
    QVERIFY(plik);
    plik->popup(w.mapToGlobal(QPoint()));
    // Waits until the menu is on screen, so that its pictures have been made for the current
    // palette.
    QVERIFY(QTest::qWaitForWindowExposed(plik));
    // The menu's pictures are measured against the main window's Window colour.
    const QColor background = w.palette().color(QPalette::Window);
    int pictures = 0;
    for (QAction* item : plik->actions()) {
      if (item->isSeparator()) continue;
      QVERIFY2(!item->icon().isNull(), qPrintable(item->objectName()));
      const double share = VisibleShare(item->icon(), background);
      QVERIFY2(share >= 0.25, qPrintable(QStringLiteral("%1: %2 of it shows").arg(item->objectName()).arg(share)));
      ++pictures;
    }
    // Exactly four non-separator items are expected, each with a picture that passed.
    QCOMPARE(pictures, 4);
    // Hidden so that the popup does not outlive the test.
    plik->hide();
  }
};

QTEST_MAIN(CiemnaPaletaTest)
#include "ciemna_paleta_test.moc"
