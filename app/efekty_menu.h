// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Efekty" menu of the main window: the text effects applied to the
// selection of the text area (or to the whole text when nothing is
// selected), with a one-step undo that lasts until the text changes in any
// other way.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QPlainTextEdit;

class EfektyMenu : public QObject {
  Q_OBJECT
 public:
  // Fills `menu` with the effect items. The owner calls Memo1Change() after
  // every change of the text except clearing it.
  EfektyMenu(QPlainTextEdit* memo1, QMenu* menu, QObject* parent = nullptr);

  // Called before an effect or the undo reads the text, so that text still
  // on its way into the text area is in it.
  void SetFlush(std::function<void()> flush) { flush_ = std::move(flush); }

  void Efekty(QAction* item);
  void Cofnij1Click();
  void Memo1Change();

  QAction* Cofnij1() const { return cofnij1_; }
  const QString& TekstPrzedEfektem() const { return tekstPrzedEfektem_; }
  bool TrwaEfekt() const { return trwaEfekt_; }

 private:
  using Transform = std::function<std::string(std::string)>;
  using Obrazek = std::function<QIcon()>;  // draws an item's picture
  QMenu* AddMenu(QMenu* menu, const char* name, const QString& caption, Obrazek picture);
  QAction* AddEffect(QMenu* menu, const char* name, const QString& caption, const QString& hint, Obrazek picture,
                     Transform transform);
  void SetUndoOff();

  QPlainTextEdit* memo1_;
  std::function<void()> flush_;
  QAction* cofnij1_ = nullptr;
  QHash<QAction*, Transform> transforms_;
  QList<std::pair<QAction*, Obrazek>> obrazki_;  // pictures not drawn yet
  QString tekstPrzedEfektem_;
  bool trwaEfekt_ = false;
};
