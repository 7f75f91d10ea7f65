/*
 * Qt tests drive the settings window against FakeSettings, which logs every load, save and apply
 * in `calls`. init builds a fresh fake and window for each test and hands the fake a pointer back
 * to the window, so Take and Put read and write the window's controls directly. A button that
 * opens a modal dialog blocks until the dialog closes, so WhenModal is armed before the click and
 * acts from inside that modal loop. The last slots check colour and font conversion to Qt without
 * opening the window.
 */
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>

#include "settings/font_chooser.h"
#include "settings/qt_colour.h"
#include "settings/ustawienia_window.h"

using klatwomat::Colour;
using klatwomat::Font;

namespace {

// Stands in for the settings file: a save keeps the window's values, a load
// puts them back, applying records what the text area would show.
class FakeSettings : public klatwomat::SettingsCommands {
 public:
  // A snapshot of the five controls a save keeps and a later load puts back.
  struct Values {
    int esc;
    bool sound;
    std::string path;
    Font font;
    Colour background;
  };

  // The call is logged before any throw, so a failed load still shows in `calls`. Only the
  // "Pozniej" phase restores values, and only after at least one save.
  void WczytajUstawienia(std::string_view faza) override {
    calls.push_back("Wczytaj " + std::string(faza));
    if (!loadError.empty()) throw klatwomat::BladUstawien(loadError);
    if (faza == "Pozniej" && file) Put(*file);
  }
  // Each save replaces the previous snapshot.
  void ZapiszUstawienia() override {
    calls.push_back("Zapisz");
    file = Take();
  }
  // Records the font and colour the text area would take from the window.
  void ZastosujUstawienia() override {
    calls.push_back("Zastosuj");
    memoFont = window->Label_Czcionka().GetFont();
    memoColour = window->Shape_Tlo().GetColour();
  }

  Values Take() const {
    return {window->ComboBox_PoESC().ItemIndex(), window->CheckBox_GrajDzwiek().Checked(),
            window->Edit_LokalizacjaDzwieku().Text(), window->Label_Czcionka().GetFont(),
            window->Shape_Tlo().GetColour()};
  }
  void Put(const Values& values) {
    window->ComboBox_PoESC().SetItemIndex(values.esc);
    window->CheckBox_GrajDzwiek().SetChecked(values.sound);
    window->Edit_LokalizacjaDzwieku().SetText(values.path);
    window->Label_Czcionka().SetFont(values.font);
    window->Shape_Tlo().SetColour(values.background);
  }

  klatwomat::ProgramSettings* window = nullptr;
  // Stays empty until the first save.
  std::optional<Values> file;
  std::vector<std::string> calls;
  std::optional<Font> memoFont;
  std::optional<Colour> memoColour;
  std::string loadError;
};

// Runs `act` on the modal window of type T as soon as it is up; a window that
// never comes is reported and the waiting modal loop is closed.
template <class T>
void WhenModal(std::function<void(T*)> act, bool* missed = nullptr) {
  // Polls every 10 ms for up to 5 s. The deadline is shared so every copy of the lambda sees the
  // same one.
  auto* timer = new QTimer;
  auto deadline = std::make_shared<QDeadlineTimer>(5000);
  QObject::connect(timer, &QTimer::timeout, [timer, act, deadline, missed] {
    // qobject_cast gives null for a modal of another type, so a different dialog keeps the timer
    // waiting.
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()); window && window->isVisible()) {
      timer->deleteLater();
      act(window);
    } else if (deadline->hasExpired()) {
      timer->deleteLater();
      if (missed) *missed = true;
      // Closing whatever modal is up ends its loop, so the click that opened it returns and the
      // test can check `missed`.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  timer->start(10);
}

// A missing button records a failure named after it and skips the click.
void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

// Creates an empty file, or truncates an existing one, so the path exists on disk.
void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Sends the key to whichever widget has focus, so Esc is tested the way a user presses it.
void PressOnFocused(int key) {
  QWidget* focused = QApplication::focusWidget();
  QVERIFY(focused);
  QTest::keyClick(focused, Qt::Key(key));
}

}  // namespace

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
  void failedReloadKeepsWindowOpen();
  void testButtonFollowsTypedPath();
  void chosenSoundFileFillsPath();
  void backgroundChooserStartsAtSampleColour();
  void colourConversion_data();
  void colourConversion();
  void fontConversion();

 private:
  void Open();

  std::unique_ptr<FakeSettings> settings_;
  std::unique_ptr<TForm_Ustawienia> window_;
};

void UstawieniaWindowTest::init() {
  settings_ = std::make_unique<FakeSettings>();
  window_ = std::make_unique<TForm_Ustawienia>(*settings_, "");
  settings_->window = window_.get();
}

// The window holds a reference to the fake, so it is destroyed first.
void UstawieniaWindowTest::cleanup() {
  window_.reset();
  settings_.reset();
}

// The window must be active before any key press, otherwise the keys would go to another widget.
void UstawieniaWindowTest::Open() {
  window_->open();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void UstawieniaWindowTest::escCancelsAfterSavingAtOpening_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("in the sound path") << "Edit_LokalizacjaDzwieku";
  QTest::newRow("in the ESC list") << "ComboBox_PoESC";
  QTest::newRow("on the sound check box") << "CheckBox_GrajDzwiek";
}

// Opening saves once. Esc then reloads the opening snapshot, applies it and hides the window,
// wherever focus is. Every value set before opening therefore comes back unchanged.
void UstawieniaWindowTest::escCancelsAfterSavingAtOpening() {
  QFETCH(QString, focus);
  window_->ComboBox_PoESC().SetItemIndex(2);
  window_->Edit_LokalizacjaDzwieku().SetText("/nie/ma/takiego.wav");
  const Font font{"Arial", 14, 0x0000FF, klatwomat::kBold};
  window_->Label_Czcionka().SetFont(font);
  Open();
  QCOMPARE(settings_->calls, (std::vector<std::string>{"Zapisz"}));

  window_->findChild<QWidget*>(focus)->setFocus();
  PressOnFocused(Qt::Key_Escape);

  QVERIFY(!window_->isVisible());
  QCOMPARE(settings_->calls, (std::vector<std::string>{"Zapisz", "Wczytaj Pozniej", "Zastosuj"}));
  QCOMPARE(window_->ComboBox_PoESC().ItemIndex(), 2);
  QCOMPARE(window_->Edit_LokalizacjaDzwieku().Text(), std::string("/nie/ma/takiego.wav"));
  QVERIFY(window_->Label_Czcionka().GetFont() == font);
}

// The colour dialog's watcher is armed inside the chooser's callback, just before "kolor" opens
// it, and both watchers report into the same flag. Colour 0x000000FF is red because red is the
// lowest byte. Anuluj reloads the opening snapshot and applies it, so both the sample and memoFont
// return to the opening font.
void UstawieniaWindowTest::boldRedFontThenAnulujRestoresSample() {
  const Font atOpening = window_->Label_Czcionka().GetFont();
  Open();
  settings_->memoFont = atOpening;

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
  QCOMPARE(boldRed.style, int(klatwomat::kBold));
  QCOMPARE(boldRed.colour, Colour(0x000000FF));
  QCOMPARE(window_->findChild<QWidget*>("Label_Czcionka")->palette().color(QPalette::WindowText), QColor(Qt::red));

  Click(window_.get(), "Button_Anuluj");
  QVERIFY(window_->Label_Czcionka().GetFont() == atOpening);
  QVERIFY(settings_->memoFont == atOpening);
  QVERIFY(!window_->isVisible());
}

// "zastosuj" pushes italic to the sample while the chooser stays open. The underline added
// afterwards is dropped by "anuluj", so only the applied italic remains.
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
  // No `missed` flag here: if the chooser never comes, reopenedStyle stays -1 and the comparison
  // fails.
  WhenModal<FontChooser>([&](FontChooser* chooser) {
    reopenedStyle = chooser->Shown().style;
    chooser->reject();
  });
  Click(window_.get(), "ButtonZmienCzcionke");
  QCOMPARE(reopenedStyle, int(klatwomat::kItalic));

  Click(window_.get(), "Button_OK");
  QCOMPARE(settings_->file->font.style, int(klatwomat::kItalic));
  QCOMPARE(settings_->memoFont->style, int(klatwomat::kItalic));
}

void UstawieniaWindowTest::boldItalicAndOkSavesAndApplies() {
  Open();
  WhenModal<FontChooser>([](FontChooser* chooser) {
    chooser->findChild<QCheckBox*>("pogrubiona")->setChecked(true);
    chooser->findChild<QCheckBox*>("kursywa")->setChecked(true);
    Click(chooser, "ok");
  });
  Click(window_.get(), "ButtonZmienCzcionke");
  Click(window_.get(), "Button_OK");

  // One save at opening and one on OK, then an apply.
  QCOMPARE(settings_->calls, (std::vector<std::string>{"Zapisz", "Zapisz", "Zastosuj"}));
  const Font saved = settings_->file->font;
  QCOMPARE(saved.style, 3);
  // Only the style changed, so the rest of the font keeps the window's default values.
  QCOMPARE(saved.name, std::string("MS Sans Serif"));
  QCOMPARE(saved.size, 8);
  QCOMPARE(saved.colour, klatwomat::clBlack);
  QVERIFY(settings_->memoFont == saved);
  QVERIFY(!window_->isVisible());
}

// Both restore buttons ignore what was set before opening and give the defaults, which OK then
// saves and applies.
void UstawieniaWindowTest::restoreButtonsGiveDefaults() {
  window_->Label_Czcionka().SetFont({"Arial", 20, 0x00FF00, klatwomat::kStrikeOut | klatwomat::kUnderline});
  window_->Shape_Tlo().SetColour(0x123456);
  Open();
  Click(window_.get(), "Button_PrzywrocDomCzcionke");
  Click(window_.get(), "Button_PrzywrocDomTlo");
  Click(window_.get(), "Button_OK");

  QVERIFY(settings_->file->font == (Font{"MS Sans Serif", 8, klatwomat::clBlack, 0}));
  QCOMPARE(settings_->file->background, klatwomat::clWindow);
  QCOMPARE(*settings_->memoColour, klatwomat::clWindow);
}

// With loadError set, the Esc reload throws. Its text is shown in a message box, the window stays
// visible, and the failed load is the last call, so nothing is applied.
void UstawieniaWindowTest::failedReloadKeepsWindowOpen() {
  Open();
  settings_->loadError = "'zielonkawy' is not a valid integer value";
  QString shown;
  WhenModal<QMessageBox>([&shown](QMessageBox* box) {
    shown = box->text();
    box->accept();
  });
  PressOnFocused(Qt::Key_Escape);
  QCOMPARE(shown, QString("'zielonkawy' is not a valid integer value"));
  QVERIFY(window_->isVisible());
  QCOMPARE(settings_->calls.back(), std::string("Wczytaj Pozniej"));
}

// The Test button is enabled only while the typed path names an existing file. Typing one
// character at a time, it turns on only at length file.size(), goes off again with the extra "x",
// and Backspace brings it back.
void UstawieniaWindowTest::testButtonFollowsTypedPath() {
  QTemporaryDir dir;
  const QString file = dir.filePath("a.wav");
  Touch(file);
  auto* edit = window_->findChild<QLineEdit*>("Edit_LokalizacjaDzwieku");
  auto* test = window_->findChild<QToolButton*>("Button_TestDzieku");
  Open();
  edit->clear();
  edit->setFocus();
  QVERIFY(!test->isEnabled());

  const QString typed = file + "x";
  for (int length = 1; length <= typed.size(); ++length) {
    QTest::keyClick(QApplication::focusWidget(), typed[length - 1].toLatin1());
    QCOMPARE(edit->text(), typed.left(length));
    QCOMPARE(test->isEnabled(), length == file.size());
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QVERIFY(test->isEnabled());
}

// The typed name is confirmed with Return. The path in the edit then names an existing file, which
// also enables the Test button.
void UstawieniaWindowTest::chosenSoundFileFillsPath() {
  QTemporaryDir dir;
  const QString file = dir.filePath("dzwonek.wav");
  Touch(file);
  Open();
  WhenModal<QFileDialog>([&file](QFileDialog* chooser) {
    QCOMPARE(chooser->nameFilters(), QStringList{"Pliki dźwiękowe (.wav) (*.wav)"});
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
  });
  Click(window_.get(), "Button_WybierzDzwiek");
  QCOMPARE(klatwomat::ToQt(window_->Edit_LokalizacjaDzwieku().Text()), file);
  QVERIFY(window_->findChild<QToolButton*>("Button_TestDzieku")->isEnabled());
}

// The default background is a desktop colour. The dialog opens at the palette's Base colour, and
// accepting it unchanged keeps the desktop colour rather than storing its RGB. A picked
// QColor(0x00, 0xFF, 0x80) is stored as 0x0080FF00: red in the lowest byte, then green, then blue.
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
  QCOMPARE(window_->Shape_Tlo().GetColour(), Colour(0x0080FF00));
}

// An application-wide palette with distinct values lets each desktop-colour row be traced to one
// palette role. The clGrayText row reads from the Disabled group, the others from Active.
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

  QTest::newRow("black") << 0x000000u << QColor(0, 0, 0);
  QTest::newRow("red is the lowest byte") << 0x0000FFu << QColor(255, 0, 0);
  QTest::newRow("blue is the third byte") << 0xFF0000u << QColor(0, 0, 255);
  QTest::newRow("no name") << 0x0080FF00u << QColor(0, 255, 128);
  QTest::newRow("clWindow") << 0xFF000005u << QColor(1, 2, 3);
  QTest::newRow("clWindowText") << 0xFF000008u << QColor(4, 5, 6);
  QTest::newRow("clBtnFace") << 0xFF00000Fu << QColor(7, 8, 9);
  QTest::newRow("clHighlight") << 0xFF00000Du << QColor(10, 11, 12);
  QTest::newRow("clInfoBk") << 0xFF000018u << QColor(13, 14, 15);
  QTest::newRow("clGrayText") << 0xFF000011u << QColor(16, 17, 18);
  QTest::newRow("index without a colour") << 0xFF000019u << QColor(0, 0, 0);
}

// Only a plain colour is checked on the way back: a desktop colour turns into the palette's RGB,
// which then converts as a plain colour.
void UstawieniaWindowTest::colourConversion() {
  QFETCH(uint, colour);
  QFETCH(QColor, drawn);
  QCOMPARE(klatwomat::ToQColor(colour), drawn);
  if (!klatwomat::IsSystemColour(colour)) QCOMPARE(klatwomat::FromQColor(drawn), Colour(colour));
}

// Each style flag maps to one QFont property; the two fonts between them set every flag once and
// clear it once. The second family name, given as bytes above ASCII, must come out equal to the
// expected QString rather than passing through unchanged.
void UstawieniaWindowTest::fontConversion() {
  const QFont font = klatwomat::ToQFont({"MS Sans Serif", 12, 0, klatwomat::kItalic | klatwomat::kStrikeOut});
  QCOMPARE(font.family(), QString("MS Sans Serif"));
  QCOMPARE(font.pointSize(), 12);
  QVERIFY(!font.bold() && font.italic() && !font.underline() && font.strikeOut());
  const QFont polish = klatwomat::ToQFont({"Czcionka \xA3\xF3" "d\x9F", 8, 0, klatwomat::kBold | klatwomat::kUnderline});
  QCOMPARE(polish.family(), QString("Czcionka Łódź"));
  QVERIFY(polish.bold() && !polish.italic() && polish.underline() && !polish.strikeOut());
}

QTEST_MAIN(UstawieniaWindowTest)
#include "ustawienia_window_test.moc"
