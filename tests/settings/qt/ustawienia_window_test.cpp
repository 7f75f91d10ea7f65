// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/ustawienia_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>

#include "settings/qt/font_chooser.h"
#include "settings/qt/qt_colour.h"
#include "settings/qt/sesja_ustawien.h"
#include "tests/support/modal.h"
#include "tests/support/qt_files.h"
#include "tests/support/recording_session.h"

using klatwomat::Colour;
using klatwomat::Font;

namespace {

using klatwomat::testing::RecordingSession;

// The settings file in a folder of its own, kept as the main window keeps it;
// records the calls and shows what the text area is given.
class FileSettings {
 public:
  // The session is handed form1_ and geometry_, which are declared above sesja and so are already
  // built when this initialiser runs.
  explicit FileSettings(const QString& folder) : sesja(folder, form1_, geometry_) {}
  // Must run after the window under test exists: it hands the session the option holder together
  // with that window, as init does right after building the window.
  void Attach(klatwomat::ProgramSettings* window) { sesja.SetOptionWindows(&opcje_, window); }
  std::filesystem::path EmoticonFile() { return sesja.Plik().PlikEmotek(); }

  // Empty optional or the last font the session gave the text area; tests compare it with the font
  // the window showed at opening or after OK.
  std::optional<Font> MemoFont() const { return sesja.Wyglad().czcionka; }
  std::optional<Colour> MemoColour() const { return sesja.Wyglad().tlo; }

  // The entries of one section of the file, each "key=value", in file order.
  QStringList Section(const QString& name) {
    QFile file(QString::fromStdString(sesja.Plik().PlikIni().string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Latin-1 maps every byte to one character, so ASCII entries compare equal whatever encoding
    // the rest of the file uses.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    const qsizetype start = lines.indexOf("[" + name + "]");
    QStringList entries;
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].startsWith('['); ++i)
      if (!lines[i].isEmpty()) entries << lines[i];
    return entries;
  }
  // An empty array stands for a file that cannot be opened, so callers that expect content check
  // for emptiness first.
  QByteArray Bytes() {
    QFile file(QString::fromStdString(sesja.Plik().PlikIni().string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Rewrites the ini with every occurrence of from replaced; a QVERIFY failure here returns from
  // this helper only, and the calling test goes on but is marked failed.
  void Replace(const QByteArray& from, const QByteArray& to) {
    QFile file(QString::fromStdString(sesja.Plik().PlikIni().string()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll().replace(from, to);
    file.close();
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

 private:
  klatwomat::PlainMainWindowSettings form1_;
  klatwomat::PlainGenerationOptions opcje_;
  klatwomat::PlainWindowGeometry geometry_;

 public:
  // Declared after the holders it refers to, and public so that init can build the window over it.
  RecordingSession sesja;
  // A reference into sesja, bound only after sesja is built because it is declared below it; the
  // tests compare its list of call names.
  QStringList& calls = sesja.calls;
  // Counts the applied signals the session emits; it is created after sesja, so the spy attaches
  // to a live object.
  QSignalSpy applied{&sesja, &SesjaUstawien::applied};
};

using klatwomat::testing::WhenModal;

// Looks the button up by object name and clicks it; a missing name fails with that name as the
// message.
void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

// Sends the key to whichever widget has focus, so the key takes the same route as a user's key
// press.
void PressOnFocused(int key) {
  QWidget* focused = QApplication::focusWidget();
  QVERIFY(focused);
  QTest::keyClick(focused, Qt::Key(key));
}

}  // namespace

// Each slot runs between init and cleanup with a fresh temporary folder, settings session and
// window, so no test sees another test's file.
class UstawieniaWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void escCancelsAfterSavingAtOpening_data();
  void escCancelsAfterSavingAtOpening();
  void boldRedFontThenAnulujRestoresSample();
  void appliedFontSurvivesCancellingTheChooser();
  void boldItalicAndOkSavesAndApplies();
  void restoreButtonsGiveDefaults();
  void escReadsNoFile_data();
  void escReadsNoFile();
  void testButtonFollowsTypedPath();
  void chosenSoundFileFillsPath();
  void backgroundChooserStartsAtSampleColour();
  void fontSampleShowsTheWholeText_data();
  void fontSampleShowsTheWholeText();
  void fontSampleIsReadableOnADarkPalette_data();
  void fontSampleIsReadableOnADarkPalette();
  void colourConversion_data();
  void colourConversion();
  void fontConversion();

 private:
  // Opens the window and waits until it is active, so focus and key clicks reach its controls.
  void Open();

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<FileSettings> settings_;
  std::unique_ptr<TForm_Ustawienia> window_;
};

// Order matters: the folder must exist before the session that writes into it, the session before
// the window built over it, and Attach needs the window.
void UstawieniaWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<FileSettings>(folder_->path());
  window_ = std::make_unique<TForm_Ustawienia>(settings_->sesja, "");
  settings_->Attach(window_.get());
}

// Releases in reverse order of building: the window before the session it was built over, and the
// session before the folder it writes into.
void UstawieniaWindowTest::cleanup() {
  window_.reset();
  settings_.reset();
  folder_.reset();
}

void UstawieniaWindowTest::Open() {
  window_->open();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// Escape must cancel wherever focus sits, whether in a line edit, a combo box or a check box, each
// of which handles keys of its own.
void UstawieniaWindowTest::escCancelsAfterSavingAtOpening_data() {
  QTest::addColumn<QString>("focus");
  // clang-format off
  QTest::newRow("in the sound path")      << "Edit_LokalizacjaDzwieku";
  QTest::newRow("in the ESC list")        << "ComboBox_PoESC";
  QTest::newRow("on the sound check box") << "CheckBox_GrajDzwiek";
  // clang-format on
}

// Values set before Open are the ones Escape must bring back; the changes made after opening must
// be dropped.
void UstawieniaWindowTest::escCancelsAfterSavingAtOpening() {
  QFETCH(QString, focus);
  const std::string sound = FromQt(folder_->filePath("x.wav"));
  klatwomat::testing::WriteFile(ToQt(sound));
  window_->ComboBox_PoESC().SetItemIndex(2);
  window_->Edit_LokalizacjaDzwieku().SetText(sound);
  const Font font{"Arial", 14, 0x0000FF, klatwomat::kBold};
  window_->Label_Czcionka().SetFont(font);
  Open();
  // Opening saves once and applies nothing; the file already holds the ESC choice made before
  // opening.
  QCOMPARE(settings_->calls, (QStringList{"Zapisz"}));
  QCOMPARE(settings_->applied.count(), 0);
  QVERIFY(settings_->Section("Ustawienia programu").contains("PoNacisnieciuESC=2"));

  window_->ComboBox_PoESC().SetItemIndex(1);
  window_->Label_Czcionka().SetFont({"Arial", 20, 0, 0});
  window_->findChild<QWidget*>(focus)->setFocus();
  PressOnFocused(Qt::Key_Escape);

  QVERIFY(!window_->isVisible());
  // Escape adds only an apply and no second save, and the controls show the values from the
  // opening again.
  QCOMPARE(settings_->calls, (QStringList{"Zapisz", "Zastosuj"}));
  QCOMPARE(settings_->applied.count(), 1);
  QCOMPARE(window_->ComboBox_PoESC().ItemIndex(), 2);
  QCOMPARE(window_->Edit_LokalizacjaDzwieku().Text(), sound);
  QVERIFY(window_->Label_Czcionka().GetFont() == font);
}

// The colour dialog handler is armed inside the font chooser's handler, so it catches the dialog
// that the "kolor" click opens.
void UstawieniaWindowTest::boldRedFontThenAnulujRestoresSample() {
  const Font atOpening = window_->Label_Czcionka().GetFont();
  Open();

  bool missed = false;
  WhenModal<FontChooser>(
      [&missed](FontChooser* chooser) {
        chooser->findChild<QCheckBox*>("pogrubiona")->setChecked(true);
        WhenModal<QColorDialog>(
            [](QColorDialog* colours) {
              colours->setCurrentColor(Qt::red);
              colours->accept();
            },
            &missed);
        Click(chooser, "kolor");
        Click(chooser, "ok");
      },
      &missed);
  Click(window_.get(), "ButtonZmienCzcionke");
  QVERIFY(!missed);
  const Font boldRed = window_->Label_Czcionka().GetFont();
  // 0x000000FF is red, because red is the lowest byte, as colourConversion checks; the sample's
  // text colour shows it as well.
  QCOMPARE(boldRed.style, int(klatwomat::kBold));
  QCOMPARE(boldRed.colour, Colour(0x000000FF));
  QCOMPARE(window_->findChild<QWidget*>("Label_Czcionka")->palette().color(QPalette::WindowText), QColor(Qt::red));

  // Cancel puts back the opening font in the sample and in what the text area was given, and
  // closes the window.
  Click(window_.get(), "Button_Anuluj");
  QVERIFY(window_->Label_Czcionka().GetFont() == atOpening);
  QVERIFY(settings_->MemoFont() == atOpening);
  QVERIFY(!window_->isVisible());
}

// "zastosuj" in the chooser applies italic at once; the later underline is cancelled, so italic
// must survive both in the sample and in the next opening of the chooser.
void UstawieniaWindowTest::appliedFontSurvivesCancellingTheChooser() {
  Open();
  Font whileOpen;
  bool missed = false;
  WhenModal<FontChooser>(
      [&](FontChooser* chooser) {
        chooser->findChild<QCheckBox*>("kursywa")->setChecked(true);
        Click(chooser, "zastosuj");
        whileOpen = window_->Label_Czcionka().GetFont();
        chooser->findChild<QCheckBox*>("podkreslenie")->setChecked(true);
        Click(chooser, "anuluj");
      },
      &missed);
  Click(window_.get(), "ButtonZmienCzcionke");
  QVERIFY(!missed);
  QCOMPARE(whileOpen.style, int(klatwomat::kItalic));
  QCOMPARE(window_->Label_Czcionka().GetFont().style, int(klatwomat::kItalic));

  // The chooser starts again from the applied font, not from the cancelled one.
  int reopenedStyle = -1;
  WhenModal<FontChooser>([&](FontChooser* chooser) {
    reopenedStyle = chooser->Shown().style;
    chooser->reject();
  });
  Click(window_.get(), "ButtonZmienCzcionke");
  QCOMPARE(reopenedStyle, int(klatwomat::kItalic));

  Click(window_.get(), "Button_OK");
  // styl=2 is italic alone in the file; bold with italic is written as 3, as
  // boldItalicAndOkSavesAndApplies shows.
  QVERIFY(settings_->Section("Ustawienia (czcionka)").contains("styl=2"));
  QCOMPARE(settings_->MemoFont()->style, int(klatwomat::kItalic));
}

// The default font of a new session is changed only in style, and OK must save it and apply it
// once.
void UstawieniaWindowTest::boldItalicAndOkSavesAndApplies() {
  Open();
  WhenModal<FontChooser>([](FontChooser* chooser) {
    chooser->findChild<QCheckBox*>("pogrubiona")->setChecked(true);
    chooser->findChild<QCheckBox*>("kursywa")->setChecked(true);
    Click(chooser, "ok");
  });
  Click(window_.get(), "ButtonZmienCzcionke");
  Click(window_.get(), "Button_OK");

  // One save comes from opening and one from OK, and only then the apply.
  QCOMPARE(settings_->calls, (QStringList{"Zapisz", "Zapisz", "Zastosuj"}));
  QCOMPARE(settings_->applied.count(), 1);
  QCOMPARE(settings_->Section("Ustawienia (czcionka)"),
           (QStringList{"nazwa=MS Sans Serif", "wielkosc=8", "kolor=clBlack", "styl=3"}));
  QVERIFY(settings_->MemoFont() == (Font{"MS Sans Serif", 8, klatwomat::clBlack, 3}));
  QVERIFY(!window_->isVisible());
}

// Both restore buttons must override the non-default font and background set before opening; the
// background default is written to the file by its name, clWindow.
void UstawieniaWindowTest::restoreButtonsGiveDefaults() {
  window_->Label_Czcionka().SetFont({"Arial", 20, 0x00FF00, klatwomat::kStrikeOut | klatwomat::kUnderline});
  window_->Shape_Tlo().SetColour(0x123456);
  Open();
  Click(window_.get(), "Button_PrzywrocDomCzcionke");
  Click(window_.get(), "Button_PrzywrocDomTlo");
  Click(window_.get(), "Button_OK");

  QCOMPARE(settings_->Section("Ustawienia (czcionka)"),
           (QStringList{"nazwa=MS Sans Serif", "wielkosc=8", "kolor=clBlack", "styl=0"}));
  QCOMPARE(settings_->Section("Ustawienia (tlo)"), QStringList{"kolor=clWindow"});
  QVERIFY(settings_->MemoFont() == (Font{"MS Sans Serif", 8, klatwomat::clBlack, 0}));
  QCOMPARE(*settings_->MemoColour(), klatwomat::clWindow);
}

// Each row spoils the files on disk in a different way after the window has opened.
void UstawieniaWindowTest::escReadsNoFile_data() {
  QTest::addColumn<QString>("spoilt");
  // clang-format off
  QTest::newRow("the emoticon file became a folder")      << "Emotki.txt";
  QTest::newRow("a colour in the file became unreadable") << "kolor";
  // clang-format on
}

// The files may change on disk while the window is open: ESC neither reads
// nor writes them, says nothing and puts back the values of the opening.
void UstawieniaWindowTest::escReadsNoFile() {
  QFETCH(QString, spoilt);
  window_->ComboBox_PoESC().SetItemIndex(2);
  window_->Shape_Tlo().SetColour(0x0000FF);
  const Font atOpening = window_->Label_Czcionka().GetFont();
  Open();
  if (spoilt == "Emotki.txt") {
    // The emoticon file is replaced by a folder of the same name, so any attempt to read it as a
    // file would fail.
    QVERIFY(std::filesystem::remove(settings_->EmoticonFile()));
    std::filesystem::create_directory(settings_->EmoticonFile());
  } else {
    settings_->Replace("kolor=clBlack", "kolor=zielonkawy");
  }
  // Taken after spoiling, so the comparison at the end shows that Escape wrote nothing.
  const QByteArray onDisk = settings_->Bytes();
  QVERIFY(!onDisk.isEmpty());
  window_->ComboBox_PoESC().SetItemIndex(0);
  window_->Shape_Tlo().SetColour(0x123456);
  window_->Label_Czcionka().SetFont({"Arial", 20, 0x00FF00, 0});

  // Closes and counts every modal that appears; a count of zero means no message box was shown.
  klatwomat::testing::ModalWatcher boxes([](QWidget* modal) { modal->close(); });
  PressOnFocused(Qt::Key_Escape);
  // Lets any queued dialog appear before the count is checked.
  QCoreApplication::processEvents();

  QVERIFY(!window_->isVisible());
  QCOMPARE(boxes.seen, 0);
  QCOMPARE(settings_->calls, (QStringList{"Zapisz", "Zastosuj"}));
  QCOMPARE(window_->ComboBox_PoESC().ItemIndex(), 2);
  QCOMPARE(window_->Shape_Tlo().GetColour(), Colour(0x0000FF));
  QVERIFY(window_->Label_Czcionka().GetFont() == atOpening);
  QCOMPARE(*settings_->MemoColour(), Colour(0x0000FF));
  QCOMPARE(settings_->Bytes(), onDisk);
  // The folder is still there only in the row that made it; in the other row the emoticon file is
  // left as it was.
  QVERIFY(std::filesystem::is_directory(settings_->EmoticonFile()) == (spoilt == "Emotki.txt"));
}

// The test button is enabled only while the typed text names an existing file: exactly at length
// == file.size(), then not after one extra "x", and again after Backspace.
void UstawieniaWindowTest::testButtonFollowsTypedPath() {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.wav");
  klatwomat::testing::WriteFile(file);
  auto* edit = window_->findChild<QLineEdit*>("Edit_LokalizacjaDzwieku");
  auto* test = window_->findChild<QToolButton*>("Button_TestDzieku");
  Open();
  edit->clear();
  edit->setFocus();
  QVERIFY(!test->isEnabled());

  const QString typed = file + "x";
  for (int length = 1; length <= typed.size(); ++length) {
    // Sent as Latin-1 key clicks one character at a time, so each step sees the edit's own
    // validation.
    QTest::keyClick(QApplication::focusWidget(), typed[length - 1].toLatin1());
    QCOMPARE(edit->text(), typed.left(length));
    QCOMPARE(test->isEnabled(), length == file.size());
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QVERIFY(test->isEnabled());
}

void UstawieniaWindowTest::chosenSoundFileFillsPath() {
  QTemporaryDir dir;
  const QString file = dir.filePath("dzwonek.wav");
  klatwomat::testing::WriteFile(file);
  Open();
  // The dialog must offer only the wav filter; typing the full path and pressing Return accepts
  // it.
  WhenModal<QFileDialog>([&file](QFileDialog* chooser) {
    QCOMPARE(chooser->nameFilters(), QStringList{"Pliki dźwiękowe (.wav) (*.wav)"});
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
  });
  Click(window_.get(), "Button_WybierzDzwiek");
  QCOMPARE(ToQt(window_->Edit_LokalizacjaDzwieku().Text()), file);
  QVERIFY(window_->findChild<QToolButton*>("Button_TestDzieku")->isEnabled());
}

// The default background is the desktop colour; the chooser opens at the palette's Base colour,
// and accepting it unchanged keeps clWindow instead of a fixed RGB value.
void UstawieniaWindowTest::backgroundChooserStartsAtSampleColour() {
  Open();
  // Confirmed unchanged, a desktop colour stays a desktop colour.
  QColor start;
  WhenModal<QColorDialog>([&start](QColorDialog* colours) {
    start = colours->currentColor();
    colours->accept();
  });
  Click(window_.get(), "Button_ZmienTlo");
  QCOMPARE(start, QGuiApplication::palette().color(QPalette::Base));
  QCOMPARE(window_->Shape_Tlo().GetColour(), klatwomat::clWindow);

  WhenModal<QColorDialog>([](QColorDialog* colours) {
    colours->setCurrentColor(QColor(0x00, 0xFF, 0x80));
    colours->accept();
  });
  Click(window_.get(), "Button_ZmienTlo");
  // QColor(0x00, 0xFF, 0x80) is stored with red in the lowest byte and blue in the third:
  // 0x0080FF00.
  QCOMPARE(window_->Shape_Tlo().GetColour(), Colour(0x0080FF00));
}

// Each palette role gets its own colour, so every system-colour row can be matched to the role it
// must be drawn from; an index with no colour draws black.
void UstawieniaWindowTest::colourConversion_data() {
  QTest::addColumn<uint>("colour");
  QTest::addColumn<QColor>("drawn");
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
  palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 11, 12));
  palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(13, 14, 15));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(16, 17, 18));
  QGuiApplication::setPalette(palette);

  // clang-format off
  QTest::newRow("black")                  << 0x000000u   << QColor(0, 0, 0);
  QTest::newRow("red is the lowest byte") << 0x0000FFu   << QColor(255, 0, 0);
  QTest::newRow("blue is the third byte") << 0xFF0000u   << QColor(0, 0, 255);
  QTest::newRow("no name")                << 0x0080FF00u << QColor(0, 255, 128);
  QTest::newRow("clWindow")               << 0xFF000005u << QColor(1, 2, 3);
  QTest::newRow("clWindowText")           << 0xFF000008u << QColor(4, 5, 6);
  QTest::newRow("clBtnFace")              << 0xFF00000Fu << QColor(7, 8, 9);
  QTest::newRow("clHighlight")            << 0xFF00000Du << QColor(10, 11, 12);
  QTest::newRow("clInfoBk")               << 0xFF000018u << QColor(13, 14, 15);
  QTest::newRow("clGrayText")             << 0xFF000011u << QColor(16, 17, 18);
  QTest::newRow("index without a colour") << 0xFF000019u << QColor(0, 0, 0);
  // clang-format on
}

// Sizes reach 400 pt, which is wider than half of a usual screen, so the half-screen rule below is
// tested both ways.
void UstawieniaWindowTest::fontSampleShowsTheWholeText_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("style");
  // clang-format off
  QTest::newRow("8 pt")                         << 8   << 0;
  QTest::newRow("14 pt bold italic")            << 14  << int(klatwomat::kBold | klatwomat::kItalic);
  QTest::newRow("20 pt bold italic underlined") << 20  << int(klatwomat::kBold | klatwomat::kItalic | klatwomat::kUnderline);
  QTest::newRow("24 pt")                        << 24  << 0;
  QTest::newRow("36 pt bold")                   << 36  << int(klatwomat::kBold);
  QTest::newRow("72 pt bold")                   << 72  << int(klatwomat::kBold);
  QTest::newRow("400 pt")                       << 400 << 0;
  // clang-format on
}

// Whole: every inked pixel of the text lies inside the part of the sample
// that the window shows, and the window keeps every other control in view.
// A text that half the screen can hold is drawn at its own size: the window
// grows for it.
void UstawieniaWindowTest::fontSampleShowsTheWholeText() {
  QFETCH(int, size);
  QFETCH(int, style);
  window_->Label_Czcionka().SetFont({"MS Sans Serif", size, klatwomat::clBlack, style});
  Open();
  window_->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  QApplication::processEvents();

  auto* sample = window_->findChild<QLabel*>("Label_Czcionka");
  const QFontMetrics metrics(sample->font());
  // Italic glyphs can reach past their advance, so the larger of advance and ink width is taken.
  const int width = std::max(metrics.horizontalAdvance(sample->text()), metrics.boundingRect(sample->text()).width());
  // The whole label must be visible inside the window.
  QCOMPARE(sample->visibleRegion().boundingRect(), sample->rect());
  // Only text no wider than half the available screen width must fit at its own size; wider text
  // must still stay unclipped.
  if (width <= QGuiApplication::primaryScreen()->availableSize().width() / 2) QVERIFY(sample->width() >= width);

  const QImage image = sample->grab().toImage();
  // The top-left pixel is taken as background, and the union of every differing pixel is the ink
  // box.
  const QColor background = image.pixelColor(0, 0);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
  QVERIFY(!ink.isEmpty());
  // Ink that touched the last column or row would mean the text was cut at the label's edge.
  QVERIFY2(ink.right() < image.width() - 1 && ink.bottom() < image.height() - 1,
           qPrintable(QStringLiteral("ink %1,%2 in %3x%4")
                          .arg(ink.right())
                          .arg(ink.bottom())
                          .arg(image.width())
                          .arg(image.height())));
  // Growing for a large sample must not push any of these controls out of view.
  for (const char* name : {"Button_OK", "Button_Anuluj", "ButtonZmienCzcionke", "Button_PrzywrocDomTlo"}) {
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY2(control->visibleRegion().boundingRect() == control->rect(), name);
  }
}

void UstawieniaWindowTest::fontSampleIsReadableOnADarkPalette_data() {
  QTest::addColumn<uint>("colour");
  QTest::addColumn<QColor>("shown");
  // clang-format off
  QTest::newRow("black gives way to the desktop's text") << uint(klatwomat::clBlack) << QColor(0xEE, 0xEE, 0xEE);
  QTest::newRow("a colour picked is shown as picked")    << 0x0000FFu                << QColor(Qt::red);
  // clang-format on
}

// The font's colour stays as chosen; only what is drawn changes.
void UstawieniaWindowTest::fontSampleIsReadableOnADarkPalette() {
  QFETCH(uint, colour);
  QFETCH(QColor, shown);
  QPalette dark = window_->palette();
  dark.setColor(QPalette::Window, QColor(0x1B, 0x1E, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
  window_->setPalette(dark);
  window_->Label_Czcionka().SetFont({"MS Sans Serif", 12, Colour(colour), 0});
  Open();
  window_->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  auto* sample = window_->findChild<QLabel*>("Label_Czcionka");
  QCOMPARE(sample->palette().color(QPalette::WindowText), shown);
  // Whatever is drawn must reach a contrast ratio of at least 3 against the label's background.
  QVERIFY(ContrastRatio(shown, sample->palette().color(QPalette::Window)) >= 3.0);
  QCOMPARE(window_->Label_Czcionka().GetFont().colour, Colour(colour));
}

// The round trip is checked only for plain colours, because a system index is drawn from the
// palette and the drawn colour does not lead back to the index.
void UstawieniaWindowTest::colourConversion() {
  QFETCH(uint, colour);
  QFETCH(QColor, drawn);
  QCOMPARE(ToQColor(colour), drawn);
  if (!IsSystemColour(colour)) QCOMPARE(FromQColor(drawn), Colour(colour));
}

// Each style flag must map to its own QFont property; the second family name is given in the
// program's single-byte form and must come out as the Unicode text compared below.
void UstawieniaWindowTest::fontConversion() {
  const QFont font = ToQFont({"MS Sans Serif", 12, 0, klatwomat::kItalic | klatwomat::kStrikeOut});
  QCOMPARE(font.family(), QString("MS Sans Serif"));
  QCOMPARE(font.pointSize(), 12);
  QVERIFY(!font.bold() && font.italic() && !font.underline() && font.strikeOut());
  const QFont polish =
      ToQFont({"Czcionka \xA3\xF3"
               "d\x9F",
               8, 0, klatwomat::kBold | klatwomat::kUnderline});
  QCOMPARE(polish.family(), QString("Czcionka Łódź"));
  QVERIFY(polish.bold() && !polish.italic() && polish.underline() && !polish.strikeOut());
}

QTEST_MAIN(UstawieniaWindowTest)
#include "ustawienia_window_test.moc"
