// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/qt/opcje_generowania.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "tests/support/modal.h"
#include "tests/support/qt_files.h"
#include "tests/support/read_only_mount.h"
#include "tests/support/recording_session.h"

namespace {

using klatwomat::testing::ReadFile;
using klatwomat::testing::RecordingSession;

// The settings of a program folder of its own, as the main window keeps them.
struct Sesja {
  QTemporaryDir folder;
  klatwomat::PlainMainWindowSettings form1;
  klatwomat::PlainProgramSettings ustawienia;
  klatwomat::PlainWindowGeometry okno;
  // Member order matters: the recording session is built from the folder path, the main window
  // settings and the geometry, so those must be declared before it, and the spy can attach only
  // once the session exists.
  RecordingSession sesja{folder.path(), form1, okno};
  // Counts each emission of the session's applied signal; tests compare that count with how often
  // the settings should have been put into force.
  QSignalSpy applied{&sesja, &SesjaUstawien::applied};
  // True once the settings file exists in the fresh folder, which only a save can have made, so it
  // serves as proof that a save took place.
  bool Saved() const { return QFile::exists(folder.filePath("Ustawienia.ini")); }
};

// Answers the next modal box (an input box or a message box) once it is up:
// types the answer into the focused field, then presses Enter or ESC.
void Odpowiedz(const QString& answer, bool ok, QString* seenText = nullptr) {
  // The callback is armed before the action that opens the box, because the box runs its own modal
  // loop and the caller does not get control back until it closes.
  klatwomat::testing::WhenModal<QWidget>(
      [=](QWidget* box) {
        // A message box has no field to fill: its text is recorded and the box accepted, whatever
        // answer and ok say.
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
          if (seenText) *seenText = message->text();
          message->accept();
          return;
        }
        // The result of the focus wait is discarded on purpose; the null check just below reports
        // the failure with details instead.
        QVERIFY(QTest::qWaitForWindowActive(box));
        (void)QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }, 2000);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Closing the box first lets its modal loop end, so the failing test does not leave the
        // run hanging behind an open dialog.
        if (!field) {
          qWarning() << "focus" << QApplication::focusWidget() << box;
          box->close();
          QFAIL("the input box has no focused field");
        }
        // Records the text the box offered before anything is typed; the tests expect an empty
        // field for adding and the current item for editing.
        if (seenText) *seenText = field->text();
        if (ok) {
          // Ctrl+A selects the old text so that typing replaces it; an empty answer types nothing,
          // so Backspace is needed to delete the selection.
          QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
          if (answer.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
          QTest::keyClicks(field, answer);
          QTest::keyClick(field, Qt::Key_Return);
        } else {
          // ESC cancels the box, so the caller sees no answer at all.
          QTest::keyClick(field, Qt::Key_Escape);
        }
      },
      nullptr, true);
}

// Row texts in list order, in a form QCOMPARE can print and compare against a QStringList.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

}  // namespace

// Each test function, and each data row, gets a fresh session and a fresh window through init and
// cleanup.
class OpcjeGenerowaniaTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Sesja> sesja_;
  // Owned by the test and deleted in cleanup before the session, since the window is built on that
  // session.
  TForm_OpcjeGenerowania* form_ = nullptr;

  // Finds a child of the given type and object name; qFatal stops the whole run at once rather
  // than letting a null pointer crash a later step.
  template <typename T>
  T* Control(const char* name) {
    T* control = form_->findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
  }
  // Shows the page that holds the widget and gives it the focus; returns
  // the widget that has the focus then, where the keys go.
  QWidget* Focus(QWidget* widget) {
    // A hidden page cannot take the focus, so the tab holding the widget is made current first;
    // the focus widget is then read back because a compound control can hand the focus to an inner
    // part.
    auto* tabs = form_->findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
    widget->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget();
  }
  // Replaces the spin box's text by keys, as a user would, but neither presses Enter nor leaves
  // the field, so the tests can check what the window does while typing is still going on.
  void TypeInto(const char* spin, const QString& text) {
    QWidget* field = Focus(Control<SpinEditBox>(spin));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

 private slots:
  // SetOptionWindows ties this window and the settings object to the session; waiting for
  // activation makes sure the key clicks that follow reach the window.
  void init() {
    sesja_ = std::make_unique<Sesja>();
    form_ = new TForm_OpcjeGenerowania(sesja_->sesja);
    sesja_->sesja.SetOptionWindows(form_, &sesja_->ustawienia);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }
  // The window goes before the session it was built on.
  void cleanup() {
    delete form_;
    sesja_.reset();
  }

  // Reads the starting state through the options interface the window implements, and checks that
  // the level labels match the starting positions: 1 shows bardzo rzadko, 0 shows w ogóle.
  void startsWithTheDefaults() {
    klatwomat::GenerationOptions& o = *form_;
    QCOMPARE(o.TrackBar_JakCzesto_Wykrzykniki().Position(), 1);
    QCOMPARE(o.TrackBar_JakCzesto_Emotki().Position(), 0);
    QVERIFY(o.RadioButton_Efekt_DmDm().Checked());
    QVERIFY(!o.RadioButton_Tyle().Checked() && !o.RadioButton_Losowo().Checked());
    QCOMPARE(o.SpinEdit_Tyle().Value(), 1);
    QCOMPARE(o.SpinEdit_Od().Value(), 1);
    QCOMPARE(o.SpinEdit_Do().Value(), 3);
    QCOMPARE(o.ListBox_Emotki().Items(), (std::vector<std::string>{":]", ":>"}));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Opcje generowania zdań"));
    QCOMPARE(Control<QLabel>("Label_Wykrzykniki")->text(), QStringLiteral("bardzo rzadko"));
    QCOMPARE(Control<QLabel>("Label_Emotki")->text(), QStringLiteral("w ogóle"));
  }

  // Each row gives the slider position, the radio checked beforehand (empty for none) and which
  // controls must then be enabled.
  void marksGroupFollowsTrackBarAndWay_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("radios");
    QTest::addColumn<bool>("tyle");
    QTest::addColumn<bool>("odDo");
    // clang-format off
    QTest::newRow("never, Tyle")    << 0 << "RadioButton_Tyle"   << false << false << false;
    // At position 0 the radios and all three spin boxes are greyed out, whichever way was chosen.
    QTest::newRow("never, Losowo")  << 0 << "RadioButton_Losowo" << false << false << false;
    // Once marks are used, the chosen way enables only its own fields: Tyle enables its count,
    // Losowo enables the Od and Do pair, and with neither chosen all three are enabled.
    QTest::newRow("rarely, Tyle")   << 1 << "RadioButton_Tyle"   << true  << true  << false;
    QTest::newRow("always, Losowo") << 5 << "RadioButton_Losowo" << true  << false << true;
    QTest::newRow("often, neither") << 3 << ""                   << true  << true  << true;
    // clang-format on
  }
  // The slider is reset to 0 and then moved by Right key presses, so the change comes from user
  // input; the value check confirms that each press moved it by exactly one step.
  void marksGroupFollowsTrackBarAndWay() {
    QFETCH(int, position);
    QFETCH(QString, way);
    auto* slider = Control<QSlider>("TrackBar_JakCzesto_Wykrzykniki");
    slider->setValue(0);
    // The way is chosen before the slider moves, so the enabling must take it into account when
    // the position changes.
    if (!way.isEmpty()) form_->findChild<QRadioButton*>(way)->setChecked(true);
    QWidget* field = Focus(slider);
    for (int i = 0; i < position; ++i) QTest::keyClick(field, Qt::Key_Right);
    QCOMPARE(slider->value(), position);
    QFETCH(bool, radios);
    QFETCH(bool, tyle);
    QFETCH(bool, odDo);
    QCOMPARE(Control<QRadioButton>("RadioButton_Tyle")->isEnabled(), radios);
    QCOMPARE(Control<QRadioButton>("RadioButton_Losowo")->isEnabled(), radios);
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Tyle")->isEnabled(), tyle);
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Od")->isEnabled(), odDo);
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Do")->isEnabled(), odDo);
  }

  // Each row gives the box ticked beforehand, the box pressed with Space, and the expected state
  // of both boxes afterwards.
  void caseBoxesExcludeEachOther_data() {
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("wielkie");
    QTest::addColumn<bool>("male");
    // clang-format off
    QTest::newRow("upper over lower")               << "CheckBox_Efekt_WszystkeLiteryMale"    << "CheckBox_Efekt_WszystkeLiteryWielkie" << true  << false;
    QTest::newRow("lower over upper")               << "CheckBox_Efekt_WszystkeLiteryWielkie" << "CheckBox_Efekt_WszystkeLiteryMale"    << false << true;
    // Pressing the box that is already ticked only unticks it; the other box stays unticked.
    QTest::newRow("unticking changes nothing else") << "CheckBox_Efekt_WszystkeLiteryWielkie" << "CheckBox_Efekt_WszystkeLiteryWielkie" << false << false;
    // clang-format on
  }
  void caseBoxesExcludeEachOther() {
    QFETCH(QString, ticked);
    QFETCH(QString, pressed);
    QFETCH(bool, wielkie);
    QFETCH(bool, male);
    // The starting tick is set directly; only the press goes through the keyboard, the way a user
    // would work.
    form_->findChild<QCheckBox*>(ticked)->setChecked(true);
    QTest::keyClick(Focus(form_->findChild<QCheckBox*>(pressed)), Qt::Key_Space);
    QCOMPARE(Control<QCheckBox>("CheckBox_Efekt_WszystkeLiteryWielkie")->isChecked(), wielkie);
    QCOMPARE(Control<QCheckBox>("CheckBox_Efekt_WszystkeLiteryMale")->isChecked(), male);
  }

  // The loader sets both flags one after the other; the last one wins.
  void bothCaseFlagsSetInTurnLeaveLowerCase() {
    // Set through the interface, as the loader does: ticking lower case unticks upper case, so the
    // flag set last is the one left on.
    klatwomat::GenerationOptions& o = *form_;
    o.CheckBox_Efekt_WszystkeLiteryWielkie().SetChecked(true);
    o.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(true);
    QVERIFY(!o.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
    QVERIFY(o.CheckBox_Efekt_WszystkeLiteryMale().Checked());
  }

  // Unticking the wave greys out both wave-type radios, yet the type chosen before stays checked.
  void untickingWaveGreysButKeepsTheType() {
    auto* fala = Control<QCheckBox>("CheckBox_Efekt_Fala");
    auto* mDmD = Control<QRadioButton>("RadioButton_Efekt_mDmD");
    fala->setChecked(true);
    mDmD->setChecked(true);
    QVERIFY(mDmD->isEnabled());
    QTest::keyClick(Focus(fala), Qt::Key_Space);
    QVERIFY(!fala->isChecked());
    QVERIFY(!mDmD->isEnabled());
    QVERIFY(!Control<QRadioButton>("RadioButton_Efekt_DmDm")->isEnabled());
    QVERIFY(mDmD->isChecked());
  }

  // Each row gives the starting bounds, the spin box typed into, the text typed and the texts both
  // boxes must show afterwards.
  void boundsStayInOrder_data() {
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("do_");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("odText");
    QTest::addColumn<QString>("doText");
    // clang-format off
    QTest::newRow("Od typed equal to Do")      << 1    << 7    << "SpinEdit_Od" << "7"    << "6"    << "7";
    QTest::newRow("Do typed below Od")         << 5    << 9    << "SpinEdit_Do" << "2"    << "5"    << "6";
    // An emptied Do counts as 1, which is below Od at 5, so it also becomes 6.
    QTest::newRow("Do emptied counts as 1")    << 5    << 9    << "SpinEdit_Do" << ""     << "5"    << "6";
    // 5000 is above Do at 3, so Od becomes one less than Do, which gives 2.
    QTest::newRow("Od typed past the range")   << 1    << 3    << "SpinEdit_Od" << "5000" << "2"    << "3";
    QTest::newRow("Od below Do is left alone") << 1    << 30   << "SpinEdit_Od" << "12"   << "12"   << "30";
    // With both bounds at the same end of the range there is no room to keep them apart, so both
    // stay as they are, at 1 or at 1000.
    QTest::newRow("stuck at the low end")      << 1    << 1    << "SpinEdit_Od" << "1"    << "1"    << "1";
    QTest::newRow("stuck at the high end")     << 1000 << 1000 << "SpinEdit_Do" << "0"    << "1000" << "1000";
    // clang-format on
  }
  void boundsStayInOrder() {
    QFETCH(int, od);
    QFETCH(int, do_);
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(QString, odText);
    QFETCH(QString, doText);
    // SetValue is not corrected by the window, as loaderSetsBoundsInEitherOrder shows, so rows can
    // start from equal bounds; only the typing that follows triggers the rule.
    form_->SpinEdit_Do().SetValue(do_);
    form_->SpinEdit_Od().SetValue(od);
    TypeInto(spin.toLatin1().constData(), typed);
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Od")->text(), odText);
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Do")->text(), doText);
  }

  // With Od at 2 and Do at 3, Up on Od would make it equal to Do, so it stays at 2, while Down
  // gives 1.
  void arrowsStepAndKeepTheOrder() {
    form_->SpinEdit_Od().SetValue(2);
    form_->SpinEdit_Do().SetValue(3);
    QWidget* od = Focus(Control<SpinEditBox>("SpinEdit_Od"));
    QTest::keyClick(od, Qt::Key_Up);
    QCOMPARE(form_->SpinEdit_Od().Value(), 2);
    QTest::keyClick(od, Qt::Key_Down);
    QCOMPARE(form_->SpinEdit_Od().Value(), 1);
    // Do then goes from 3 to 2 on the first Down; the second would make it 1, equal to Od, so it
    // stays at 2.
    QTest::keyClick(Focus(Control<SpinEditBox>("SpinEdit_Do")), Qt::Key_Down);
    // The second press goes to whatever holds the focus now, which is the inner editor the first
    // Focus call returned.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(form_->SpinEdit_Do().Value(), 2);
  }

  // The settings loader settles the pair itself and may set either bound
  // first: the window must not correct it half-way.
  void loaderSetsBoundsInEitherOrder() {
    // Each pair is set once with Od first and once with Do first, and every value must end exactly
    // as it was set.
    form_->SpinEdit_Od().SetValue(8);
    form_->SpinEdit_Do().SetValue(9);
    form_->SpinEdit_Od().SetValue(3);
    form_->SpinEdit_Do().SetValue(4);
    QCOMPARE(form_->SpinEdit_Od().Value(), 3);
    QCOMPARE(form_->SpinEdit_Do().Value(), 4);
    form_->SpinEdit_Od().SetValue(1);
    form_->SpinEdit_Do().SetValue(3);
    form_->SpinEdit_Do().SetValue(9);
    form_->SpinEdit_Od().SetValue(4);
    QCOMPARE(form_->SpinEdit_Od().Value(), 4);
    QCOMPARE(form_->SpinEdit_Do().Value(), 9);
  }

  // Each row gives the typed text, the value the window reads while typing, and the text shown
  // once the focus leaves.
  void textThatIsNotANumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("textAfterLeaving");
    // clang-format off
    QTest::newRow("letters read 1 and show it on leaving") << "abc"  << 1    << "1";
    QTest::newRow("empty reads 1 and shows it on leaving") << ""     << 1    << "1";
    // Numbers outside the range are read raw while typing and are only clamped on leaving: 2000
    // becomes 1000, while 0 and -5 become 1.
    QTest::newRow("too big is clamped on leaving")         << "2000" << 2000 << "1000";
    QTest::newRow("zero is clamped on leaving")            << "0"    << 0    << "1";
    QTest::newRow("negative is clamped on leaving")        << "-5"   << -5   << "1";
    QTest::newRow("in range stays")                        << "42"   << 42   << "42";
    // clang-format on
  }
  void textThatIsNotANumber() {
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, textAfterLeaving);
    TypeInto("SpinEdit_Tyle", typed);
    // While typing, the field shows exactly what was typed.
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Tyle")->text(), typed);
    QCOMPARE(form_->SpinEdit_Tyle().Value(), value);
    // Tab moves the focus on; the next check makes sure the editor really lost it before the text
    // is compared.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!Control<SpinEditBox>("SpinEdit_Tyle")->editor()->hasFocus());
    QCOMPARE(Control<SpinEditBox>("SpinEdit_Tyle")->text(), textAfterLeaving);
  }

  // Typing runs the order rule on the value typed, not only on leaving the field.
  void clampingOnLeavingRunsTheRule() {
    form_->SpinEdit_Od().SetValue(1);
    form_->SpinEdit_Do().SetValue(3);
    TypeInto("SpinEdit_Do", "0");
    QCOMPARE(form_->SpinEdit_Do().Value(), 2);  // the rule while typing: 0 -> 1 -> 2
    // With Do at 1000, the 4000 typed into Od is clamped and then held below Do, so it ends at
    // 999.
    form_->SpinEdit_Od().SetValue(999);
    form_->SpinEdit_Do().SetValue(1000);
    TypeInto("SpinEdit_Od", "4000");
    QCOMPARE(form_->SpinEdit_Od().Value(), 999);
  }

  // Each row gives the list, the selected row (-1 for none), whether Delete or the button removes
  // it, the items left and the row selected afterwards.
  void deletingSelectsTheNextItem_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");
    // clang-format off
    QTest::newRow("last of three, by key") << QStringList{"a", "b", "c"} << 2  << true  << QStringList{"a", "b"} << 1;
    QTest::newRow("middle, by button")     << QStringList{"a", "b", "c"} << 1  << false << QStringList{"a", "c"} << 1;
    QTest::newRow("the only one")          << QStringList{"a"}           << 0  << true  << QStringList{}         << -1;
    // With nothing selected, nothing is removed.
    QTest::newRow("nothing selected")      << QStringList{"a", "b"}      << -1 << true  << QStringList{"a", "b"} << -1;
    // clang-format on
  }
  void deletingSelectsTheNextItem() {
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(bool, byKey);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);
    auto* list = Control<QListWidget>("ListBox_Emotki");
    list->clear();
    list->addItems(items);
    // For the row with nothing selected, clearSelection makes sure no selection survives from
    // setting the current row.
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
    QWidget* focused = Focus(list);
    if (byKey)
      QTest::keyClick(focused, Qt::Key_Delete);
    else
      QTest::mouseClick(Control<QPushButton>("Button_UsunEmotke"), Qt::LeftButton);
    QCOMPARE(Items(list), left);
    // The selected row read back, or -1 when nothing is selected.
    const int now = list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
    QCOMPARE(now, selectedAfter);
    // Both the delete and the edit button are enabled exactly when an item is still selected.
    QCOMPARE(Control<QPushButton>("Button_UsunEmotke")->isEnabled(), selectedAfter >= 0);
    QCOMPARE(Control<QPushButton>("Button_EdycjaEmotki")->isEnabled(), selectedAfter >= 0);
    QCOMPARE(QApplication::focusWidget(), list);  // the buttons never take the focus
  }

  // Each row gives the way used (add or edit button, or Enter or Insert in the list), the answer
  // typed, whether it is confirmed, and the list expected afterwards.
  void addingTrimsEditingDoesNot_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("items");
    // clang-format off
    QTest::newRow("add trims")                     << "add"    << "  :D\t " << true  << QStringList{":]", ":>", ":D"};
    QTest::newRow("add blanks adds nothing")       << "add"    << "   "     << true  << QStringList{":]", ":>"};
    QTest::newRow("add cancelled")                 << "add"    << ":D"      << false << QStringList{":]", ":>"};
    QTest::newRow("add a duplicate")               << "add"    << ":]"      << true  << QStringList{":]", ":>", ":]"};
    // Editing keeps the answer as typed, blanks and all, but an empty answer leaves the item
    // unchanged.
    QTest::newRow("edit keeps blanks")             << "edit"   << " :P  "   << true  << QStringList{":]", " :P  "};
    QTest::newRow("edit to empty changes nothing") << "edit"   << ""        << true  << QStringList{":]", ":>"};
    QTest::newRow("edit cancelled")                << "edit"   << ":P"      << false << QStringList{":]", ":>"};
    QTest::newRow("Enter in the list edits")       << "enter"  << "xD"      << true  << QStringList{":]", "xD"};
    QTest::newRow("Insert in the list adds")       << "insert" << " xD "    << true  << QStringList{":]", ":>", "xD"};
    QTest::newRow("Insert cancelled")              << "insert" << "xD"      << false << QStringList{":]", ":>"};
    // clang-format on
  }
  void addingTrimsEditingDoesNot() {
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    QFETCH(QStringList, items);
    auto* list = Control<QListWidget>("ListBox_Emotki");
    // Row 1, :>, is selected so that editing targets it and the box offers its text as the
    // default.
    list->setCurrentRow(1);
    QWidget* focused = Focus(list);
    QString shownDefault;
    // Armed before the click or key that opens the box, which blocks until it is answered.
    Odpowiedz(answer, ok, &shownDefault);
    if (how == "add")
      QTest::mouseClick(Control<QPushButton>("Button_NowaEmotka"), Qt::LeftButton);
    else if (how == "edit")
      QTest::mouseClick(Control<QPushButton>("Button_EdycjaEmotki"), Qt::LeftButton);
    else
      QTest::keyClick(focused, how == "enter" ? Qt::Key_Return : Qt::Key_Insert);
    QCOMPARE(Items(list), items);
    const bool adding = how == "add" || how == "insert";
    // Adding offers an empty field; editing offers the current text of the selected item.
    QCOMPARE(shownDefault, adding ? QString() : QStringLiteral(":>"));
    // Whatever happens, row 1 stays current and selected, even when a new item is appended at the
    // end, and answering the box does not close the options window.
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(list->item(1)->isSelected());
    QVERIFY(form_->isVisible());
  }

  // Checks that the level label changes while the handle is being dragged, not only when it is
  // released.
  void levelTextFollowsTheDrag() {
    auto* slider = Control<QSlider>("TrackBar_JakCzesto_Emotki");
    auto* label = Control<QLabel>("Label_Emotki");
    Focus(slider);
    // The style option is filled in by hand because QSlider keeps initStyleOption protected; it is
    // needed to find where the style draws the handle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The press lands on the handle itself, so moving the mouse drags it; the isSliderDown check
    // below confirms this.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    const QStringList seen{QStringLiteral("bardzo rzadko"), QStringLiteral("rzadko"), QStringLiteral("często"),
                           QStringLiteral("bardzo często"), QStringLiteral("w każdym zdaniu")};
    QStringList shown;
    // Moves right in 4-pixel steps up to the slider's edge and keeps each label text only when it
    // changes, giving the sequence of levels passed.
    for (int x = handle.center().x(); x < slider->width(); x += 4) {
      QTest::mouseMove(slider, QPoint(x, handle.center().y()));
      if (shown.isEmpty() || shown.last() != label->text()) shown << label->text();
    }
    QVERIFY(slider->isSliderDown());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, handle.center().y()));
    // The text shown at position 0 before the drag began is dropped, leaving the five levels from
    // position 1 to 5 in order.
    shown.removeAll(QStringLiteral("w ogóle"));
    QCOMPARE(shown, seen);
  }

  // Each row gives how the window is left, whether the emoticon file is made unopenable, the
  // session calls expected, whether the settings file is written and how often the signal fires.
  void okEscAndClose_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("spoilt");  // the emoticon file cannot be opened
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("applied");
    // clang-format off
    QTest::newRow("OK saves and applies")                               << "OK"     << false << QStringList{"Zapisz", "Zastosuj"} << true  << 1;
    // Anuluj and ESC only put the settings back into force; the close button does nothing at all.
    QTest::newRow("Anuluj puts back and applies")                       << "Anuluj" << false << QStringList{"Zastosuj"}           << false << 1;
    QTest::newRow("ESC puts back and applies")                          << "ESC"    << false << QStringList{"Zastosuj"}           << false << 1;
    QTest::newRow("ESC reads no file, so a broken one does not matter") << "ESC"    << true  << QStringList{"Zastosuj"}           << false << 1;
    QTest::newRow("close button does neither")                          << "close"  << false << QStringList{}                     << false << 0;
    // clang-format on
  }
  void okEscAndClose() {
    QFETCH(QString, how);
    QFETCH(bool, spoilt);
    QFETCH(QStringList, calls);
    QFETCH(bool, saved);
    QFETCH(int, applied);
    // A directory in the place of the emoticon file makes it impossible to open; since ESC reads
    // no file, no message box may appear.
    if (spoilt) QVERIFY(QDir().mkdir(sesja_->folder.filePath("Emotki.txt")));
    // Counts any modal box that appears and closes it so the test cannot hang; the count must stay
    // at 0.
    klatwomat::testing::ModalWatcher boxes(klatwomat::testing::CloseModal);
    if (how == "OK" || how == "Anuluj")
      QTest::mouseClick(form_->findChild<QPushButton*>("Button_" + how), Qt::LeftButton);
    else if (how == "ESC")
      QTest::keyClick(Focus(Control<QCheckBox>("CheckBox_Efekt_Fala")), Qt::Key_Escape);
    else
      form_->close();
    // Lets queued event handling that follows the click, key or close finish before the results
    // are checked.
    QCoreApplication::processEvents();
    QCOMPARE(sesja_->sesja.calls, calls);
    QVERIFY(!form_->isVisible());
    QCOMPARE(boxes.seen, 0);
    QCOMPARE(sesja_->Saved(), saved);
    QCOMPARE(sesja_->applied.count(), applied);
  }

  // Enter on a check box presses no default button: nothing is called, saved or applied, and the
  // window stays open.
  void enterPressesNoButton() {
    QTest::keyClick(Focus(Control<QCheckBox>("CheckBox_Efekt_Fala")), Qt::Key_Return);
    QVERIFY(sesja_->sesja.calls.isEmpty());
    QVERIFY(!sesja_->Saved());
    QCOMPARE(sesja_->applied.count(), 0);
    QVERIFY(form_->isVisible());
  }

  // Applying the settings anywhere brings the window's enabling rules and
  // level texts up to date.
  void followsAppliedSettings() {
    // With signals blocked, SetPosition moves the slider without the label hearing about it, so
    // the label still shows w ogóle until applying the settings refreshes it from position 4.
    form_->findChild<QSlider*>("TrackBar_JakCzesto_Emotki")->blockSignals(true);
    form_->TrackBar_JakCzesto_Emotki().SetPosition(4);
    form_->findChild<QSlider*>("TrackBar_JakCzesto_Emotki")->blockSignals(false);
    QCOMPARE(Control<QLabel>("Label_Emotki")->text(), QStringLiteral("w ogóle"));
    sesja_->sesja.ZastosujUstawienia();
    QCOMPARE(Control<QLabel>("Label_Emotki")->text(), QStringLiteral("bardzo często"));
  }
};

// The window against the real settings file in a folder of its own.
class OpcjeGenerowaniaPlikTest : public QObject {
  Q_OBJECT

 private slots:
  // Anuluj and ESC put back what the window held when it opened, and only
  // that: the addressee and first name chosen on the main window since the
  // last save stay, and the files are neither read nor written.
  void cancelPutsBackTheWindowOnly_data() {
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("ESC")    << "ESC";
    QTest::newRow("Anuluj") << "Anuluj";
    // clang-format on
  }
  void cancelPutsBackTheWindowOnly() {
    QFETCH(QString, how);
    // A session of its own, in a new empty folder.
    Sesja s;
    TForm_OpcjeGenerowania form(s.sesja);
    s.sesja.SetOptionWindows(&form, &s.ustawienia);
    // Loads and applies settings first, so the window starts from a state the session has settled.
    s.sesja.WczytajUstawienia("Pozniej");
    s.sesja.ZastosujUstawienia();

    // Saved: lower case, marks in every sentence, four to nine of them, a
    // third emoticon, emoticons often; a woman called Ala.
    form.CheckBox_Efekt_WszystkeLiteryMale().SetChecked(true);
    form.TrackBar_JakCzesto_Wykrzykniki().SetPosition(5);
    form.RadioButton_Losowo().SetChecked(true);
    form.SpinEdit_Od().SetValue(4);
    form.SpinEdit_Do().SetValue(9);
    form.ListBox_Emotki().SetItems({":]", ":>", "xD"});
    form.TrackBar_JakCzesto_Emotki().SetPosition(3);
    s.form1.Kobieta().SetChecked(true);
    s.form1.ImieCaption().SetText("Ala");
    // The save must succeed; it writes both the settings file and the emoticon file, which are
    // checked to be non-empty below.
    QVERIFY(s.sesja.ZapiszUstawienia());

    // Changed since, not saved: a group called Zenek on the main window, and
    // blog language left on by an earlier opening closed by its close button.
    s.form1.Grupa().SetChecked(true);
    s.form1.ImieCaption().SetText("Zenek");
    form.CheckBox_Efekt_JezykBlogowy().SetChecked(true);
    // Byte snapshots of both files, to prove later that cancelling writes neither of them.
    const QByteArray ini = ReadFile(s.folder.filePath("Ustawienia.ini"));
    const QByteArray emotki = ReadFile(s.folder.filePath("Emotki.txt"));
    QVERIFY(!ini.isEmpty() && !emotki.isEmpty());

    // Changed in the window while it is open.
    s.sesja.calls.clear();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* wielkie = form.findChild<QCheckBox*>("CheckBox_Efekt_WszystkeLiteryWielkie");
    wielkie->setFocus();
    // Space ticks upper case, which unticks the lower case kept by the save, as the next check
    // confirms.
    QTest::keyClick(wielkie, Qt::Key_Space);
    QVERIFY(!form.CheckBox_Efekt_WszystkeLiteryMale().Checked());
    form.TrackBar_JakCzesto_Wykrzykniki().SetPosition(0);
    form.RadioButton_Tyle().SetChecked(true);
    form.SpinEdit_Do().SetValue(2);
    form.SpinEdit_Od().SetValue(1);
    form.TrackBar_JakCzesto_Emotki().SetPosition(1);
    form.ListBox_Emotki().SetItems({});
    form.CheckBox_Efekt_JezykBlogowy().SetChecked(false);

    // Both ways of cancelling are expected to give the same result.
    if (how == "ESC")
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
      QTest::mouseClick(form.findChild<QPushButton*>("Button_Anuluj"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    // Each change made while the window was open is undone to the state at opening, including blog
    // language ticked before it opened and Od enabled again for Losowo.
    QVERIFY(form.CheckBox_Efekt_WszystkeLiteryMale().Checked());
    QVERIFY(!form.CheckBox_Efekt_WszystkeLiteryWielkie().Checked());
    QCOMPARE(form.TrackBar_JakCzesto_Wykrzykniki().Position(), 5);
    QCOMPARE(form.findChild<QLabel*>("Label_Wykrzykniki")->text(), QStringLiteral("w każdym zdaniu"));
    QVERIFY(form.RadioButton_Losowo().Checked());
    QVERIFY(form.findChild<SpinEditBox*>("SpinEdit_Od")->isEnabled());
    QVERIFY(!form.findChild<SpinEditBox*>("SpinEdit_Tyle")->isEnabled());
    QCOMPARE(form.SpinEdit_Od().Value(), 4);
    QCOMPARE(form.SpinEdit_Do().Value(), 9);
    QCOMPARE(form.ListBox_Emotki().Items(), (std::vector<std::string>{":]", ":>", "xD"}));
    QCOMPARE(form.TrackBar_JakCzesto_Emotki().Position(), 3);
    QCOMPARE(form.findChild<QLabel*>("Label_Emotki")->text(), QStringLiteral("często"));
    QVERIFY(form.CheckBox_Efekt_JezykBlogowy().Checked());
    // The main window keeps Grupa and Zenek, not the saved Kobieta and Ala, because cancelling
    // puts back only this window.
    QVERIFY(s.form1.Grupa().Checked());
    QVERIFY(!s.form1.Kobieta().Checked());
    QCOMPARE(s.form1.ImieCaption().Text(), std::string("Zenek"));
    // Both files are byte for byte what they were before the window opened.
    QCOMPARE(ReadFile(s.folder.filePath("Ustawienia.ini")), ini);
    QCOMPARE(ReadFile(s.folder.filePath("Emotki.txt")), emotki);
    QCOMPARE(s.sesja.calls, QStringList{"Zastosuj"});
  }

  // OK on a read-only folder: one message naming the file and the reason;
  // the window closes and the options stay in force.
  void okOnReadOnlyFolderSaysSoOnce() {
    // The option is ticked while the folder is still writable; the folder is then made read-only
    // before OK is pressed.
    Sesja s;
    TForm_OpcjeGenerowania form(s.sesja);
    s.sesja.SetOptionWindows(&form, &s.ustawienia);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.CheckBox_Efekt_JezykBlogowy().SetChecked(true);
    klatwomat::testing::ReadOnlyMount readOnly(s.folder.path().toStdString());
    // Skipped, with the reason, where the read-only mount cannot be made.
    if (!readOnly.Ok()) QSKIP(("cannot mount read-only: " + readOnly.Why()).c_str());
    QStringList messages;
    // Polls every 10 ms while OK's modal handling runs, recording and accepting each message box,
    // so more than one box would show up in the count.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->accept();
      }
    });
    watcher.start(10);
    QTest::mouseClick(form.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    // The message must start with the fixed text, name the folder and give the read-only file
    // system as the reason.
    QVERIFY2(messages[0].startsWith(QStringLiteral("Nie można zapisać ustawień do pliku")), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(s.folder.path()), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(QStringLiteral("system plików tylko do odczytu")), qPrintable(messages[0]));
    // The window closes anyway, the option stays in force and the settings are applied once.
    QVERIFY(!form.isVisible());
    QVERIFY(form.CheckBox_Efekt_JezykBlogowy().Checked());
    QCOMPARE(s.applied.count(), 1);
  }

  // What the lowest bound shows is what the generator uses, the file stores
  // and the up arrow starts from.
  void typedBoundIsShownUsedAndStored_data() {
    // Each row gives the text typed into Od, the value the generator and the file must get, and
    // the value after one click on the up arrow.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("afterUp");
    // clang-format off
    QTest::newRow("digits")                 << "5"    << 5  << 6;
    // Blanks around the number and a plus sign are accepted, but any letter makes the whole text
    // read as 1, as do empty text and zero.
    QTest::newRow("blank before")           << " 5"   << 5  << 6;
    QTest::newRow("blank after")            << "5 "   << 5  << 6;
    QTest::newRow("blanks around")          << " 12 " << 12 << 13;
    QTest::newRow("plus sign")              << "+8"   << 8  << 9;
    QTest::newRow("letters")                << "abc"  << 1  << 2;
    QTest::newRow("digit and letter")       << "5a"   << 1  << 2;
    QTest::newRow("empty")                  << ""     << 1  << 2;
    QTest::newRow("zero")                   << "0"    << 1  << 2;
    // With Do at 50, the up arrow would make 49 equal to Do, so it stays at 49.
    QTest::newRow("just below the highest") << "49"   << 49 << 49;
    // clang-format on
  }
  void typedBoundIsShownUsedAndStored() {
    QFETCH(QString, typed);
    QFETCH(int, used);
    QFETCH(int, afterUp);
    Sesja s;
    TForm_OpcjeGenerowania form(s.sesja);
    s.sesja.SetOptionWindows(&form, &s.ustawienia);
    // Marks in every sentence with Losowo enable the Od field, and Do at 50 leaves room above it;
    // applying the settings puts these in force before the window opens.
    form.TrackBar_JakCzesto_Wykrzykniki().SetPosition(5);
    form.RadioButton_Losowo().SetChecked(true);
    form.SpinEdit_Do().SetValue(50);
    s.sesja.ZastosujUstawienia();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* od = form.findChild<SpinEditBox*>("SpinEdit_Od");
    // The bounds sit on the page at index 1; the keys go straight to the inner editor, where the
    // text is typed.
    form.findChild<QTabWidget*>()->setCurrentIndex(1);
    od->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(od->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(od->editor(), Qt::Key_Backspace);
    QTest::keyClicks(od->editor(), typed);

    // OK is pressed while the typed text is still in the editor, so the window must read and
    // normalise it itself.
    QTest::mouseClick(form.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(od->text(), QString::number(used));
    QCOMPARE(form.SpinEdit_Od().Value(), used);
    QFile ini(s.folder.filePath("Ustawienia.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The file is written with CRLF line ends, so the whole LosowoOd line is matched to rule out a
    // longer number.
    QVERIFY2(ini.readAll().contains("\r\nLosowoOd=" + QByteArray::number(used) + "\r\n"), "stored LosowoOd");

    // Reopened, the up arrow must start from the value that was stored.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (auto* arrow : od->findChildren<QToolButton*>())
      if (arrow->arrowType() == Qt::UpArrow) QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(form.SpinEdit_Od().Value(), afterUp);
    QCOMPARE(od->text(), QString::number(afterUp));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  OpcjeGenerowaniaTest window;
  OpcjeGenerowaniaPlikTest withFile;
  // Both test objects always run because the bitwise or evaluates both calls, and the exit code is
  // non-zero when either of them fails.
  return QTest::qExec(&window, argc, argv) | QTest::qExec(&withFile, argc, argv);
}
#include "opcje_generowania_test.moc"
