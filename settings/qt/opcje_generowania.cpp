#include "settings/qt/opcje_generowania.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/text.h"
#include "common/version.h"
#include "qt/input_box.h"
#include "qt/window_helpers.h"
#include "settings/rules.h"
#include "settings/schema.h"

using klatwomat::FromQt;
using klatwomat::ToQt;

// ---- ListWidgetItems -----------------------------------------------------

std::vector<std::string> ListWidgetItems::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < list_->count(); ++i) items.push_back(Item(i));
  return items;
}

void ListWidgetItems::SetItems(const std::vector<std::string>& items) {
  list_->clear();
  for (const std::string& item : items) list_->addItem(ToQt(item));
}

int ListWidgetItems::Count() const { return list_->count(); }

std::string ListWidgetItems::Item(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item ? FromQt(item->text()) : std::string();
}

// ---- the window ----------------------------------------------------------

namespace {

QString PoziomTekst(int position) {
  static const char* const kPoziomy[] = {"w ogóle", "bardzo rzadko", "rzadko",
                                         "często",  "bardzo często", "w każdym zdaniu"};
  return QString::fromUtf8(kPoziomy[std::clamp(position, 0, 5)]);
}

// The small pictures of the emoticon buttons, drawn here so that they look
// the same on every desktop.
QIcon Obrazek(const QString& themeName, void (*draw)(QPainter&)) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon::fromTheme(themeName, QIcon(pixmap));
}

void RysujPlus(QPainter& p) {
  p.setPen(QPen(QColor(0, 140, 0), 3));
  p.drawLine(8, 2, 8, 14);
  p.drawLine(2, 8, 14, 8);
}

void RysujOlowek(QPainter& p) {
  p.setPen(QPen(QColor(40, 70, 160), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(3, 13, 12, 4);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(2, 14, 4, 12);
}

void RysujKrzyzyk(QPainter& p) {
  p.setPen(QPen(QColor(190, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(4, 4, 12, 12);
  p.drawLine(12, 4, 4, 12);
}

template <typename T>
T* Nazwany(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QSlider* NowySuwak(const char* name) {
  auto* slider = Nazwany(new QSlider(Qt::Horizontal), name);
  slider->setRange(klatwomat::TrackBar::kMin, klatwomat::TrackBar::kMax);
  slider->setSingleStep(1);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  return slider;
}

QLabel* NowyPoziom(const char* name) {
  auto* label = Nazwany(new QLabel, name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedWidth(115);
  return label;
}

// A group box with a frequency slider and the label that names its level.
QGroupBox* NowaCzestosc(const QString& title, QSlider*& slider, const char* sliderName, QLabel*& label,
                        const char* labelName) {
  auto* czestosc = new QGroupBox(title);
  slider = NowySuwak(sliderName);
  label = NowyPoziom(labelName);
  auto* layout = new QHBoxLayout(czestosc);
  layout->addWidget(slider);
  layout->addWidget(label);
  return czestosc;
}

QPushButton* NowyPrzycisk(const QString& caption, const char* name) {
  auto* button = Nazwany(new QPushButton(caption), name);
  // Enter and ESC belong to the window, not to a button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TForm_OpcjeGenerowania::TForm_OpcjeGenerowania(klatwomat::SesjaUstawien& sesja, QWidget* parent)
    : OptionsDialog(sesja, parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form_OpcjeGenerowania");
  setWindowTitle(QStringLiteral("Opcje generowania zdań"));
  setFixedSize(355, 345);

  tabs_ = Nazwany(new QTabWidget(this), "PageControl1");
  tabs_->setGeometry(0, 0, 355, 305);
  tabs_->addTab(BudujOgolne(), QStringLiteral("Ogólne"));
  tabs_->addTab(BudujWykrzykniki(), QStringLiteral("Wykrzykniki"));
  tabs_->addTab(BudujEmotki(), QStringLiteral("Emotki"));

  button_OK_ = NowyPrzycisk(QStringLiteral("OK"), "Button_OK");
  button_Anuluj_ = NowyPrzycisk(QStringLiteral("Anuluj"), "Button_Anuluj");
  button_OK_->setParent(this);
  button_Anuluj_->setParent(this);
  button_OK_->setGeometry(192, 312, 75, 25);
  button_Anuluj_->setGeometry(272, 312, 75, 25);

  BindHolders();
  ConnectHandlers();
  connect(&sesja, &klatwomat::SesjaUstawien::applied, this, &TForm_OpcjeGenerowania::UstawieniaZastosowane);
  PreviewKeys();

  klatwomat::ApplyDefaults({.opcje = this});
  TrackBar_JakCzesto_WykrzyknikiChange();
  TrackBar_JakCzesto_EmotkiChange();
}

QWidget* TForm_OpcjeGenerowania::BudujOgolne() {
  auto* podstawowe = new QGroupBox(QStringLiteral(" Podstawowe "));
  checkBox_RozpZdWielkimiLit_ =
      Nazwany(new QCheckBox(QStringLiteral("Rozpoczynaj zdania wielkimi literami")), "CheckBox_RozpZdWielkimiLit");
  checkBox_CzyscPrzedWygZd_ =
      Nazwany(new QCheckBox(QStringLiteral("Czyść przed wygenerowaniem zdania")), "CheckBox_CzyscPrzedWygZd");
  checkBox_GenZdOnNowejLin_ =
      Nazwany(new QCheckBox(QStringLiteral("Generuj zdania od nowej linijki")), "CheckBox_GenZdOnNowejLin");
  auto* podstawoweLayout = new QVBoxLayout(podstawowe);
  podstawoweLayout->addWidget(checkBox_RozpZdWielkimiLit_);
  podstawoweLayout->addWidget(checkBox_CzyscPrzedWygZd_);
  podstawoweLayout->addWidget(checkBox_GenZdOnNowejLin_);

  auto* efekty = new QGroupBox(QStringLiteral(" Efekty "));
  checkBox_Efekt_WszystkeLiteryWielkie_ =
      Nazwany(new QCheckBox(QStringLiteral("Wszystkie litery WIELKIE")), "CheckBox_Efekt_WszystkeLiteryWielkie");
  checkBox_Efekt_WszystkeLiteryMale_ =
      Nazwany(new QCheckBox(QStringLiteral("Wszystkie litery małe")), "CheckBox_Efekt_WszystkeLiteryMale");
  checkBox_Efekt_Fala_ = Nazwany(new QCheckBox(QStringLiteral("Fala:")), "CheckBox_Efekt_Fala");
  radioButton_Efekt_DmDm_ = Nazwany(new QRadioButton(QStringLiteral("DmDm")), "RadioButton_Efekt_DmDm");
  radioButton_Efekt_mDmD_ = Nazwany(new QRadioButton(QStringLiteral("mDmD")), "RadioButton_Efekt_mDmD");
  radioButton_Efekt_Losowo_ = Nazwany(new QRadioButton(QStringLiteral("LosOWo")), "RadioButton_Efekt_Losowo");
  checkBox_Efekt_JezykBlogowy_ = Nazwany(new QCheckBox(QStringLiteral("Język blogowy")), "CheckBox_Efekt_JezykBlogowy");
  checkBox_Efekt_UsunPLlitery_ =
      Nazwany(new QCheckBox(QStringLiteral("Usuń polskie litery")), "CheckBox_Efekt_UsunPLlitery");
  auto* fala = new QButtonGroup(efekty);
  for (QRadioButton* button : {radioButton_Efekt_DmDm_, radioButton_Efekt_mDmD_, radioButton_Efekt_Losowo_})
    fala->addButton(button);

  auto* efektyLayout = new QGridLayout(efekty);
  efektyLayout->addWidget(checkBox_Efekt_WszystkeLiteryWielkie_, 0, 0, 1, 2);
  efektyLayout->addWidget(checkBox_Efekt_WszystkeLiteryMale_, 0, 2, 1, 2);
  efektyLayout->addWidget(checkBox_Efekt_Fala_, 1, 0);
  efektyLayout->addWidget(radioButton_Efekt_DmDm_, 1, 1);
  efektyLayout->addWidget(radioButton_Efekt_mDmD_, 1, 2);
  efektyLayout->addWidget(radioButton_Efekt_Losowo_, 1, 3);
  efektyLayout->addWidget(checkBox_Efekt_JezykBlogowy_, 2, 0, 1, 4);
  efektyLayout->addWidget(checkBox_Efekt_UsunPLlitery_, 3, 0, 1, 4);

  auto* page = Nazwany(new QWidget, "TabSheet_Ogolne");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(podstawowe);
  layout->addWidget(efekty);
  layout->addStretch();
  return page;
}

QWidget* TForm_OpcjeGenerowania::BudujWykrzykniki() {
  QGroupBox* czestosc =
      NowaCzestosc(QStringLiteral(" Częstotliwość stawiania wykrzykników "), trackBar_JakCzesto_Wykrzykniki_,
                   "TrackBar_JakCzesto_Wykrzykniki", label_Wykrzykniki_, "Label_Wykrzykniki");

  auto* ile = new QGroupBox(QStringLiteral(" Ile wykrzykników stawiać "));
  radioButton_Tyle_ = Nazwany(new QRadioButton(QStringLiteral("Tyle:")), "RadioButton_Tyle");
  radioButton_Losowo_ = Nazwany(new QRadioButton(QStringLiteral("Losowo:")), "RadioButton_Losowo");
  auto* sposob = new QButtonGroup(ile);
  sposob->addButton(radioButton_Tyle_);
  sposob->addButton(radioButton_Losowo_);
  spinTyle_ = Nazwany(new SpinEditBox, "SpinEdit_Tyle");
  spinOd_ = Nazwany(new SpinEditBox, "SpinEdit_Od");
  spinDo_ = Nazwany(new SpinEditBox, "SpinEdit_Do");
  spinOd_->setToolTip(QStringLiteral("Od"));
  spinDo_->setToolTip(QStringLiteral("Do"));
  for (SpinEditBox* spin : {spinTyle_, spinOd_, spinDo_}) spin->setFixedWidth(65);

  auto* ileLayout = new QGridLayout(ile);
  ileLayout->addWidget(radioButton_Tyle_, 0, 0);
  ileLayout->addWidget(spinTyle_, 0, 1);
  ileLayout->addWidget(radioButton_Losowo_, 1, 0);
  ileLayout->addWidget(spinOd_, 1, 1);
  ileLayout->addWidget(new QLabel(QStringLiteral("-")), 1, 2);
  ileLayout->addWidget(spinDo_, 1, 3);
  ileLayout->setColumnStretch(4, 1);

  auto* page = Nazwany(new QWidget, "TabSheet_Wykrzykniki");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(czestosc);
  layout->addWidget(ile);
  layout->addStretch();
  return page;
}

QWidget* TForm_OpcjeGenerowania::BudujEmotki() {
  QGroupBox* czestosc = NowaCzestosc(QStringLiteral(" Częstotliwość stawiania emotek "), trackBar_JakCzesto_Emotki_,
                                     "TrackBar_JakCzesto_Emotki", label_Emotki_, "Label_Emotki");

  auto* losuj = new QGroupBox(QStringLiteral(" Losuj z tych emotek "));
  listBox_Emotki_ = Nazwany(new QListWidget, "ListBox_Emotki");
  listBox_Emotki_->setSelectionMode(QAbstractItemView::SingleSelection);
  button_NowaEmotka_ = NowyPrzycisk(QStringLiteral("Dodaj nową emotkę"), "Button_NowaEmotka");
  button_EdycjaEmotki_ = NowyPrzycisk(QStringLiteral("Edytuj wybraną"), "Button_EdycjaEmotki");
  button_UsunEmotke_ = NowyPrzycisk(QStringLiteral("Usuń wybraną"), "Button_UsunEmotke");
  button_NowaEmotka_->setIcon(Obrazek(QStringLiteral("list-add"), RysujPlus));
  button_EdycjaEmotki_->setIcon(Obrazek(QStringLiteral("document-edit"), RysujOlowek));
  button_UsunEmotke_->setIcon(Obrazek(QStringLiteral("list-remove"), RysujKrzyzyk));
  auto* przyciski = new QVBoxLayout;
  for (QPushButton* button : {button_NowaEmotka_, button_EdycjaEmotki_, button_UsunEmotke_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px"));
    przyciski->addWidget(button);
  }
  przyciski->addStretch();
  auto* losujLayout = new QHBoxLayout(losuj);
  losujLayout->addWidget(listBox_Emotki_);
  losujLayout->addLayout(przyciski);

  auto* page = Nazwany(new QWidget, "TabSheet_Emotki");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(czestosc);
  layout->addWidget(losuj, 1);
  return page;
}

void TForm_OpcjeGenerowania::BindHolders() {
  rozpZdWielkimiLit_ = klatwomat::ButtonFlag(checkBox_RozpZdWielkimiLit_);
  czyscPrzedWygZd_ = klatwomat::ButtonFlag(checkBox_CzyscPrzedWygZd_);
  genZdOnNowejLin_ = klatwomat::ButtonFlag(checkBox_GenZdOnNowejLin_);
  wielkie_ = klatwomat::ButtonFlag(checkBox_Efekt_WszystkeLiteryWielkie_);
  male_ = klatwomat::ButtonFlag(checkBox_Efekt_WszystkeLiteryMale_);
  fala_ = klatwomat::ButtonFlag(checkBox_Efekt_Fala_);
  dmDm_ = klatwomat::ButtonFlag(radioButton_Efekt_DmDm_);
  mDmD_ = klatwomat::ButtonFlag(radioButton_Efekt_mDmD_);
  falaLosowo_ = klatwomat::ButtonFlag(radioButton_Efekt_Losowo_);
  jezykBlogowy_ = klatwomat::ButtonFlag(checkBox_Efekt_JezykBlogowy_);
  usunPLlitery_ = klatwomat::ButtonFlag(checkBox_Efekt_UsunPLlitery_);
  jakCzestoWykrzykniki_ = klatwomat::SliderTrackBar(trackBar_JakCzesto_Wykrzykniki_);
  tyle_ = klatwomat::ButtonFlag(radioButton_Tyle_);
  losowo_ = klatwomat::ButtonFlag(radioButton_Losowo_);
  jakCzestoEmotki_ = klatwomat::SliderTrackBar(trackBar_JakCzesto_Emotki_);
  emotki_ = ListWidgetItems(listBox_Emotki_);
}

void TForm_OpcjeGenerowania::ConnectHandlers() {
  connect(trackBar_JakCzesto_Wykrzykniki_, &QSlider::valueChanged, this,
          &TForm_OpcjeGenerowania::TrackBar_JakCzesto_WykrzyknikiChange);
  connect(trackBar_JakCzesto_Emotki_, &QSlider::valueChanged, this,
          &TForm_OpcjeGenerowania::TrackBar_JakCzesto_EmotkiChange);
  for (QRadioButton* button : {radioButton_Tyle_, radioButton_Losowo_})
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (on) WlWyl();
    });
  connect(listBox_Emotki_, &QListWidget::itemSelectionChanged, this, &TForm_OpcjeGenerowania::WlWyl);
  connect(checkBox_Efekt_Fala_, &QCheckBox::toggled, this, &TForm_OpcjeGenerowania::CheckBox_Efekt_FalaClick);
  for (QCheckBox* box : {checkBox_Efekt_WszystkeLiteryWielkie_, checkBox_Efekt_WszystkeLiteryMale_})
    connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox_Efekt_WszystkeLiteryWielkieClick(box); });
  connect(spinOd_, &SpinEditBox::changed, this, &TForm_OpcjeGenerowania::SpinEdit_OdChange);
  connect(spinDo_, &SpinEditBox::changed, this, &TForm_OpcjeGenerowania::SpinEdit_DoChange);
  connect(button_NowaEmotka_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_NowaEmotkaClick);
  connect(button_EdycjaEmotki_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_EdycjaEmotkiClick);
  connect(button_UsunEmotke_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_UsunEmotkeClick);
  connect(button_OK_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_OKClick);
  connect(button_Anuluj_, &QPushButton::clicked, this, &TForm_OpcjeGenerowania::Button_AnulujClick);
}

bool TForm_OpcjeGenerowania::ControlKeyDown(QObject* control, int key) {
  return control == listBox_Emotki_ && ListBox_EmotkiKeyDown(key);
}

void TForm_OpcjeGenerowania::showEvent(QShowEvent* event) {
  if (!shownBefore_) {
    shownBefore_ = true;
    klatwomat::CentreOnScreen(this);
  }
  OptionsDialog::showEvent(event);
}

// ---- enabling rules ------------------------------------------------------

void TForm_OpcjeGenerowania::UstawieniaZastosowane() {
  WlWyl();
  TrackBar_JakCzesto_WykrzyknikiChange();
  TrackBar_JakCzesto_EmotkiChange();
}

void TForm_OpcjeGenerowania::TrackBar_JakCzesto_WykrzyknikiChange() {
  WlWyl();
  label_Wykrzykniki_->setText(PoziomTekst(trackBar_JakCzesto_Wykrzykniki_->value()));
}

void TForm_OpcjeGenerowania::TrackBar_JakCzesto_EmotkiChange() {
  WlWyl();
  label_Emotki_->setText(PoziomTekst(trackBar_JakCzesto_Emotki_->value()));
}

void TForm_OpcjeGenerowania::WlWyl() {
  const bool on = trackBar_JakCzesto_Wykrzykniki_->value() != 0;
  radioButton_Tyle_->setEnabled(on);
  radioButton_Losowo_->setEnabled(on);
  spinTyle_->setEnabled(on && !radioButton_Losowo_->isChecked());
  spinOd_->setEnabled(on && !radioButton_Tyle_->isChecked());
  spinDo_->setEnabled(on && !radioButton_Tyle_->isChecked());

  const bool wybrana = WybranaEmotka() >= 0;
  button_EdycjaEmotki_->setEnabled(wybrana);
  button_UsunEmotke_->setEnabled(wybrana);

  CheckBox_Efekt_FalaClick();
  CheckBox_Efekt_WszystkeLiteryWielkieClick(nullptr);
}

void TForm_OpcjeGenerowania::CheckBox_Efekt_FalaClick() {
  const bool on = checkBox_Efekt_Fala_->isChecked();
  for (QRadioButton* button : {radioButton_Efekt_DmDm_, radioButton_Efekt_mDmD_, radioButton_Efekt_Losowo_})
    button->setEnabled(on);
}

void TForm_OpcjeGenerowania::CheckBox_Efekt_WszystkeLiteryWielkieClick(QObject* sender) {
  QCheckBox* wielkie = checkBox_Efekt_WszystkeLiteryWielkie_;
  QCheckBox* male = checkBox_Efekt_WszystkeLiteryMale_;
  std::optional<klatwomat::CaseEffect> changed;
  if (sender == wielkie) changed = klatwomat::CaseEffect::Wielkie;
  if (sender == male) changed = klatwomat::CaseEffect::Male;
  const klatwomat::CaseEffects settled =
      klatwomat::SettleCaseEffects({wielkie->isChecked(), male->isChecked()}, changed);
  wielkie->setChecked(settled.wielkie);
  male->setChecked(settled.male);
}

void TForm_OpcjeGenerowania::SpinEdit_OdChange() {
  if (std::optional<int> od = klatwomat::LoweredLowest(spinOd_->Value(), spinDo_->Value())) spinOd_->SetValue(*od);
}

void TForm_OpcjeGenerowania::SpinEdit_DoChange() {
  if (std::optional<int> doo = klatwomat::RaisedHighest(spinOd_->Value(), spinDo_->Value())) spinDo_->SetValue(*doo);
}

// ---- the emoticon list ---------------------------------------------------

int TForm_OpcjeGenerowania::WybranaEmotka() const {
  const QList<QListWidgetItem*> selected = listBox_Emotki_->selectedItems();
  return selected.isEmpty() ? -1 : listBox_Emotki_->row(selected.first());
}

void TForm_OpcjeGenerowania::Button_NowaEmotkaClick() {
  const QString odpowiedz = InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Nowa emotka:"), QString());
  // Blanks and control characters go from both ends, as a user expects of a
  // typed-in name.
  const std::string emotka(klatwomat::Trim(FromQt(odpowiedz)));
  if (!emotka.empty()) listBox_Emotki_->addItem(ToQt(emotka));
  WlWyl();
}

void TForm_OpcjeGenerowania::Button_EdycjaEmotkiClick() {
  const int i = WybranaEmotka();
  if (i < 0) return;
  QListWidgetItem* item = listBox_Emotki_->item(i);
  const QString odpowiedz =
      InputBox(this, ToQt(klatwomat::NazwaProgramu), QStringLiteral("Edycja emotki:"), item->text());
  if (!odpowiedz.isEmpty()) item->setText(ToQt(FromQt(odpowiedz)));
  WlWyl();
}

void TForm_OpcjeGenerowania::Button_UsunEmotkeClick() {
  const int i = WybranaEmotka();
  if (i < 0) return;
  delete listBox_Emotki_->takeItem(i);
  const int count = listBox_Emotki_->count();
  if (count == 0) {
    listBox_Emotki_->clearSelection();
    listBox_Emotki_->setCurrentRow(-1);
  } else {
    listBox_Emotki_->setCurrentRow(std::min(i, count - 1));
  }
  WlWyl();
}

bool TForm_OpcjeGenerowania::ListBox_EmotkiKeyDown(int key) {
  bool handled = false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Button_EdycjaEmotkiClick();
    handled = true;
  }
  if (key == Qt::Key_Delete) {
    Button_UsunEmotkeClick();
    handled = true;
  }
  return handled;
}
