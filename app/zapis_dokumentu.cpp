// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zapis_dokumentu.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "app/memo_bufor.h"
#include "common/dokument.h"
#include "common/powod_bledu.h"
#include "common/safe_file.h"
#include "common/version.h"
#include "qt/codepage.h"
#include "settings/holders.h"

namespace {

const QString kTekstUtf8 = QStringLiteral("Tekst UTF-8 (*.txt)");
const QString kTekstWindows1250 = QStringLiteral("Tekst Windows-1250 (*.txt)");

}  // namespace

ZapisDokumentu::ZapisDokumentu(QWidget* okno, MemoBufor& memo, klatwomat::Flag& utf8, klatwomat::Flag& windows1250)
    : QObject(okno), okno_(okno), memo_(memo), utf8_(utf8), windows1250_(windows1250) {}

// The dialog starts from the current file name, and from an empty name once
// New has forgotten it: QFileDialog cannot be given an empty name (selectFile
// ignores one), so it is made anew, in the folder where the last one was.
bool ZapisDokumentu::RunSaveDialog1() {
  QString folder;
  if (saveDialog1_ && plik_.isEmpty()) {
    folder = saveDialog1_->directory().absolutePath();
    delete saveDialog1_;
    saveDialog1_ = nullptr;
  }
  if (!saveDialog1_) {
    saveDialog1_ = new QFileDialog(okno_);
    saveDialog1_->setObjectName(QStringLiteral("SaveDialog1"));
    saveDialog1_->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog1_->setFileMode(QFileDialog::AnyFile);
    saveDialog1_->setNameFilters({kTekstUtf8, kTekstWindows1250});
    saveDialog1_->setDefaultSuffix(QStringLiteral("txt"));
    if (!folder.isEmpty()) saveDialog1_->setDirectory(folder);
  }
  saveDialog1_->selectNameFilter(windows1250_.Checked() ? kTekstWindows1250 : kTekstUtf8);
  if (!plik_.isEmpty()) saveDialog1_->selectFile(plik_);
  if (saveDialog1_->exec() != QDialog::Accepted || saveDialog1_->selectedFiles().isEmpty()) return false;
  plik_ = saveDialog1_->selectedFiles().constFirst();
  (saveDialog1_->selectedNameFilter() == kTekstWindows1250 ? windows1250_ : utf8_).SetChecked(true);
  return true;
}

// The document goes to a temporary file beside the chosen one and replaces it
// only once every byte is on the disk: a full disk or a kill midway leaves the
// old file as it was.
bool ZapisDokumentu::Save() {
  const QString nazwa = ToQt(klatwomat::NazwaProgramu);
  const QString plik = QDir::toNativeSeparators(plik_);
  const auto kodowanie = windows1250_.Checked() ? klatwomat::Kodowanie::Windows1250 : klatwomat::Kodowanie::Utf8;
  const klatwomat::BajtyDokumentu dokument = klatwomat::DokumentWKodowaniu(memo_.Text(), kodowanie);
  if (!dokument.bajty) {
    QStringList znaki;
    for (const std::string& znak : dokument.brakujace)
      znaki << QStringLiteral("„%1”").arg(QString::fromStdString(znak));
    QMessageBox::warning(okno_, nazwa,
                         QStringLiteral("Nie zapisano pliku „%1”: tekst zawiera znaki, których nie ma w kodowaniu "
                                        "Windows-1250 (%2).\nZapisz go jako „Tekst UTF-8” (Plik > Zapisz jako ...).")
                             .arg(plik, znaki.join(QStringLiteral(", "))));
    return false;
  }
  std::error_code error;
  if (klatwomat::ReplaceFile(QFile::encodeName(plik_).toStdString(), *dokument.bajty, error)) return true;
  QMessageBox::critical(okno_, nazwa,
                        QStringLiteral("Nie można zapisać pliku „%1”: %2.")
                            .arg(plik, QString::fromStdString(klatwomat::PowodBledu(error))));
  return false;
}
