#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

#include "app/mainwindow.h"
#include "common/version.h"

namespace {

// Tooltips appear after a second, as the program always had them.
class KlatwomatStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 1000;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(klatwomat::NazwaProgramu));
  QApplication::setApplicationVersion(QString::fromLatin1(klatwomat::WersjaProgramu));
  QApplication::setStyle(new KlatwomatStyle);
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

  // The standard dialogs speak Polish like the rest of the program.
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  QTranslator qtbase;
  if (qtbase.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtbase);

  TForm1 form1;  // creates the other five windows after itself
  form1.show();
  return app.exec();
}
