// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a window as a screen reader does: walks the tree of QAccessibleInterface
// from the window down and lists every control a user can reach or work
// without a usable accessible name. AT-SPI (Orca) reads the same interfaces,
// so no accessibility bus is needed.
//
// A name is usable when it is not empty and is not the control's internal
// object name ("ToolBar1", "Memo1"), which no user should hear. Checked are
// the controls that take the focus or that a user works (buttons, check and
// radio boxes, lists, spin and text boxes, sliders, tabs, menu items), and
// the bars a reader announces (menu bar, toolbar, status bar, progress bar).
// Any other node is reported only when it exposes its internal name.

#include <QAccessible>
#include <QMetaEnum>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace klatwomat::testing {

struct UnnamedControl {
  QString role;        // "PushButton", "EditableText", ...
  QString className;   // "QToolButton", ...
  QString objectName;  // "Button_Kopiuj", or empty
  QString name;        // what a reader would say: empty, or the internal name
  QString path;        // the usable names and roles of the controls around it
};

inline QString RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key ? QString::fromLatin1(key) : QString::number(role);
}

// The roles whose nodes need a name even when they take no focus.
inline bool NeedsName(QAccessible::Role role, const QAccessible::State& state) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::HotkeyField:
    case QAccessible::MenuItem:
    case QAccessible::MenuBar:
    case QAccessible::ToolBar:
    case QAccessible::StatusBar:
    case QAccessible::ProgressBar:
    case QAccessible::Window:
    case QAccessible::Dialog:
      return true;
    case QAccessible::Separator:
      return false;
    default:
      return state.focusable;
  }
}

namespace detail {

inline QString ObjectName(const QAccessibleInterface* node) {
  const QObject* object = node->object();
  return object ? object->objectName() : QString();
}

inline QString ClassName(const QAccessibleInterface* node) {
  const QObject* object = node->object();
  return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(no object)");
}

// An identifier ("ToolBar1", "Edit_Autor", "PasekNarzedzi1"), not a caption
// that happens to be the object's name too ("Kobieta").
inline bool InternalName(const QString& name, const QString& objectName) {
  if (objectName.isEmpty() || name.trimmed() != objectName) return false;
  for (qsizetype i = 0; i < objectName.size(); ++i)
    if (objectName[i].isDigit() || objectName[i] == QLatin1Char('_') || (i > 0 && objectName[i].isUpper())) return true;
  return false;
}

inline void Walk(QAccessibleInterface* node, const QString& path, QSet<QAccessible::Id>& seen,
                 QList<UnnamedControl>& found, int& checked) {
  if (!node || !node->isValid()) return;
  const QAccessible::Id id = QAccessible::uniqueId(node);
  if (seen.contains(id)) return;
  seen.insert(id);

  const QString name = node->text(QAccessible::Name);
  const QString objectName = ObjectName(node);
  const QAccessible::Role role = node->role();
  const bool empty = QString(name).remove(QLatin1Char('&')).trimmed().isEmpty();
  const bool internal = InternalName(name, objectName);
  const bool needed = NeedsName(role, node->state());
  if (needed) ++checked;
  if (internal || (empty && needed)) found << UnnamedControl{RoleName(role), ClassName(node), objectName, name, path};

  const QString here = path + QStringLiteral(" > ") + (empty || internal ? RoleName(role) : name);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), here, seen, found, checked);
}

}  // namespace detail

// Every control of `window` (shown or hidden) without a usable name;
// *checked (if given) is set to how many controls needed one.
inline QList<UnnamedControl> UnnamedControls(QWidget* window, int* checked = nullptr) {
  QList<UnnamedControl> found;
  QSet<QAccessible::Id> seen;
  int count = 0;
  detail::Walk(QAccessible::queryAccessibleInterface(window), QString(), seen, found, count);
  if (checked) *checked = count;
  return found;
}

// One line per control, for a failure message.
inline QString Describe(const QList<UnnamedControl>& controls) {
  QStringList lines;
  for (const UnnamedControl& c : controls)
    lines << QStringLiteral("%1 %2 \"%3\" named \"%4\" at%5").arg(c.role, c.className, c.objectName, c.name, c.path);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace klatwomat::testing
