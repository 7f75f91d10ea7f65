// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's side of the program's Windows-1250 text: QString holds Unicode, the
// core one byte per character in the code page, and an escape for a character
// that has no form there; so FromQt then ToQt gives back any text unchanged.

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/codepage.h"

inline QString ToQt(std::string_view cp1250) { return QString::fromStdString(klatwomat::Cp1250ToUtf8(cp1250)); }
inline std::string FromQt(const QString& text) { return klatwomat::Utf8ToCp1250(text.toStdString()); }

// A text area shows "\n" (its selection U+2029 or U+2028) where the program's
// text has CR LF.
inline QString ToQtLines(std::string_view cp1250) {
  return ToQt(cp1250).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
inline std::string FromQtLines(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
  text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
  return FromQt(text);
}

// A path as the system names it, from its text on screen.
inline std::filesystem::path ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
