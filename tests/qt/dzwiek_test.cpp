#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "qt/dzwiek.h"

// Playing never blocks the caller and never fails loudly, whatever the file
// and whether or not a sound device answers.
class DzwiekTest : public QObject {
  Q_OBJECT

 private slots:
  void playsOrStaysSilent_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("the program's sound") << QString(KLATWOMAT_DATA_DIR "/sound.wav");
    QTest::newRow("missing file") << dir_.filePath("nie-ma.wav");
    QTest::newRow("not a wave file") << textFile_;
    QTest::newRow("a folder") << dir_.path();
    QTest::newRow("empty path") << QString();
  }

  void initTestCase() {
    textFile_ = dir_.filePath("tekst.wav");
    QFile file(textFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("to nie jest plik dzwiekowy\r\n");
  }

  void playsOrStaysSilent() {
    QFETCH(QString, path);
    GrajDzwiek(path);
  }

  // A new sound cuts the one still playing short.
  void soundsInQuickSuccession() {
    for (int i = 0; i < 5; ++i) GrajDzwiek(KLATWOMAT_DATA_DIR "/sound.wav");
    GrajDzwiek(textFile_);
  }

 private:
  QTemporaryDir dir_;
  QString textFile_;
};

QTEST_MAIN(DzwiekTest)
#include "dzwiek_test.moc"
